/*
 * Takes an item off the road, collected or not. Despawn is the shared exit: it leaves the ride,
 * then hands the item to the ride that keeps spares or destroys it.
 */
#include "src/game/collectables/collectable_item.h"

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "src/game/collectables/road_item_ride.h"
#include "src/packages/analytics/kel_analytics_controller.h"

namespace vantaro {

bool CollectableItem::OnCollected() {
  if (_collected) return false;
  _collected = true;
  AnalyticsEvents::Send(_collectedEventName);
  Despawn();
  return true;
}

void CollectableItem::StopRiding() {
  // Despawn and OnDestroy both come here; the flag lets ItemLeft count one departure once.
  if (!_riding) return;
  _riding = false;
  if (RoadItemRide* ride = _carrier.Get()) ride->ItemLeft();
}

void CollectableItem::Despawn() {
  StopRiding();
  _velocity = {0, 0, 0};
  if (entity().IsDestroying()) return;
  if (RoadItemRide* ride = _spareOf.Get(); ride && !ride->IsDestroying()) {
    ride->KeepSpare(*this);
  } else {
    runtime().Destroy(&entity());
  }
}

void CollectableItem::OnDestroy() { StopRiding(); }

}  // namespace vantaro
