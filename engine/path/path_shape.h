#pragma once
// The geometry of a path in its own space: segments, points and directions by path units.
// No caching and no transform; SplinePath adds both.
#include <span>

#include "engine/path/bezier.h"
#include "engine/path/path_waypoint.h"

namespace engine {

// Clamps value to [0, max] on an open path; wraps it into [0, max) on a looped one, negative
// values included. A path of no extent (max <= 0) and a value that is not a number give 0.
float StandardizeValue(float value, float max, bool looped);

struct PathShape {
  std::span<const PathWaypoint> waypoints;
  bool looped = false;

  // Segments join consecutive waypoints; a looped path also closes from the last to the first.
  // Fewer than two waypoints make no segment.
  int SegmentCount() const {
    const int n = static_cast<int>(waypoints.size());
    return n < 2 ? 0 : (looped ? n : n - 1);
  }
  float MaxPathUnits() const { return static_cast<float>(SegmentCount()); }

  BezierSegment Segment(int index) const;

  // The segment holding a position in path units and the fraction along it. The value is
  // standardized first, so the end of the path is the end of its last segment.
  struct Location {
    int segment = 0;
    float t = 0;
  };
  Location Locate(float pathUnits) const;

  // With no segment: the only waypoint (or the origin) and +Z.
  Vec3 Point(float pathUnits) const;
  Vec3 Direction(float pathUnits) const;
  float Roll(float pathUnits) const;  // lerped between the segment's two waypoints

  // All three of the above at one position, the segment found once.
  struct Sample {
    Vec3 point;
    Vec3 direction;
    float roll;
  };
  Sample SampleAt(float pathUnits) const;
};

}  // namespace engine
