#pragma once
// Small builders shared by the path tests.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/path/spline_path.h"

namespace engine::path_test {

inline constexpr float kPi = 3.14159265f;
// Handle length, as a fraction of the radius, of the cubic closest to a quarter circle.
inline constexpr float kQuarterCircleHandle = 0.5522847f;

// A straight line along +Z whose handles sit on the end points, so the parameter speed is far
// from constant: only a real arc-length table places distances right on it.
inline std::vector<PathWaypoint> StraightWithFlatHandles(float length) {
  return {{{0, 0, 0}, {0, 0, 0}, 0}, {{0, 0, length}, {0, 0, 0}, 0}};
}

// A quarter circle of the given radius about the origin, in the XZ plane, from +X to +Z.
inline std::vector<PathWaypoint> QuarterCircle(float radius) {
  const float h = kQuarterCircleHandle * radius;
  return {{{radius, 0, 0}, {0, 0, h}, 0}, {{0, 0, radius}, {-h, 0, 0}, 0}};
}

// A closed circle from four quarters, counter-clockwise seen from above, starting at +X.
inline std::vector<PathWaypoint> Circle(float radius) {
  const float h = kQuarterCircleHandle * radius;
  return {{{radius, 0, 0}, {0, 0, h}, 0},
          {{0, 0, radius}, {-h, 0, 0}, 0},
          {{-radius, 0, 0}, {0, 0, -h}, 0},
          {{0, 0, -radius}, {h, 0, 0}, 0}};
}

// Corners of a square with sharp turns (no handles): every segment, the closing one
// included, is straight.
inline std::vector<PathWaypoint> Square(float side) {
  return {
      {{0, 0, 0}, {}, 0}, {{side, 0, 0}, {}, 0}, {{side, 0, side}, {}, 0}, {{0, 0, side}, {}, 0}};
}

class PathTest : public ::testing::Test {
 protected:
  Runtime runtime;

  SplinePath* MakePath(std::vector<PathWaypoint> waypoints, bool looped = false,
                       Entity* parent = nullptr) {
    Entity* e = runtime.CreateEntity("path", parent);
    return e->AddComponent<SplinePath>(std::move(waypoints), looped);
  }
};

inline ::testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance) {
  const float d = glm::distance(actual, expected);
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is " << d << " from ("
         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace engine::path_test
