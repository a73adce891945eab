/*
 * Maps a dependency status to its name and answers the local check through the dispatcher, so the
 * callback runs in a later frame and not inside the call.
 */
#include "src/packages/sdk/service_dependency_check.h"

#include <utility>

#include "src/packages/sdk/main_thread_dispatcher.h"

namespace vantaro {

std::string_view DependencyStatusName(DependencyStatus status) {
  // Indexed by the enum's value, so the names must keep the order of DependencyStatus.
  static constexpr std::string_view kNames[] = {
      "Available",           "UnavailableDisabled",   "UnavailableInvalid",
      "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
      "UnavailableUpdating", "UnavailableOther",
  };
  return kNames[static_cast<int>(status)];
}

void LocalServiceDependencyCheck::CheckAndFixDependencies(
    std::function<void(DependencyStatus)> onChecked) {
  _dispatcher.Post(0,
                   [onChecked = std::move(onChecked)] { onChecked(DependencyStatus::Available); });
}

}  // namespace vantaro
