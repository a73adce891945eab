#pragma once
// The analytics calls that packages make before (or without) an analytics controller in the
// run. The analytics controller connects itself here when it is set up; until then a call is
// skipped and says so in the log, so nothing is ever reported as sent that was not.
//
//   KelAnalyticsHooks::SendCustomEvent("FetchedRemoteInAcceptableTime.");
#include <functional>
#include <string_view>

#include "engine/core/runtime.h"

namespace vantaro {

struct KelAnalyticsHooks final : engine::Service {
  explicit KelAnalyticsHooks(engine::Runtime&) {}

  // A custom event without parameters, by name.
  std::function<void(std::string_view eventName)> sendCustomEvent;

  // Through the current runtime's hooks.
  static void SendCustomEvent(std::string_view eventName);
};

}  // namespace vantaro
