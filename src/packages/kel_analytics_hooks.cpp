/*
 * Passes a named event to the function connected in the current runtime's hooks, or drops it:
 * silently without a runtime, with a debug line when no function is connected.
 */
#include "src/packages/kel_analytics_hooks.h"

#include <fmt/format.h>

#include "src/logger/kel_logger.h"

namespace vantaro {

void KelAnalyticsHooks::SendCustomEvent(std::string_view eventName) {
  if (!engine::Runtime::HasCurrent()) return;
  KelAnalyticsHooks& hooks = engine::Runtime::Current().GetService<KelAnalyticsHooks>();
  if (!hooks.sendCustomEvent) {
    KelLogger::Log(fmt::format("Analytics event {0} skipped: no analytics controller", eventName),
                   KelLogger::LogType::Debug);
    return;
  }
  hooks.sendCustomEvent(eventName);
}

}  // namespace vantaro
