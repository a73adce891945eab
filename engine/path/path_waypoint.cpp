/*
 * Makes waypoint lists, either smooth ones from bare points or the reverse of an existing list,
 * and names the waypoint fields for templates.
 */
#include "engine/path/path_waypoint.h"

#include "engine/assets/field_list.h"

namespace engine {

void PathWaypoint::Describe(FieldList<PathWaypoint>& fields) {
  fields.Add("position", &PathWaypoint::position)
      .Add("tangent", &PathWaypoint::tangent)
      .Add("roll", &PathWaypoint::roll);
}

std::vector<PathWaypoint> SmoothWaypoints(const std::vector<Vec3>& points, bool looped) {
  const int count = static_cast<int>(points.size());
  std::vector<PathWaypoint> waypoints(points.size());
  for (int i = 0; i < count; ++i) waypoints[i].position = points[i];
  // A lone point has no neighbour to aim at, so its tangent stays zero.
  if (count < 2) return waypoints;

  // Adding count before the second modulo keeps the index from going negative: with 4 points,
  // at(-1) is point 3.
  auto at = [&](int i) { return points[(i % count + count) % count]; };
  for (int i = 0; i < count; ++i) {
    const bool openEnd = !looped && (i == 0 || i == count - 1);
    if (openEnd) {
      const Vec3 chord = i == 0 ? at(1) - at(0) : at(count - 1) - at(count - 2);
      waypoints[i].tangent = chord / 3.0f;
    } else {
      // Matches the third of a chord used at open ends: for points at 0, 3 and 6 on a line every
      // handle has length 1, which spaces the control points evenly.
      waypoints[i].tangent = (at(i + 1) - at(i - 1)) / 6.0f;
    }
  }
  return waypoints;
}

std::vector<PathWaypoint> ReversedWaypoints(const std::vector<PathWaypoint>& waypoints) {
  std::vector<PathWaypoint> reversed(waypoints.rbegin(), waypoints.rend());
  for (PathWaypoint& w : reversed) {
    w.tangent = -w.tangent;
    w.roll = -w.roll;
  }
  return reversed;
}

}  // namespace engine
