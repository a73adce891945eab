#pragma once
// Where everything of a layout goes, in world units on the ground (x right, z up the screen).
//
// The main road's near lane runs along z = 0, traffic going +x (-x on reverse levels). A lot's
// exit lane comes straight up to it at the lot's exitX: its cars wait 1.5 below the lane (2.5
// on bicycle levels, the bicycle lane lying between) and join it at the lane's centre, where
// their exit path turns sharply into the lane for its last 1.0. So the catalog's distances
// back from the end of the exit path, 2.5 to stop (3.5 with bicycles) and 1.0 to join, land
// where the picture shows them. The cars queue down the exit lane and round a half turn, so
// a lot of ten fits the lower half of a portrait screen.
#include <optional>
#include <vector>

#include "tools/level_gen/layout_description.h"
#include "tools/level_gen/track.h"

namespace vantaro::level_gen {

struct Measures {
  static constexpr double kLaneWidth = 1.2;
  static constexpr double kRoadHalfExtent = 22;  // straight roads run from -22 to +22
  static constexpr double kJoinLegLength = 1.0;  // the exit path's last leg, in the lane
  static constexpr double kStopBelowLane = 1.5;  // 2.5 - 1.0 back from the end
  static constexpr double kBicycleStopBelowLane = 2.5;
  static constexpr double kBicycleLaneOffset = 1.15;  // its centre below the lane's
  static constexpr double kBicycleLaneWidth = 0.9;
  static constexpr double kFrontSlotZ = -2.9;
  static constexpr double kSlotPitch = 1.85;     // a car (1.5) and a gap
  static constexpr double kQueueStraight = 5.6;  // from the front slot down to the half turn
  static constexpr double kQueueTurnRadius = 1.6;
  static constexpr double kQueueBackStraight = 6.2;
  // The dip and the loop are drawn around a lot whose exit lane is here.
  static constexpr double kShapedRoadExitX = 1.6;
  // A lot's camera: above and behind it, looking down 55 degrees.
  static constexpr double kCameraHeight = 15;
  static constexpr double kCameraBack = -11.5;
  static constexpr double kCameraPitch = 55;
};

struct RoadGeometry {
  Track main;  // the near lane, driven +x on normal levels
  bool looped = false;
  std::optional<Track> side;     // the far lane, driven the other way
  std::optional<Track> bicycle;  // the bicycle lane, driven -x
};

struct LotGeometry {
  Track queue;                                   // from the front slot back to the last
  std::vector<GroundPose> slots;                 // front first; each car faces the front
  std::vector<Track> normalPaths, reversePaths;  // slot i's exit path of each kind
  Ground join;                                   // where the exit lane meets the lane's centre
  double viewX = 0;                              // the middle of the lot, where its camera looks
};

RoadGeometry MakeRoad(RoadShape shape, bool sideRoad, bool bicycleLane);
LotGeometry MakeLot(const LotSpec& lot);

}  // namespace vantaro::level_gen
