#include "src/game/autoplay/pickup_timing.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "src/game/collectables/collectable_items.h"

namespace vantaro::autoplay {
namespace {

template <class TItem>
void Gather(const engine::Runtime& runtime, std::vector<SeenPickup>& out) {
  for (engine::Component* c : runtime.OfExactType<TItem>()) {
    auto* item = static_cast<TItem*>(c);
    if (item->IsCollected() || item->IsDestroying() || !item->entity().ActiveInHierarchy())
      continue;
    // Items spin as they ride: they move along their road, not where they face.
    out.push_back({Ground(item->transform().Position()), Ground(item->Velocity())});
  }
}

}  // namespace

void GatherPickups(const engine::Runtime& runtime, std::vector<SeenPickup>& out) {
  out.clear();
  Gather<CollectableCoinBehaviour>(runtime, out);
  Gather<CollectableKeyBehaviour>(runtime, out);
  Gather<CollectableComboItemBehaviour>(runtime, out);
}

std::optional<float> PickupTiming::WaitForPickup(engine::Vec2 mergeAt, float reach,
                                                 float arrivesInSeconds,
                                                 std::span<const SeenPickup> pickups) {
  for (float wait = 0; wait <= kMostWaitSeconds + 1e-4f; wait += kStepSeconds) {
    const float from = std::max(arrivesInSeconds + wait - kInLaneBeforeSeconds, 0.0f);
    const float to = arrivesInSeconds + wait + kInLaneAfterSeconds;
    for (const SeenPickup& item : pickups) {
      // The item's nearest approach to the spot while the car is there.
      const engine::Vec2 d = item.center - mergeAt;
      const float v2 = glm::dot(item.velocity, item.velocity);
      float t = v2 > 1e-8f ? -glm::dot(d, item.velocity) / v2 : from;
      t = std::clamp(t, from, to);
      if (glm::length(d + item.velocity * t) <= reach) return wait;
    }
  }
  return std::nullopt;
}

}  // namespace vantaro::autoplay
