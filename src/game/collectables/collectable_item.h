#pragma once
// What the three road pickups (coin, combo item, key) share: they spin while they ride the road,
// count once however many collectors touch them in one step, and leave the level when collected
// or when a despawner at the road's end takes them.
#include <string_view>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "src/game/cars/crashable.h"

namespace vantaro {

class CollectableItem : public engine::Component, public IDespawnable {
 public:
  static constexpr float kSpinSeconds = 2;  // one turn about world up

  bool IsCollected() const { return _collected; }
  bool IsSpinning() const { return _rotationTween.IsActive(); }

  // The first call marks it collected, reports it to analytics, stops the spin and despawns
  // it; true. Later calls change nothing and return false.
  bool OnCollected();
  // Takes the item out of the level (its entity is destroyed at the end of the frame).
  void Despawn() override;

 protected:
  explicit CollectableItem(std::string_view collectedEventName)
      : _collectedEventName(collectedEventName) {}
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string_view _collectedEventName;  // the analytics event of a collection
  bool _collected = false;
  engine::Tween _rotationTween;
};

}  // namespace vantaro
