/*
 * Writes attribution calls as JSON lines. Start and the two Track methods each open a record with
 * BeginRecord, add their own members and close it with EndRecord. Start has to succeed first,
 * because CheckStarted turns the Track calls away until _started is set.
 */
#include "src/packages/attribution/sdk/local_attribution_service.h"

#include <fmt/format.h>

#include "src/logger/kel_logger.h"
#include "src/packages/sdk/local_services_settings.h"

namespace vantaro {

LocalAttributionService::LocalAttributionService(engine::Runtime& runtime)
    : _runtime(runtime),
      _sink(runtime.GetService<LocalServicesSettings>().dataDirectory, kFileName),
      _session(NewSessionId()) {}

// The returned record still writes to the sink's current line, so the caller must pass it to
// EndRecord before another record is begun.
JsonObjectText LocalAttributionService::BeginRecord(std::string_view kind) {
  JsonObjectText record(_sink.BeginLine());
  _time.Append(record.Member("t"), _runtime.clock().WallSeconds());
  record.String("session", _session);
  record.String("kind", kind);
  return record;
}

// Attribution records are few: each goes to the disk at once (without waiting for it).
void LocalAttributionService::EndRecord(JsonObjectText& record) {
  // The object and its line are finished before the flush, so that the flush takes this record
  // along.
  record.End();
  _sink.EndLine();
  _sink.Flush();
}

bool LocalAttributionService::CheckStarted(std::string_view what) const {
  if (_started) return true;
  KelLogger::Log(fmt::format("Attribution SDK not started; {0} dropped", what),
                 KelLogger::LogType::Warning);
  return false;
}

void LocalAttributionService::Start(std::string_view appToken, std::string_view environment) {
  if (_started) return;
  // An empty token leaves _started false, so a later call with a token can still start the
  // service. After a successful start further calls write nothing.
  if (appToken.empty()) {
    KelLogger::Log("Attribution SDK cannot start without an app token", KelLogger::LogType::Error);
    return;
  }
  _started = true;
  JsonObjectText record = BeginRecord("start");
  record.String("environment", environment);
  EndRecord(record);
}

void LocalAttributionService::TrackEvent(std::string_view eventToken) {
  if (!CheckStarted("an event")) return;
  JsonObjectText record = BeginRecord("event");
  record.String("token", eventToken);
  EndRecord(record);
}

void LocalAttributionService::TrackAdRevenue(const AttributionAdRevenue& revenue) {
  if (!CheckStarted("an ad revenue record")) return;
  JsonObjectText record = BeginRecord("ad_revenue");
  record.String("source", revenue.source);
  record.Double("revenue", revenue.revenue);
  record.String("currency", revenue.currency);
  record.Integer("impressions", revenue.impressionCount);
  record.String("network", revenue.network);
  record.String("unit", revenue.unit);
  record.String("placement", revenue.placement);
  EndRecord(record);
}

}  // namespace vantaro
