#pragma once
// What the player sees of the road: every traffic car and cyclist still riding, as a footprint
// with the velocity it shows now, and the footprint of a lot car.
#include <vector>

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

// Replaces `out` with the traffic cars and cyclists that can still be hit: not crashed, not
// lot cars in the middle of their merge.
void GatherObstacles(const engine::Runtime& runtime, std::vector<RoadObstacle>& out);

// The lot car's way out from a distance along its exit path to the path's end, with its own
// footprint.
ExitRoute RouteOf(const LotCarBehaviour& car, float fromDistance);

// Where the car stands on its exit path, in distance.
float DistanceAlongExit(const LotCarBehaviour& car);
// Its stop and join points in distance.
float StopDistanceOf(const LotCarBehaviour& car);
float JoinDistanceOf(const LotCarBehaviour& car);

}  // namespace vantaro::autoplay
