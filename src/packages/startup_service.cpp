/*
 * Looks up a start-up slot's name by its enum value; the table must keep the enum's order, and
 * kCount has no entry.
 */
#include "src/packages/startup_service.h"

namespace vantaro {

std::string_view StartupServiceSlotName(StartupServiceSlot slot) {
  static constexpr std::string_view kNames[] = {
      "Notifications", "RemoteConfig", "Analytics", "InAppReview", "Ads", "Attribution",
  };
  static_assert(std::size(kNames) == static_cast<std::size_t>(StartupServiceSlot::kCount));
  return kNames[static_cast<int>(slot)];
}

}  // namespace vantaro
