/*
 * Plain vector arithmetic without shared state: a 2D rotation and a ground-plane direction.
 */
#include "src/utils/very_advanced_math.h"

#include <cmath>

namespace vantaro::VeryAdvancedMath {

engine::Vec2 RotateVector2ForDegrees(const engine::Vec2& v, float degrees) {
  // The factor is pi / 180; (1, 0) at 90 degrees gives about (0, 1).
  const float radians = degrees * 0.017453292f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

engine::Vec3 GetXZPlaneDirectionVector(float vertical, float horizontal) {
  return {horizontal, 0.0f, vertical};
}

}  // namespace vantaro::VeryAdvancedMath
