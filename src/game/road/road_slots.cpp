/*
 * Gives road controllers their shared tools for timing, measuring and placing what rides a path. A
 * controller builds a DormantInstance of a template, reads its size and cart update method, and
 * lets the copy go when the scope ends. RoadClockSeconds then supplies the time for its slots,
 * while PlaceAtDistance and ReverseRoad act on the live carts and path.
 */
#include "src/game/road/road_slots.h"

#include <vector>

#include "engine/core/runtime.h"
#include "engine/path/path_waypoint.h"
#include "engine/physics/box_collider.h"

namespace vantaro {

double RoadClockSeconds(DollyCartCustom::UpdateMethod cartUpdateMethod) {
  const engine::TimeState& time = engine::Runtime::Current().time();
  return cartUpdateMethod == DollyCartCustom::UpdateMethod::PhysicsStep ? time.fixedTime
                                                                        : time.time;
}

DollyCartCustom::UpdateMethod CartUpdateMethodOf(const engine::Entity& root,
                                                 DollyCartCustom::UpdateMethod otherwise) {
  const auto* cart = root.GetComponentInChildren<DollyCartCustom>(/*includeInactive=*/true);
  return cart ? cart->m_UpdateMethod : otherwise;
}

void PlaceAtDistance(DollyCartCustom& cart, float distance) {
  const engine::SplinePath* path = cart.Path();
  if (!path) return;
  // The cart counts in its own units, so the distance is converted before it is set.
  cart.SetCartPosition(
      path->ConvertUnit(distance, engine::PositionUnits::Distance, cart.m_PositionUnits));
}

DormantInstance::DormantInstance(const engine::Asset<engine::Template>& asset,
                                 engine::Runtime& runtime)
    : _runtime(runtime) {
  // Without an asset Root() stays null and the destructor has nothing to destroy.
  if (!asset) return;
  _holder = runtime.CreateEntity("DormantTemplate");
  // Switched off before the template is built under it, so the copy is never active.
  _holder->SetActive(false);
  _root = asset->Instantiate(runtime, _holder);
}

DormantInstance::~DormantInstance() {
  if (_holder) _runtime.Destroy(_holder);
}

std::optional<engine::Vec3> CollisionBoxSize(const engine::Entity& root) {
  std::vector<engine::BoxCollider*> boxes;
  root.GetComponentsInChildren(boxes, /*includeInactive=*/true);
  for (const engine::BoxCollider* box : boxes) {
    if (box->IsTrigger()) continue;
    // A mirrored entity has a negative scale; abs keeps the size positive, so 2 at scale -1.5
    // gives 3.
    return box->Size() * glm::abs(box->entity().transform().LossyScale());
  }
  return std::nullopt;
}

void ReverseRoad(engine::SplinePath& path, engine::Entity* spawnPoint, engine::Entity* destroyer) {
  // Reversed first, because the positions read below must be those of the new order.
  path.SetWaypoints(engine::ReversedWaypoints(path.waypoints));
  const int count = static_cast<int>(path.waypoints.size());
  if (count == 0) return;
  if (destroyer) destroyer->transform().SetPosition(path.WaypointPosition(count - 1));
  if (spawnPoint) spawnPoint->transform().SetPosition(path.WaypointPosition(0));
}

}  // namespace vantaro
