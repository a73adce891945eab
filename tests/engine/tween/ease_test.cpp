/*
 * Checks the easing curves at their ends, at known points between and by name. Two tests walk the
 * whole enum by casting the numbers from 0 to kEaseCount - 1, so the enum's values must run from
 * zero without gaps. The table test compares single values with results worked out by formula, and
 * trace messages name the curve that fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/ease.h"

namespace engine {
namespace {

TEST(EaseTest, EveryCurveIsExactlyZeroAtTheStartAndOneAtTheEnd) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(EaseName(ease)));
    // The ends are compared exactly, which a bare formula does not always meet: the usual
    // exponential curve 2^(10t - 10) gives about 0.00098 at t = 0. A tween relies on this to land
    // exactly on its end value.
    EXPECT_EQ(Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);  // clamped
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
  }
}

struct Midpoint {
  Ease ease;
  float t;
  float expected;
};

// Values worked out from the textbook formulas, not from our code.
const Midpoint kMidpoints[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.2928932f},      // 1 - cos(pi/4)
    {Ease::OutSine, 0.5f, 0.7071068f},     // sin(pi/4)
    {Ease::InOutSine, 0.25f, 0.1464466f},  // (1 - cos(pi/4)) / 2
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.75f, 0.96875f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},  // 2^-5
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.1339746f},  // 1 - sqrt(3/4)
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InBack, 0.5f, -0.0876975f},  // overshoots below zero
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},  // overshoot 1.70158 * 1.525
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.25f, 0.4726563f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.75f, 0.8828125f},
};

TEST(EaseTest, KnownMidpoints) {
  for (const Midpoint& m : kMidpoints) {
    // All rows share one expectation line, so the trace tells which curve and time failed.
    SCOPED_TRACE(std::string(EaseName(m.ease)) + " at " + std::to_string(m.t));
    // The expected values are rounded to about seven digits, hence a small tolerance. For example,
    // InOutQuad at 0.75 is 1 - 2 * 0.25^2 = 0.875.
    EXPECT_NEAR(Evaluate(m.ease, m.t), m.expected, 2e-6f);
  }
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRefused) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease ease = static_cast<Ease>(i);
    ASSERT_FALSE(EaseName(ease).empty());
    // Two curves with the same name would fail here, since a name can lead back to only one of
    // them.
    EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
  }
  EXPECT_EQ(EaseName(Ease::OutQuad), "OutQuad");
  EXPECT_EQ(EaseName(Ease::InOutElastic), "InOutElastic");
  // Names are case-sensitive, and an unknown one gives an empty optional rather than some default
  // curve.
  EXPECT_FALSE(EaseFromName("outquad").has_value());
  EXPECT_FALSE(EaseFromName("").has_value());
}

}  // namespace
}  // namespace engine
