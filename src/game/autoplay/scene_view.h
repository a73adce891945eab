#pragma once
// What the player sees of the road: every traffic car and cyclist still riding, as a footprint
// with the velocity it shows now, and the footprint of a lot car.
#include <vector>

#include "engine/core/object.h"
#include "src/game/autoplay/gap_judge.h"
#include "src/game/autoplay/ground_box.h"

namespace engine {
class Entity;
class Runtime;
}  // namespace engine

namespace vantaro {
class LotCarBehaviour;
}

namespace vantaro::autoplay {

// The footprint of an entity's box collider where the entity stands now (a unit square when it
// has none).
GroundBox FootprintOf(const engine::Entity& entity);

// The merge animation of a lot car (a turn, then a look down the road): the car can crash
// meanwhile, and stands at the end of its exit path until it is over.
inline constexpr float kMergeSeconds = 0.45f;

// When the player first saw each lot car begin its merge, as a person sees the turn begin.
class MergeWatch {
 public:
  // Seconds since `car` began its merge; `now` the first time it is asked about the merge.
  double SinceStart(const LotCarBehaviour& car, double now);

 private:
  struct Seen {
    engine::Ref<LotCarBehaviour> car;
    double at = 0;
  };
  std::vector<Seen> _seen;
};

// Replaces `out` with the traffic cars and cyclists that can still be hit (not crashed), and
// the lot cars merging: they finish the merge standing at their exit's end, then ride on as
// traffic at their speed.
void GatherObstacles(const engine::Runtime& runtime, MergeWatch& merges, double now,
                     std::vector<RoadObstacle>& out);

// The lot car's way out from a distance along its exit path to the path's end, with its own
// footprint.
ExitRoute RouteOf(const LotCarBehaviour& car, float fromDistance);

// Where the car stands on its exit path, in distance.
float DistanceAlongExit(const LotCarBehaviour& car);
// Its stop and join points in distance.
float StopDistanceOf(const LotCarBehaviour& car);
float JoinDistanceOf(const LotCarBehaviour& car);
// Where its exit path ends, as a distance along it.
float EndOfWayOf(const LotCarBehaviour& car);

}  // namespace vantaro::autoplay
