#pragma once
// Which screens and services the build has, so a button that would lead nowhere is not shown.
#include <string_view>

namespace vantaro::ScreenAvailability {

// A panel or popup with that key under the UI root.
bool HasPanel(std::string_view key);
bool HasPopup(std::string_view key);

// Whether a rewarded advertisement can be asked for: the ad controller is ready and its
// rewarded format is on. Without it (no ad controller, or ads removed) the multiply, skip and
// free-coins buttons stay hidden and every screen works without them.
bool RewardedAdsAvailable();

}  // namespace vantaro::ScreenAvailability
