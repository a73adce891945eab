#pragma once
// What the traffic road and the bicycle lane share: the timing of slots leaving the start of a
// path, placing a rider at a distance along its path, measuring a template, and driving a path
// the other way.
#include <optional>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/path/spline_path.h"
#include "src/game/cars/dolly_cart_custom.h"

namespace vantaro {

// The time up to which the carts of a road have been carried: the fixed steps' time for carts
// that move in the physics step (it falls behind the frame time when a slow frame drops steps),
// the frame time otherwise. A road keeps its slots on the clock its carts ride.
double RoadClockSeconds(DollyCartCustom::UpdateMethod cartUpdateMethod);

// The update method of the first cart in a tree, or `otherwise` when it has none.
DollyCartCustom::UpdateMethod CartUpdateMethodOf(const engine::Entity& root,
                                                 DollyCartCustom::UpdateMethod otherwise);

// Slots that leave the start of a road one fixed interval apart. The slot times are counted
// from the first one rather than from each resumption, so frames that end late never stretch
// the pattern: a slot decided late is placed as far along as it has travelled by then.
//
//   for (;;) {
//     const double now = RoadClockSeconds(method);
//     for (; clock.IsDue(now); clock.Advance()) Spawn(clock.Lateness(now) * speed);
//     co_await engine::WaitForSeconds{clock.SecondsUntilNext(now)};
//   }
class SlotClock {
 public:
  // The interval must be above 0 (the controllers check their data before they start).
  SlotClock(double firstSlotTime, double interval) : _first(firstSlotTime), _interval(interval) {}

  double NextSlotTime() const { return _first + static_cast<double>(_slots) * _interval; }
  bool IsDue(double now) const { return now >= NextSlotTime(); }
  double Lateness(double now) const { return now - NextSlotTime(); }
  double SecondsUntilNext(double now) const {
    const double wait = NextSlotTime() - now;
    return wait > 0 ? wait : 0;
  }
  void Advance() { ++_slots; }

 private:
  double _first;
  double _interval;
  long long _slots = 0;
};

// Puts a cart at a distance from the start of its path, whatever units the cart counts in.
void PlaceAtDistance(DollyCartCustom& cart, float distance);

// A template built under an inactive holder: nothing in it wakes, moves or collides, so a road
// can read what it needs (a collision box, a paint) without the copy taking part in play. The
// copy goes at the end of the frame.
class DormantInstance {
 public:
  DormantInstance(const engine::Asset<engine::Template>& asset, engine::Runtime& runtime);
  ~DormantInstance();
  DormantInstance(const DormantInstance&) = delete;
  DormantInstance& operator=(const DormantInstance&) = delete;

  engine::Entity* Root() const { return _root; }

 private:
  engine::Runtime& _runtime;
  engine::Entity* _holder = nullptr;
  engine::Entity* _root = nullptr;
};

// The size of the first solid box collider of the tree (triggers are skipped), scaled by its
// entity; nothing when the tree has none. Its z is the length along the road.
std::optional<engine::Vec3> CollisionBoxSize(const engine::Entity& root);

// Drives the road the other way: the path's waypoints in reverse order with their tangents
// negated, the destroyer moved to the new last waypoint and the spawn point to the new first.
void ReverseRoad(engine::SplinePath& path, engine::Entity* spawnPoint, engine::Entity* destroyer);

}  // namespace vantaro
