#pragma once
// The designer data of a path: its waypoints, and the units positions along it are given in.
#include <span>
#include <vector>

#include "engine/assets/enum_names.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class FieldList;

// A point the path passes through. The segment leaving it bends towards position + tangent and
// the segment arriving at it comes from position - tangent (the tangent is the Bezier handle
// itself, not a derivative).
struct PathWaypoint {
  Vec3 position{0, 0, 0};
  Vec3 tangent{0, 0, 0};
  float roll = 0;  // degrees about the direction of travel, in the sense of QuatAngleAxis

  bool operator==(const PathWaypoint&) const = default;

  // Templates write "position", "tangent" and "roll".
  static void Describe(FieldList<PathWaypoint>& fields);
};

// How a position along a path is measured.
enum class PositionUnits {
  PathUnits = 0,   // segment index plus the fraction along it: 2.5 is halfway along segment 2
  Distance = 1,    // length along the path from its start
  Normalized = 2,  // 0 at the start, 1 at the end, proportional to distance
};
// So templates can write "Distance" for a cart's units.
inline std::span<const EnumName<PositionUnits>> EnumNames(PositionUnits) {
  static constexpr EnumName<PositionUnits> kNames[] = {{"PathUnits", PositionUnits::PathUnits},
                                                       {"Distance", PositionUnits::Distance},
                                                       {"Normalized", PositionUnits::Normalized}};
  return kNames;
}

// Waypoints through the given points with handles that make the path smooth (each handle a
// sixth of the chord between its neighbours; an open path's ends point at their neighbour).
// Evenly spaced points on a line give a straight path travelled at constant speed.
std::vector<PathWaypoint> SmoothWaypoints(const std::vector<Vec3>& points, bool looped);

// The same road driven the other way: waypoints in reverse order, every tangent negated so each
// segment keeps its shape, and roll negated so the road keeps its bank in the world.
std::vector<PathWaypoint> ReversedWaypoints(const std::vector<PathWaypoint>& waypoints);

}  // namespace engine
