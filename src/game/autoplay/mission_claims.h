#pragma once
// The built-in player collects finished missions the way a person would: when the main menu's
// missions button shows its badge it opens the missions, and in the mission popup it presses
// each prize that reads "Collect" (never the rewarded mission's, which starts an ad); with none
// left the popup's own rule closes it.
#include <optional>

#include "engine/core/math.h"

namespace engine {
class EventSystem;
}

namespace vantaro {
class KelUIFrameBase;
}

namespace vantaro::autoplay {

// Where to touch now for a claim in front of `frame`; none when there is nothing to collect.
std::optional<engine::Vec2> MissionClaimTouchPoint(const KelUIFrameBase& frame,
                                                   engine::EventSystem& events);

}  // namespace vantaro::autoplay
