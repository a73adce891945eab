#pragma once
// A 2D affine map (linear part as two columns plus a translation): how a widget's local space
// lands in its canvas, scale and z rotation included.
#include <cmath>

#include "engine/core/math.h"

namespace engine {

struct Affine2 {
  Vec2 axisX{1, 0};
  Vec2 axisY{0, 1};
  Vec2 origin{0, 0};

  static Affine2 Translation(Vec2 t) { return {{1, 0}, {0, 1}, t}; }

  Vec2 Apply(Vec2 p) const { return axisX * p.x + axisY * p.y + origin; }
  Vec2 ApplyVector(Vec2 v) const { return axisX * v.x + axisY * v.y; }
  float Determinant() const { return axisX.x * axisY.y - axisY.x * axisX.y; }

  // False for a degenerate map (a widget scaled to zero): nothing can be inside it.
  bool TryInverseApply(Vec2 p, Vec2& local) const {
    const float det = Determinant();
    if (std::abs(det) < 1e-12f) return false;
    const Vec2 d = p - origin;
    local = {(d.x * axisY.y - d.y * axisY.x) / det, (axisX.x * d.y - axisX.y * d.x) / det};
    return true;
  }
  bool TryInverseApplyVector(Vec2 v, Vec2& local) const {
    Affine2 linear = *this;
    linear.origin = {0, 0};
    return linear.TryInverseApply(v, local);
  }

  // this ∘ inner: apply inner first.
  Affine2 operator*(const Affine2& inner) const {
    return {ApplyVector(inner.axisX), ApplyVector(inner.axisY), Apply(inner.origin)};
  }
};

}  // namespace engine
