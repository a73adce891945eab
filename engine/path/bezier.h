#pragma once
// One cubic Bezier segment: from p0 towards c0, arriving at p1 from c1.
#include "engine/core/math.h"

namespace engine {

struct BezierSegment {
  Vec3 p0, c0, c1, p1;

  Vec3 Point(float t) const {
    const float s = 1 - t;
    return (s * s * s) * p0 + (3 * s * s * t) * c0 + (3 * s * t * t) * c1 + (t * t * t) * p1;
  }

  // dPoint/dt; zero where a handle sits on its end point.
  Vec3 Derivative(float t) const {
    const float s = 1 - t;
    return (3 * s * s) * (c0 - p0) + (6 * s * t) * (c1 - c0) + (3 * t * t) * (p1 - c1);
  }

  // Unit direction of travel at t. Where the derivative vanishes (a handle of zero length) the
  // derivative just before and after still says which way the curve goes; it is built from
  // differences of control points, so it keeps its precision where positions would cancel.
  Vec3 Direction(float t) const {
    constexpr float kTiny = 1e-12f;
    constexpr float kDelta = 1e-3f;
    Vec3 d = Derivative(t);
    if (glm::dot(d, d) < kTiny) {
      d = Derivative(t - kDelta < 0 ? 0 : t - kDelta) + Derivative(t + kDelta > 1 ? 1 : t + kDelta);
    }
    if (glm::dot(d, d) < kTiny) d = p1 - p0;
    if (glm::dot(d, d) < kTiny) return kForward;
    return glm::normalize(d);
  }
};

}  // namespace engine
