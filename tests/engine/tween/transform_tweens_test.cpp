#include <gtest/gtest.h>

#include "engine/core/entity.h"
#include "engine/tween/transform_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTweensTest : public TweenFixture {
 protected:
  TransformTweensTest() {
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale(Vec3(2));
  }
  Entity* parent = runtime.CreateEntity("parent");
  Entity* child = runtime.CreateEntity("child", parent);
  Transform& t = child->transform();
};

TEST_F(TransformTweensTest, MovesInWorldOrLocalSpaceAndAxesComposeIndependently) {
  tweens::Move(t, {12, 4, 0}, 0.5f);
  Frames(4);
  ExpectNear(t.Position(), {12, 4, 0});
  ExpectNear(t.LocalPosition(), {1, 2, 0});  // through the parent's offset and scale

  tweens::LocalMove(t, {0, 0, 3}, 0.5f);
  Frames(4);
  ExpectNear(t.LocalPosition(), {0, 0, 3});

  // Separate tweens on x and on z with a relative rise on y, as a jump is made.
  tweens::MoveX(t, 20, 0.5f).SetEase(Ease::Linear);
  tweens::MoveZ(t, -2, 0.5f).SetEase(Ease::Linear);
  tweens::MoveY(t, 1, 0.25f).SetRelative();
  Frames(2);
  ExpectNear(t.Position(), {15, 1, 2});
  Frames(2);
  ExpectNear(t.Position(), {20, 1, -2});
}

TEST_F(TransformTweensTest, ScalesTheLocalScale) {
  tweens::Scale(t, 3.0f, 0.25f);
  Frames(2);
  ExpectNear(t.LocalScale(), Vec3(3));
  tweens::Scale(t, Vec3(-1, 0, 1), 0.25f).SetRelative();
  Frames(2);
  ExpectNear(t.LocalScale(), {2, 3, 4});
}

TEST_F(TransformTweensTest, RotatesAlongTheShortArc) {
  parent->transform().SetLocalRotation(QuatAngleAxis(90, kUp));
  tweens::Rotate(t, QuatAngleAxis(180, kUp), 0.5f).SetEase(Ease::Linear);
  Frames(2);
  ExpectNear(t.Forward(), glm::normalize(Vec3(1, 0, -1)));  // 135 degrees in the world
  ExpectNear(t.LocalRotation() * kForward, glm::normalize(Vec3(1, 0, 1)));
  tweens::LocalRotate(t, QuatAngleAxis(-90, kRight), 0.25f);
  Frames(4);
  ExpectNear(t.LocalRotation() * kForward, kUp);
}

TEST_F(TransformTweensTest, RotateByTurnsAFullCircleInItsOwnOrItsParentsAxes) {
  // Half of a 360 degree turn about up faces backwards; the end is the start again.
  tweens::RotateBy(t, {0, 360, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
  Frames(4);
  ExpectNear(t.LocalRotation() * kForward, -kForward);
  Frames(4);
  ExpectNear(t.LocalRotation() * kForward, kForward);
  manager.KillAll(child);

  // Tilted back so that its forward axis points up: a quarter turn about its own up axis
  // swings the forward axis to the left; about the parent's up axis it spins about the
  // forward axis, which stays up.
  struct Case {
    tweens::RotateSpace space;
    Vec3 forward;
    Vec3 up;
  };
  const Case cases[] = {
      {tweens::RotateSpace::Self, -kRight, -kForward},
      {tweens::RotateSpace::Parent, kUp, kRight},
  };
  for (const Case& c : cases) {
    t.SetLocalRotation(QuatAngleAxis(-90, kRight));
    tweens::RotateBy(t, {0, -90, 0}, 0.25f, c.space);
    Frames(2);
    ExpectNear(t.LocalRotation() * kForward, c.forward);
    ExpectNear(t.LocalRotation() * kUp, c.up);
  }
}

TEST_F(TransformTweensTest, TweensDieWithTheirEntity) {
  Tween move = tweens::Move(t, {0, 5, 0}, 1.0f).OnComplete(Note("done"));
  Tween spin = tweens::RotateBy(t, {0, 360, 0}, 1.0f).SetLoops(-1);
  Frames(2);
  runtime.Destroy(parent);
  Frames(10);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(spin.IsActive());
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(manager.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
