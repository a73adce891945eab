#pragma once
// The pickup reach of a lot car: the box of the car's body. Each road's item ride
// (road_item_ride.h) finds the collectors that touch its items after every physics step and
// hands each touched item to the first of them. Coins and keys are credited through the
// Economy at that moment (stored at once; the HUD's flight is only a picture), then the
// matching static event tells the HUD and the combo. The lot car switches its collector off
// when it crashes and when it has joined the road.
//
//   collector->comboIsActive = [detector] { return detector->ComboIsActive(); };  // by the lot
//   CollectableCollectorBehaviour::CollectedCoin.Subscribe(this, &Hud::OnCollectedCoin);
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/game/collectables/pickup_box.h"

namespace engine {
class BoxCollider;
}

namespace vantaro {

class CollectableItem;

class CollectableCollectorBehaviour final : public engine::Component {
 public:
  // (coins the item was worth, where it was)
  static inline engine::Event<int, const engine::Vec3&> CollectedCoin;
  // (combo fill it brings, where it was); not raised while the lot's combo runs
  static inline engine::Event<float, const engine::Vec3&> CollectedComboItem;
  // (where it was); every combo item picked up, also while the combo runs (missions count it)
  static inline engine::Event<const engine::Vec3&> PickedUpComboItem;
  // (where it was); raised also when the player already holds the most keys
  static inline engine::Event<const engine::Vec3&> CollectedKeyItem;

  bool activated = true;
  // Whether the combo of this car's lot runs; none counts as not running.
  std::function<bool()> comboIsActive;

  // Activated, enabled, in the scene and with a body box in the physics world.
  bool CanCollect() const;
  // A sphere about the body box's center that holds it: the cheap first test of a touch.
  struct Reach {
    engine::Vec3 center{0, 0, 0};
    float radius = 0;
  };
  std::optional<Reach> RoughReach() const;
  // The radius RoughReach gave last (the body box sits on the collector's own entity, so the
  // center is this entity's position): the cheapest test. A box resized far from any item is
  // seen at its new size once RoughReach is asked again, when the car comes near one.
  float ReachRadiusLastSeen() const { return _reachRadius; }
  // The body box where the car is now; none without one.
  std::optional<PickupBox> Box() const;
  // The item's rules: a coin is paid, a combo item fills the combo unless it runs, a key is
  // kept below the most a chest takes; the event is raised and the item collected. An item
  // already collected, or a collector that cannot collect, changes nothing.
  void Collect(CollectableItem& item);

 protected:
  void Awake() override;

 private:
  bool LotComboIsActive() const { return comboIsActive && comboIsActive(); }
  engine::BoxCollider* BodyBox() const;

  engine::Ref<engine::BoxCollider> _bodyBox;
  // The radius of RoughReach, worked out again only when the box is resized.
  mutable engine::Vec3 _reachOfCenter{0, 0, 0};
  mutable engine::Vec3 _reachOfSize{-1, -1, -1};
  mutable float _reachRadius = 0;
  float _scale = 1;  // the largest of the body's scales, taken when it wakes
};

}  // namespace vantaro
