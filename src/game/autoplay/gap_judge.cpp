#include "src/game/autoplay/gap_judge.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantaro::autoplay {
namespace {

float Radius(const GroundBox& box) { return std::hypot(box.halfWidth, box.halfLength); }

// The obstacles that could reach the route in time at all, into `near`; the rest are not
// looked at again.
void WithinReach(const ExitRoute& route, const Departure& departure,
                 std::span<const RoadObstacle> obstacles, float seconds, float speedFactor,
                 float clearance, std::vector<const RoadObstacle*>& near) {
  const GroundBox start = route.BoxAt(departure.fromDistance);
  const GroundBox end = route.BoxAt(route.EndDistance());
  const engine::Vec2 middle = (start.center + end.center) * 0.5f;
  const float routeRadius = glm::length(end.center - start.center) * 0.5f + Radius(start);
  near.clear();
  for (const RoadObstacle& o : obstacles) {
    const float travel = glm::length(o.velocity) * std::abs(speedFactor) * seconds;
    const float reach = routeRadius + Radius(o.box) + travel + std::max(clearance, 0.0f);
    if (glm::length(o.box.center - middle) <= reach) near.push_back(&o);
  }
}

}  // namespace

float GapJudge::RiskEnds(const Departure& departure) {
  const float drive =
      departure.speed > 1e-4f
          ? std::max(departure.joinDistance - departure.fromDistance, 0.0f) / departure.speed
          : 0;
  return departure.leavesInSeconds + drive + departure.mergeSeconds;
}

std::optional<float> GapJudge::FirstTouch(const ExitRoute& route, const Departure& departure,
                                          std::span<const RoadObstacle> obstacles,
                                          const Reading& reading) {
  if (route.Empty() || departure.speed <= 1e-4f) return std::nullopt;
  const float end = RiskEnds(departure);
  // Asked for every lot car every frame: the list keeps its room from one question to the next.
  thread_local std::vector<const RoadObstacle*> near;
  WithinReach(route, departure, obstacles, end, reading.speedFactor, reading.clearance, near);
  if (near.empty()) return std::nullopt;
  for (float t = departure.leavesInSeconds; t <= end + 1e-4f; t += kTimeStep) {
    const float driven = departure.speed * (t - departure.leavesInSeconds);
    const GroundBox car = route.BoxAt(departure.fromDistance + driven);
    const engine::Vec2 carVelocity = car.forward * departure.speed;
    for (const RoadObstacle* o : near) {
      const engine::Vec2 velocity =
          t < o->standsFor ? engine::Vec2{0, 0} : o->velocity * reading.speedFactor;
      GroundBox seen = o->box;
      seen.center = o->CenterAt(t, reading.speedFactor);
      // Between two pictured moments either may move half a step; that much more room keeps a
      // touch from slipping between them.
      const float between = glm::length(velocity - carVelocity) * kTimeStep * 0.5f;
      if (Overlap(car, seen, reading.clearance + between)) return t;
    }
  }
  return std::nullopt;
}

}  // namespace vantaro::autoplay
