#include "engine/path/closest_point.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Halvings of the bracket after the coarse scan, down to about 2^-20 of a step (further than
// a float path position can tell apart on long paths).
constexpr int kRefineIterations = 20;

float DistanceSquared(const Vec3& a, const Vec3& b) {
  const Vec3 d = a - b;
  return glm::dot(d, d);
}

// The span of path units to scan, unwrapped: on a looped path it may start below 0 or end
// beyond the last segment, and evaluation wraps it.
struct ScanRange {
  int first = 0;
  int end = 0;  // one past the last segment
};

ScanRange RangeFor(const PathShape& shape, const ClosestPointQuery& query) {
  const int count = shape.SegmentCount();
  if (query.searchRadius < 0) return {0, count};
  if (shape.looped) {
    if (2 * query.searchRadius + 1 >= count) return {0, count};
    const int start = (query.startSegment % count + count) % count;
    return {start - query.searchRadius, start + query.searchRadius + 1};
  }
  const int start = std::clamp(query.startSegment, 0, count - 1);
  return {std::max(0, start - query.searchRadius), std::min(count, start + query.searchRadius + 1)};
}

int WrapSegment(int index, int count) { return (index % count + count) % count; }

}  // namespace

float FindClosestPathUnits(const PathShape& shape, const ClosestPointQuery& query) {
  const int count = shape.SegmentCount();
  if (count == 0) return 0;
  const int steps = std::max(1, query.stepsPerSegment);
  const ScanRange range = RangeFor(shape, query);

  // Coarse scan, one segment at a time so each is built once.
  float bestUnits = static_cast<float>(range.first);
  float bestDistance = INFINITY;
  for (int s = range.first; s < range.end; ++s) {
    const BezierSegment segment = shape.Segment(WrapSegment(s, count));
    const bool lastScanned = s == range.end - 1;
    for (int i = 0; i <= steps; ++i) {
      if (i == steps && !lastScanned) break;  // the next segment's first sample
      const float t = static_cast<float>(i) / steps;
      const float d = DistanceSquared(segment.Point(t), query.point);
      if (d < bestDistance) {
        bestDistance = d;
        bestUnits = static_cast<float>(s) + t;
      }
    }
  }

  // Refine between the neighbouring samples by the sign of the slope of the distance: the
  // distance itself cannot tell nearby points apart when the query sits far off the path (its
  // square is dominated by the offset), but the sign of (point - query) . direction can.
  const float low = std::max(static_cast<float>(range.first), bestUnits - 1.0f / steps);
  const float high = std::min(static_cast<float>(range.end), bestUnits + 1.0f / steps);
  auto slope = [&](float u) { return glm::dot(shape.Point(u) - query.point, shape.Direction(u)); };
  if (slope(low) < 0 && slope(high) > 0) {
    float below = low, above = high;  // falling at `below`, rising at `above`
    for (int round = 0; round < kRefineIterations; ++round) {
      const float middle = 0.5f * (below + above);
      (slope(middle) < 0 ? below : above) = middle;
    }
    bestUnits = 0.5f * (below + above);
  } else {
    // No turn between the neighbours: the nearest is an end of the bracket or the sample.
    for (float u : {low, high}) {
      const float d = DistanceSquared(shape.Point(u), query.point);
      if (d < bestDistance) {
        bestDistance = d;
        bestUnits = u;
      }
    }
  }
  return StandardizeValue(bestUnits, shape.MaxPathUnits(), shape.looped);
}

}  // namespace engine
