/*
 * Writes each event as one JSON object on a line of the sink: time, session and name first, then
 * the parameters nested under "params". The session id is made once, in the constructor, so the
 * events of one service instance share it.
 */
#include "src/packages/analytics/sdk/local_analytics_service.h"

#include "src/packages/sdk/local_services_settings.h"

namespace vantaro {

LocalAnalyticsService::LocalAnalyticsService(engine::Runtime& runtime)
    : _runtime(runtime),
      _sink(runtime.GetService<LocalServicesSettings>().dataDirectory, kFileName),
      _session(NewSessionId()) {}

void LocalAnalyticsService::LogEvent(std::string_view name,
                                     std::span<const AnalyticsWireParameter> parameters) {
  JsonObjectText event(_sink.BeginLine());
  _time.Append(event.Member("t"), _runtime.clock().WallSeconds());
  event.String("session", _session);
  event.String("name", name);
  JsonObjectText params = event.Object("params");
  for (const AnalyticsWireParameter& parameter : parameters) {
    // The type decides which value field is read; the other two hold only their defaults.
    switch (parameter.type) {
      case AnalyticsWireParameter::Type::Text:
        params.String(parameter.name, parameter.text);
        break;
      case AnalyticsWireParameter::Type::Integer:
        params.Integer(parameter.name, parameter.integer);
        break;
      case AnalyticsWireParameter::Type::Floating:
        params.Double(parameter.name, parameter.floating);
        break;
    }
  }
  // Closed from the inside out: parameters, event, then the line.
  params.End();
  event.End();
  _sink.EndLine();
}

}  // namespace vantaro
