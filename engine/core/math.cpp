/*
 * Converts between quaternions, Euler angles and directions, and steps values towards a target.
 * Degrees are turned into radians at the edges, and near-zero or degenerate inputs take a branch
 * of their own so that no division or normalise meets a zero length.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {

Quat QuatAngleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

Quat QuatFromEulerDegrees(const Vec3& d) {
  return QuatAngleAxis(d.y, kUp) * QuatAngleAxis(d.x, kRight) * QuatAngleAxis(d.z, kForward);
}

Vec3 EulerDegreesFromQuat(const Quat& q) {
  // Inverse of Y * X * Z; angles normalised to [0, 360).
  const Mat4 m = glm::mat4_cast(q);
  // In Y * X * Z the third column is (cosX sinY, -sinX, cosX cosY), which yields X here and Y
  // below.
  const float sinX = -m[2][1];
  float x, y, z;
  if (std::abs(sinX) < 0.99999f) {
    x = std::asin(sinX);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // At X = ±90 the Y and Z turns share one axis, so Z is fixed at 0 and Y takes the whole turn.
    x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float r) {
    float deg = std::fmod(r * kRadToDeg, 360.0f);
    if (deg < 0) deg += 360.0f;
    // Rounding can leave a zero angle just under a full turn; 359.9996 becomes 0, while -90 has
    // become 270.
    if (deg >= 359.9995f) deg = 0;
    return deg;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

Quat QuatLookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::length(forward) < 1e-6f) return Quat{1, 0, 0, 0};
  const Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  // When `up` is parallel to `forward` the cross product vanishes, so another axis stands in:
  // looking along +Y gives right = -X.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.z) < 0.9f ? kForward : kRight, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 basis(r, u, f);  // columns: where X, Y and Z go
  return glm::normalize(glm::quat_cast(basis));
}

float Angle(const Vec3& a, const Vec3& b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-9f || lb < 1e-9f) return 0;
  float c = glm::dot(a, b) / (la * lb);
  // Rounding can push the cosine just past 1, where acos returns NaN.
  c = c < -1 ? -1 : (c > 1 ? 1 : c);
  return std::acos(c) * kRadToDeg;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  const Vec3 d = target - current;
  const float len = glm::length(d);
  if (len <= maxDelta || len < 1e-9f) return target;
  return current + d / len * maxDelta;
}

}  // namespace engine
