#pragma once
// What the built-in player sees of the pickups on the road, and how it uses them: a car that
// merges just as a coin, key or combo item passes its exit picks it up, so once the way is
// clear the player may hold the press back a moment for an item that is on its way.
#include <optional>
#include <span>
#include <vector>

#include "src/game/autoplay/ground_box.h"

namespace engine {
class Runtime;
}

namespace vantaro::autoplay {

// An item riding the road: where it is and how it moves (world units a second, x and z).
struct SeenPickup {
  engine::Vec2 center{0, 0};
  engine::Vec2 velocity{0, 0};
};

// Replaces `out` with every item on the road that nobody has picked up yet.
void GatherPickups(const engine::Runtime& runtime, std::vector<SeenPickup>& out);

class PickupTiming {
 public:
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kMostWaitSeconds = 1.5f;
  // How long the car stands in the lane while it merges, and how long before it gets there
  // its body already reaches into the lane.
  static constexpr float kInLaneAfterSeconds = 0.45f;
  static constexpr float kInLaneBeforeSeconds = 0.2f;

  // The shortest wait (0 included) after which a car that reaches the spot `mergeAt` in
  // `arrivesInSeconds` meets an item there, within `reach` of its centre; none when no item
  // comes by within the longest wait.
  static std::optional<float> WaitForPickup(engine::Vec2 mergeAt, float reach,
                                            float arrivesInSeconds,
                                            std::span<const SeenPickup> pickups);
};

}  // namespace vantaro::autoplay
