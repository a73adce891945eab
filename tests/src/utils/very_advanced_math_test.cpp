/*
 * Checks a 2D rotation in degrees and the placing of two axis values on the XZ plane.
 */
#include "src/utils/very_advanced_math.h"

#include <gtest/gtest.h>

namespace vantaro {
namespace {

TEST(VeryAdvancedMathTest, RotateVector2ForDegreesTurnsCounterClockwise) {
  const struct {
    engine::Vec2 v;
    float degrees;
    engine::Vec2 expected;
  } cases[] = {
      {{1, 0}, 90, {0, 1}},   {{0, 1}, 90, {-1, 0}},         {{1, 0}, -90, {0, -1}},
      {{2, 0}, 180, {-2, 0}}, {{1, 1}, 45, {0, 1.4142135f}}, {{3, 4}, 360, {3, 4}},
  };
  // Compared with a tolerance, since sines and cosines in floating point rarely land on exact
  // values.
  for (const auto& c : cases) {
    const engine::Vec2 r = VeryAdvancedMath::RotateVector2ForDegrees(c.v, c.degrees);
    EXPECT_NEAR(r.x, c.expected.x, 1e-5f) << c.degrees;
    EXPECT_NEAR(r.y, c.expected.y, 1e-5f) << c.degrees;
  }
}

// The first argument ends up on z and the second on x, with y at 0.
TEST(VeryAdvancedMathTest, XZPlaneDirectionPutsVerticalOnZ) {
  EXPECT_EQ(VeryAdvancedMath::GetXZPlaneDirectionVector(2, -3), engine::Vec3(-3, 0, 2));
}

}  // namespace
}  // namespace vantaro
