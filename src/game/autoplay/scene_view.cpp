#include "src/game/autoplay/scene_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/path/spline_path.h"
#include "engine/physics/box_collider.h"
#include "src/game/cars/cyclist_behaviour.h"
#include "src/game/cars/dolly_cart_custom.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "src/game/lot/lot_car_behaviour.h"

namespace vantaro::autoplay {
namespace {

constexpr float kAtPathEnd = 1e-3f;

// Whether a cart at distance `here` stands at the end of an open path it heads for.
bool AtTheEndItHeadsFor(const engine::SplinePath& path, float here, float speed) {
  return !path.looped && ((speed > 0 && here >= path.PathLength() - kAtPathEnd) ||
                          (speed < 0 && here <= kAtPathEnd));
}

// The same asked of a cart whose position is a distance, as far as the position alone tells:
// false when it surely is not at that end (its distance is the position's round trip through
// the arc-length table, within two of the table's longest intervals of it), so the round trip
// is made only near the end.
bool MayBeAtTheEndItHeadsFor(const engine::SplinePath& path, float position, float speed) {
  if (path.looped || speed == 0) return false;
  const float length = path.PathLength();
  const float d =
      std::clamp(path.StandardizeUnit(position, engine::PositionUnits::Distance), 0.0f, length);
  const float margin = 2 * path.LongestTableInterval() + kAtPathEnd;
  return speed > 0 ? d >= length - kAtPathEnd - margin : d <= kAtPathEnd + margin;
}

// A cart's speed as seen on screen: along the entity's heading; nothing when the cart is off
// or stands at the end of its path, where it cannot go on.
engine::Vec2 VelocityOf(const engine::Entity& entity, const DollyCartCustom* cart) {
  if (!cart || !cart->Enabled() || !cart->m_MovementEnabled) return {0, 0};
  engine::SplinePath* path = cart->Path();
  float speed = cart->m_Speed;
  if (path && cart->m_PositionUnits != engine::PositionUnits::Distance) {
    const float here = cart->PositionIn(engine::PositionUnits::Distance);
    // Units a second of another kind: measured over one unit of them.
    speed *= path->ConvertUnit(cart->m_Position + 1, cart->m_PositionUnits,
                               engine::PositionUnits::Distance) -
             here;
    if (AtTheEndItHeadsFor(*path, here, speed)) return {0, 0};
  } else if (path && MayBeAtTheEndItHeadsFor(*path, cart->m_Position, speed) &&
             AtTheEndItHeadsFor(*path, cart->PositionIn(engine::PositionUnits::Distance), speed)) {
    return {0, 0};
  }
  return GroundDirection(entity.transform().Forward()) * speed;
}

void Add(const engine::Entity& entity, const DollyCartCustom* cart,
         std::vector<RoadObstacle>& out) {
  if (!entity.ActiveInHierarchy()) return;
  out.push_back({FootprintOf(entity), VelocityOf(entity, cart)});
}

// A merging car as it will be: at its exit's end until the merge is over, then on its way.
RoadObstacle MergingCar(const LotCarBehaviour& car, double sinceStart) {
  // Without an exit path the car is pictured standing where it is now.
  RoadObstacle o{FootprintOf(car.entity()), {0, 0}, 0};
  const DollyCartCustom* cart = car.dolly.Get();
  if (const engine::SplinePath* path = car.ExitPath()) {
    const float end = path->PathLength();
    o.box.forward = GroundDirection(path->EvaluateTangent(end));
    o.box.center = Ground(path->EvaluatePosition(end));
  }
  o.velocity = o.box.forward * (cart ? std::abs(cart->m_Speed) : 0);
  // A merge first seen 0.3 s ago has kMergeSeconds less 0.3 left. An overdue merge gives 0, so the
  // car counts as moving at once.
  o.standsFor = std::max(0.0f, kMergeSeconds - static_cast<float>(sinceStart));
  return o;
}

float ToDistance(const LotCarBehaviour& car, float position) {
  const DollyCartCustom* cart = car.dolly.Get();
  engine::SplinePath* path = car.ExitPath();
  // Without a cart or a path there is nothing to convert by, and the position is returned
  // unchanged.
  if (!cart || !path || cart->m_PositionUnits == engine::PositionUnits::Distance) return position;
  return path->ConvertUnit(position, cart->m_PositionUnits, engine::PositionUnits::Distance);
}

}  // namespace

GroundBox FootprintOf(const engine::Entity& entity) {
  const engine::Transform& t = entity.transform();
  const engine::Vec2 forward = GroundDirection(t.Forward());
  // The right-hand side seen from above: forward (0, 1) gives right (1, 0).
  const engine::Vec2 right{forward.y, -forward.x};
  const auto* box = entity.GetComponent<engine::BoxCollider>();
  // Mirrored objects have negative scales, which would make the half sizes negative.
  const engine::Vec3 scale = glm::abs(t.LossyScale());
  // An entity without a collider counts as a unit cube before scaling.
  const engine::Vec3 size = (box ? box->Size() : engine::Vec3{1, 1, 1}) * scale;
  const engine::Vec3 offset = (box ? box->Center() : engine::Vec3{0}) * scale;
  // A collider 2 wide and 4 long at scale 1.5 gives half sizes 1.5 and 3; a centre 1 ahead of the
  // origin lands 1.5 ahead.
  return {Ground(t.Position()) + forward * offset.z + right * offset.x, forward, size.x * 0.5f,
          size.z * 0.5f};
}

double MergeWatch::SinceStart(const LotCarBehaviour& car, double now) {
  // Cars that are gone or have finished merging are dropped first, so a car that merges again
  // later starts from 0.
  std::erase_if(_seen, [](const Seen& s) { return !s.car || !s.car->joiningTheRoad; });
  for (const Seen& s : _seen) {
    if (s.car.Get() == &car) return now - s.at;
  }
  _seen.push_back({engine::Ref<LotCarBehaviour>(const_cast<LotCarBehaviour*>(&car)), now});
  // The clock starts at the first call that finds the car merging, not at the merge itself, so a
  // late first call makes the merge look younger than it is.
  return 0;
}

void GatherObstacles(const engine::Runtime& runtime, MergeWatch& merges, double now,
                     std::vector<RoadObstacle>& out) {
  // The caller's list is refilled on each call, so nothing from an earlier frame stays in it.
  out.clear();
  for (engine::Component* c : runtime.OfExactType<TrafficCarBehaviour>()) {
    auto* car = static_cast<TrafficCarBehaviour*>(c);
    // A lot car carries its traffic component, switched off, while it merges.
    if (car->HasCrashed() || !car->Enabled() || car->GetComponent<LotCarBehaviour>()) continue;
    Add(car->entity(), car->dolly.Get(), out);
  }
  for (engine::Component* c : runtime.OfExactType<LotCarBehaviour>()) {
    auto* car = static_cast<LotCarBehaviour*>(c);
    // Cars still in the lot are no obstacles; the judged car is among them until it merges.
    if (!car->joiningTheRoad || car->crashed || !car->entity().ActiveInHierarchy()) continue;
    // Besides reading the time, this call starts the clock for a car not seen before.
    out.push_back(MergingCar(*car, merges.SinceStart(*car, now)));
  }
  for (engine::Component* c : runtime.OfExactType<CyclistBehaviour>()) {
    auto* cyclist = static_cast<CyclistBehaviour*>(c);
    if (cyclist->HasCrashed()) continue;
    Add(cyclist->entity(), cyclist->dolly.Get(), out);
  }
}

ExitRoute RouteOf(const LotCarBehaviour& car, float fromDistance) {
  const GroundBox box = FootprintOf(car.entity());
  const engine::Vec2 ahead = box.center - Ground(car.transform().Position());
  // The signed distance from the car's origin to its footprint's centre along the heading; a
  // sideways offset is dropped.
  const float centerAhead = glm::dot(ahead, box.forward);
  engine::SplinePath* path = car.ExitPath();
  // The route gets length 0 and starts at the footprint's centre, so no offset ahead is passed.
  if (!path) return ExitRoute::Straight(box.center, box.forward, 0, box.halfWidth, box.halfLength);
  return ExitRoute(*path, fromDistance, box.halfWidth, box.halfLength, centerAhead);
}

float DistanceAlongExit(const LotCarBehaviour& car) {
  return ToDistance(car, car.CurrentDollyPosition());
}
float StopDistanceOf(const LotCarBehaviour& car) {
  return ToDistance(car, car.StopPositionOnPath());
}
float JoinDistanceOf(const LotCarBehaviour& car) {
  return ToDistance(car, car.RoadJoinPositionOnPath());
}
float EndOfWayOf(const LotCarBehaviour& car) {
  const engine::SplinePath* path = car.ExitPath();
  return path ? path->PathLength() : JoinDistanceOf(car);
}

}  // namespace vantaro::autoplay
