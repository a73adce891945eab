#pragma once
// Whether the foremost lot car can leave now: the player pictures its car driving out along its
// exit route and every car and bike it can see going on at the speed it has now, and looks for
// a moment when two footprints would touch. The car is at risk from the moment it moves until
// its merge has finished; after that it rides with the traffic.
#include <algorithm>
#include <optional>
#include <span>

#include "src/game/autoplay/exit_route.h"
#include "src/game/autoplay/ground_box.h"

namespace vantaro::autoplay {

// Something the lot car must not touch, as the player sees it: where it is and how it moves,
// after standing for a while when it has to (a car finishing its merge at its lot's exit).
struct RoadObstacle {
  GroundBox box;
  engine::Vec2 velocity{0, 0};  // world units a second, x and z
  float standsFor = 0;          // seconds before it moves

  engine::Vec2 CenterAt(float seconds, float speedFactor) const {
    return box.center + velocity * speedFactor * std::max(seconds - standsFor, 0.0f);
  }
};

// How the car would leave.
struct Departure {
  float fromDistance = 0;     // where it stands on its route
  float leavesInSeconds = 0;  // until it drives at full speed
  float speed = 0;            // its full speed
  float joinDistance = 0;     // where its merge starts
  float mergeSeconds = 0;     // how long the merge lasts (it can still crash meanwhile)
};

// How the player reads the scene for this car.
struct Reading {
  float clearance = 0;    // world units it wants between footprints; below 0 when misjudged
  float speedFactor = 1;  // the traffic speeds as it reads them
};

class GapJudge {
 public:
  static constexpr float kTimeStep = 0.04f;  // seconds between pictured moments

  // Seconds from now until the first touch if the car left as planned; none when the way
  // stays clear until its merge ends.
  static std::optional<float> FirstTouch(const ExitRoute& route, const Departure& departure,
                                         std::span<const RoadObstacle> obstacles,
                                         const Reading& reading);
  // Seconds until the car's merge would have ended.
  static float RiskEnds(const Departure& departure);
};

}  // namespace vantaro::autoplay
