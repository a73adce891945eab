/*
 * Samples a route once into ground centres and directions, so that footprints can later be placed
 * without evaluating the path again. A spline or a straight line fills the same list of points,
 * and one pair of half sizes serves them all. BoxAt turns a distance into a position in that list
 * and blends the two neighbouring points.
 */
#include "src/game/autoplay/exit_route.h"

#include <algorithm>
#include <cmath>

#include "engine/path/spline_path.h"

namespace vantaro::autoplay {

ExitRoute::ExitRoute(const engine::SplinePath& path, float fromDistance, float halfWidth,
                     float halfLength, float centerAhead)
    : _start(fromDistance), _halfWidth(halfWidth), _halfLength(halfLength) {
  const float end = path.PathLength();
  // Rounding up covers the remainder and the 1 adds the starting point: 0.25 units give 4 points,
  // the last held at the path's end. A start beyond the end still gets one point.
  const int count =
      std::max(1, static_cast<int>(std::ceil((end - fromDistance) / kSampleSpacing)) + 1);
  _points.reserve(count);
  for (int i = 0; i < count; ++i) {
    const float d = std::min(fromDistance + kSampleSpacing * static_cast<float>(i), end);
    const engine::Vec2 forward = GroundDirection(path.EvaluateTangent(d));
    _points.push_back({Ground(path.EvaluatePosition(d)) + forward * centerAhead, forward});
  }
}

ExitRoute ExitRoute::Straight(engine::Vec2 from, engine::Vec2 direction, float length,
                              float halfWidth, float halfLength) {
  // The start stays 0, so distances count from `from`. The direction must not be zero, since it is
  // normalised.
  ExitRoute route;
  route._halfWidth = halfWidth;
  route._halfLength = halfLength;
  const engine::Vec2 forward = glm::normalize(direction);
  const int count = static_cast<int>(std::ceil(length / kSampleSpacing)) + 1;
  for (int i = 0; i < count; ++i) {
    route._points.push_back({from + forward * (kSampleSpacing * static_cast<float>(i)), forward});
  }
  return route;
}

GroundBox ExitRoute::BoxAt(float distance) const {
  if (_points.empty()) return {};
  // With a start of 2, distance 2.25 gives 2.5: halfway between points 2 and 3.
  const float at = std::clamp((distance - _start) / kSampleSpacing, 0.0f,
                              static_cast<float>(_points.size() - 1));
  const auto i = static_cast<std::size_t>(at);
  const std::size_t j = std::min(i + 1, _points.size() - 1);
  const float t = at - static_cast<float>(i);
  const engine::Vec2 center = glm::mix(_points[i].center, _points[j].center, t);
  engine::Vec2 forward = glm::mix(_points[i].forward, _points[j].forward, t);
  const float length = glm::length(forward);
  // Opposite directions can blend to nearly nothing, which cannot be normalised, so the earlier
  // point's direction stands in.
  forward = length < 1e-6f ? _points[i].forward : forward / length;
  return {center, forward, _halfWidth, _halfLength};
}

}  // namespace vantaro::autoplay
