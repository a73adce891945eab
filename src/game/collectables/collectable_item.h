#pragma once
// What the three road pickups (coin, combo item, key) share: they ride their road's
// `RoadItemRide` (which moves and spins them all in one pass and finds the collectors they
// touch), count once however many collectors touch them in one step, and leave the level when
// collected or when they reach the road's end. One that leaves a ride waits there, inactive,
// to be put on the road again as a new item of its kind (making an item costs far more than
// moving one); one off a ride is destroyed.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/game/cars/crashable.h"
#include "src/game/collectables/pickup_box.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class RoadItemRide;

class CollectableItem : public engine::Component, public IDespawnable {
 public:
  static constexpr float kSpinSeconds = 2;  // one turn about world up

  // Designer fields: the box it is picked up with, in its own space.
  engine::Vec3 pickupCenter{0, 0.6f, 0};
  engine::Vec3 pickupSize{1, 1, 0.6f};

  bool IsCollected() const { return _collected; }
  // Riding a road (it moves and spins); false once it is collected or has left.
  bool IsRiding() const { return _riding && !_collected; }
  // World units a second along its road; none off a road.
  const engine::Vec3& Velocity() const { return _velocity; }
  // The box a collector must touch, where the item is now.
  PickupBox Box() const { return PickupBox::Of(transform(), pickupCenter, pickupSize); }

  // The first call marks it collected, reports it to analytics and despawns it; true. Later
  // calls change nothing and return false.
  bool OnCollected();
  // Takes the item out of the level: back to its ride's spares, or destroyed at the end of the
  // frame.
  void Despawn() override;

 protected:
  explicit CollectableItem(std::string_view collectedEventName)
      : _collectedEventName(collectedEventName) {}
  template <class TItem>
  static void DescribePickupBox(engine::FieldList<TItem>& fields) {
    fields.Add("pickupCenter", &TItem::pickupCenter).Add("pickupSize", &TItem::pickupSize);
  }
  void OnDestroy() override;

 private:
  friend class RoadItemRide;

  std::string_view _collectedEventName;  // the analytics event of a collection
  bool _collected = false;
  // Off its ride: the ride's count of items goes down.
  void StopRiding();

  bool _riding = false;                // set by the ride, cleared when it leaves
  engine::Ref<RoadItemRide> _carrier;  // the ride it rides
  engine::Ref<RoadItemRide> _spareOf;  // the ride that keeps it when it leaves
  const void* _kind = nullptr;         // what it was made from, as its ride tells spares apart
  unsigned _carried = 0;               // how often it was put on a road: a spare taken again is new
  engine::Vec3 _velocity{0, 0, 0};
};

}  // namespace vantaro
