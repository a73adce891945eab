/*
 * Tests the transform animations by running a real engine runtime and sampling the object after
 * each tick. Each timed test notes startedAt, starts an animation with Done as its callback, and
 * calls Watch to advance time and record the highest point and largest scale. It then compares the
 * completion time, the peaks and the final pose. Watch must run past the expected end, or the
 * callback may not have fired yet.
 */
#include "src/utils/transform_animations.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace vantaro::testing {
namespace {

using engine::Vec3;

class TransformAnimationsTest : public ::testing::Test {
 protected:
  engine::Transform& Make(const char* name, Vec3 position) {
    engine::Entity* e = runtime.CreateEntity(name);
    e->transform().SetPosition(position);
    return e->transform();
  }
  // Ticks for `seconds`, noting the highest point and the largest scale the object reaches.
  void Watch(engine::Transform& t, double seconds) {
    // The small slack keeps rounding in the summed time from causing one extra tick.
    const double until = engine::Time::Seconds() + seconds - 1e-6;
    while (engine::Time::Seconds() < until) {
      runtime.Tick();
      highest = std::max(highest, t.Position().y);
      largestScale = std::max(largestScale, t.LocalScale().x);
    }
  }
  void Done() { completedAt = engine::Time::Seconds() - startedAt; }

  engine::Runtime runtime;
  double startedAt = 0;
  // A negative start value makes the time checks fail if the callback never runs.
  double completedAt = -1;
  float highest = -1e9f;
  float largestScale = 0;
};

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(TransformAnimationsTest, JellyJumpRisesOneUnitAndEndsInPlaceAtScaleOne) {
  engine::Transform& t = Make("Coin", {2, 3, 4});
  t.SetLocalScale(Vec3(2));
  startedAt = engine::Time::Seconds();
  TransformAnimations::ScaleWithJellyJumpBounce(t, [this] { Done(); });
  Watch(t, 1.3);
  EXPECT_NEAR(completedAt, 1.25, 1e-3);
  EXPECT_NEAR(highest, 4, 1e-3f);
  ExpectNear(t.Position(), {2, 3, 4});
  // The object began at scale 2, so the animation ends at scale 1 whatever the scale was before.
  ExpectNear(t.LocalScale(), Vec3(1));
}

TEST_F(TransformAnimationsTest, JumpOntoATargetFacesItsWayPeaksAtOnePointFourAndKeepsTheScale) {
  engine::Transform& t = Make("Car", {0, 1, 0});
  t.SetLocalScale(Vec3(0.5f));
  engine::Transform& target = Make("Slot", {4, 2, -3});
  target.SetEulerAngles({0, 90, 0});
  startedAt = engine::Time::Seconds();
  TransformAnimations::JumpToTargetWithFaceFront(t, target, 0.8f, [this] { Done(); });
  // No tick has run yet, so the turn happens at the call and is not animated.
  ExpectNear(t.Forward(), target.Forward());
  Watch(t, 0.85);
  EXPECT_NEAR(completedAt, 0.8, 1e-3);
  // The peak is 1.4 times the higher end of the jump: here the target at height 2, in the next
  // test the start at height 2, and 2.8 both times.
  EXPECT_NEAR(highest, 2 * 1.4f, 1e-3f);
  ExpectNear(t.Position(), {4, 2, -3});
  ExpectNear(t.LocalScale(), Vec3(0.5f));
}

TEST_F(TransformAnimationsTest, JumpWithScaleDoublesOnTheWayUpAndSetsTheScaleBack) {
  engine::Transform& t = Make("Key", {0, 2, 0});
  startedAt = engine::Time::Seconds();
  TransformAnimations::JumpToTargetWithScale(t, {1, 1, 1}, [this] { Done(); });
  Watch(t, 0.55);
  EXPECT_NEAR(completedAt, 0.5, 1e-3);
  EXPECT_NEAR(highest, 2 * 1.4f, 1e-3f);
  EXPECT_NEAR(largestScale, 2, 1e-3f);
  ExpectNear(t.Position(), {1, 1, 1});
  ExpectNear(t.LocalScale(), Vec3(1));
}

TEST_F(TransformAnimationsTest, JumpsBetweenPointsAtGroundLevelStayOnTheGround) {
  engine::Transform& t = Make("Car", {0, 0, 0});
  engine::Transform& target = Make("Slot", {3, 0, 3});
  TransformAnimations::JumpToTargetWithFaceFront(t, target, 0.5f);
  Watch(t, 0.55);
  // The peak is a multiple of the height, so between points at height 0 it is 0 as well and the
  // object slides along the ground.
  EXPECT_NEAR(highest, 0, 1e-6f);
  TransformAnimations::JumpToTargetWithScale(t, {0, 0, 0});
  Watch(t, 0.55);
  EXPECT_NEAR(highest, 0, 1e-6f);
}

TEST_F(TransformAnimationsTest, ScatterReportsAfterItsBouncesWhileStillGliding) {
  engine::Transform& t = Make("Coin", {0, 1, 0});
  startedAt = engine::Time::Seconds();
  TransformAnimations::ScatterAroundAndDestroy(t, {2, 1, -2}, [this] { Done(); });
  Watch(t, 0.7);
  EXPECT_NEAR(completedAt, 0.7, 1e-3);
  // The landing height is 1, so the peak is 2.5. The wider tolerance allows for a peak that falls
  // between two ticks.
  EXPECT_NEAR(highest, 2.5f, 0.05f);  // 1.5 above the landing point
  // The callback has already come, but the object is still more than 0.1 short of its target in x.
  EXPECT_LT(t.Position().x, 2 - 0.1f);
  Watch(t, 0.35);
  ExpectNear(t.Position(), {2, 1, -2});
}

}  // namespace
}  // namespace vantaro::testing
