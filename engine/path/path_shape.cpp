/*
 * Turns a position in path units into geometry. Locate standardizes it and splits it into a
 * segment and a fraction, Segment builds that curve from two neighbouring waypoints, and the
 * evaluators read it there. Nothing is kept between calls, so waypoint edits show at once.
 */
#include "engine/path/path_shape.h"

#include <cmath>

namespace engine {

float StandardizeValue(float value, float max, bool looped) {
  if (!(max > 0) || std::isnan(value)) return 0;
  if (!looped) return value < 0 ? 0 : (value > max ? max : value);
  // fmod of an infinity is NaN, which would pass both checks below.
  if (std::isinf(value)) return 0;
  // fmod keeps the sign of value: -0.5 with max 4 gives -0.5, then 3.5.
  float wrapped = std::fmod(value, max);
  if (wrapped < 0) wrapped += max;
  // A tiny negative value wraps to max itself in float; that point is the start again.
  return wrapped >= max ? 0 : wrapped;
}

BezierSegment PathShape::Segment(int index) const {
  const int n = static_cast<int>(waypoints.size());
  const PathWaypoint& from = waypoints[index];
  // The modulo matters only for a loop's closing segment, where index n - 1 leads back to waypoint
  // 0.
  const PathWaypoint& to = waypoints[(index + 1) % n];
  return {from.position, from.position + from.tangent, to.position - to.tangent, to.position};
}

PathShape::Location PathShape::Locate(float pathUnits) const {
  const int count = SegmentCount();
  if (count == 0) return {};
  const float u = StandardizeValue(pathUnits, MaxPathUnits(), looped);
  int segment = static_cast<int>(std::floor(u));
  // An open path's end lands here: with 3 segments, u = 3 becomes segment 2 at t = 1.
  if (segment > count - 1) segment = count - 1;
  return {segment, u - static_cast<float>(segment)};
}

Vec3 PathShape::Point(float pathUnits) const {
  if (SegmentCount() == 0) return waypoints.empty() ? Vec3{0, 0, 0} : waypoints[0].position;
  const Location at = Locate(pathUnits);
  return Segment(at.segment).Point(at.t);
}

Vec3 PathShape::Direction(float pathUnits) const {
  if (SegmentCount() == 0) return kForward;
  const Location at = Locate(pathUnits);
  return Segment(at.segment).Direction(at.t);
}

float PathShape::Roll(float pathUnits) const {
  if (SegmentCount() == 0) return waypoints.empty() ? 0 : waypoints[0].roll;
  const Location at = Locate(pathUnits);
  const int n = static_cast<int>(waypoints.size());
  return LerpFloat(waypoints[at.segment].roll, waypoints[(at.segment + 1) % n].roll, at.t);
}

PathShape::Sample PathShape::SampleAt(float pathUnits) const {
  if (SegmentCount() == 0) return {Point(pathUnits), Direction(pathUnits), Roll(pathUnits)};
  const Location at = Locate(pathUnits);
  const BezierSegment segment = Segment(at.segment);
  const int n = static_cast<int>(waypoints.size());
  return {segment.Point(at.t), segment.Direction(at.t),
          LerpFloat(waypoints[at.segment].roll, waypoints[(at.segment + 1) % n].roll, at.t)};
}

}  // namespace engine
