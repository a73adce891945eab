/*
 * Checks transforms in an entity tree: conversion between local and world values, the order in
 * which Euler angles apply, reparenting, LookAt, and world values that stay current as anything
 * above them changes. The fixture builds a parent and a child in one runtime; tests pose entities
 * through the setters and compare the readings with results worked out by hand, with a round trip
 * or, in the last test, with products of the local values.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected, const char* what,
                float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Same rotation (q and -q are the same turn).
void ExpectSameRotation(const Quat& a, const Quat& b, const char* what) {
  // For unit quaternions the dot product is the cosine of half the angle between them, so 1 and -1
  // both mean the same turn and abs accepts either.
  EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << what;
}

// Shortest way round the circle between two angles in degrees: for 359 and 1 the difference is
// 358, and 360 - 358 gives 2. Without it, 359.999 read back for 0 would fail.
float AngleGap(float a, float b) {
  const float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

class TransformTest : public ::testing::Test {
 protected:
  // Owns both entities. The order of these members matters: the child's initialiser uses the
  // parent, and both use the runtime.
  Runtime runtime;
  Entity* parent = runtime.CreateEntity("parent");
  Entity* child = runtime.CreateEntity("child", parent);
};

TEST_F(TransformTest, YawOfNinetyTurnsForwardToRight) {
  Transform& t = parent->transform();
  // The components are pitch, yaw and roll in degrees, about X, Y and Z.
  t.SetEulerAngles({0, 90, 0});
  ExpectNear(t.Forward(), {1, 0, 0}, "forward");
  ExpectNear(t.Right(), {0, 0, -1}, "right");
  ExpectNear(t.Up(), {0, 1, 0}, "up");
}

TEST_F(TransformTest, WorldAndLocalUnderARotatedScaledParent) {
  Transform& p = parent->transform();
  Transform& c = child->transform();
  p.SetPosition({1, 2, 3});
  p.SetEulerAngles({0, 90, 0});
  p.SetLocalScale({2, 3, 4});
  c.SetLocalPosition({1, 1, 1});
  // Scale (2, 3, 4), then the yaw sends +X to -Z and +Z to +X, then the offset.
  ExpectNear(c.Position(), {1 + 4, 2 + 3, 3 - 2}, "child world position");

  const Vec3 target{-7, 0.5f, 12};
  c.SetPosition(target);
  ExpectNear(c.Position(), target, "set then read in world");
  ExpectNear(p.InverseTransformPoint(p.TransformPoint({0.3f, -2, 5})), {0.3f, -2, 5},
             "point round trip");
  // SetPosition has to store the target in the parent's space, undoing its offset, turn and scale.
  ExpectNear(c.LocalPosition(), p.InverseTransformPoint(target), "local is the parent-space point");

  c.SetLocalEulerAngles({0, 30, 0});
  // The parent's yaw of 90 and the local 30 add up because both turn about the same axis.
  EXPECT_NEAR(c.EulerAngles().y, 120, 1e-3f);
  const Quat world = QuatFromEulerDegrees({10, 200, -30});
  c.SetRotation(world);
  ExpectSameRotation(c.Rotation(), world, "set then read world rotation");
  // A direction takes the rotation but not the scale: under (2, 3, 4) it keeps length 1.
  ExpectNear(c.TransformDirection({0, 0, 1}), world * kForward, "direction");
  ExpectNear(c.InverseTransformDirection(c.Forward()), kForward, "direction round trip");
  ExpectNear(c.LossyScale(), {2, 3, 4}, "scale");
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPose) {
  parent->transform().SetPosition({5, 0, 0});
  parent->transform().SetEulerAngles({0, 45, 0});
  Entity* other = runtime.CreateEntity("other");
  other->transform().SetPosition({0, 0, -3});
  other->transform().SetEulerAngles({0, -90, 0});
  child->transform().SetLocalPosition({1, 2, 3});
  const Vec3 position = child->transform().Position();
  const Quat rotation = child->transform().Rotation();
  child->SetParent(other);
  ExpectNear(child->transform().Position(), position, "position kept");
  ExpectSameRotation(child->transform().Rotation(), rotation, "rotation kept");
  child->SetParent(nullptr);
  ExpectNear(child->transform().LocalPosition(), position, "a root's local is its world");
}

TEST_F(TransformTest, EulerDegreesRoundTrip) {
  const Vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {350, 10, 200}, {80, 270, 5}, {275, 359, 1}};
  for (const Vec3& e : cases) {
    const Vec3 back = EulerDegreesFromQuat(QuatFromEulerDegrees(e));
    EXPECT_LT(AngleGap(back.x, e.x), 1e-2f) << e.x << " " << e.y << " " << e.z;
    EXPECT_LT(AngleGap(back.y, e.y), 1e-2f) << e.x << " " << e.y << " " << e.z;
    EXPECT_LT(AngleGap(back.z, e.z), 1e-2f) << e.x << " " << e.y << " " << e.z;
    // The gaps above treat 350 and -10 as equal, so the range [0, 360) needs a check of its own.
    EXPECT_TRUE(back.x >= 0 && back.x < 360 && back.y >= 0 && back.y < 360 && back.z >= 0 &&
                back.z < 360);
  }
  // Pitched straight up or down the angles are not unique, but the rotation must be kept.
  for (const Vec3& e : {Vec3{90, 30, 20}, Vec3{270, 100, 45}}) {
    const Quat q = QuatFromEulerDegrees(e);
    ExpectSameRotation(QuatFromEulerDegrees(EulerDegreesFromQuat(q)), q, "gimbal");
  }
}

TEST_F(TransformTest, EulerAnglesApplyRollThenPitchThenYaw) {
  // Pitch 90 points forward down; the yaw after it leaves that, and turns right to -Z.
  const Quat q = QuatFromEulerDegrees({90, 90, 0});
  // Yaw first would send forward to +X, which a pitch about X then leaves alone, so the result
  // tells the two orders apart.
  ExpectNear(q * kForward, {0, -1, 0}, "forward");
  ExpectNear(q * kRight, {0, 0, -1}, "right");
  // Roll 90 turns right to up; pitch and yaw follow.
  ExpectNear(QuatFromEulerDegrees({0, 90, 90}) * kRight, {0, 1, 0}, "rolled right");
}

TEST_F(TransformTest, LookAtFacesTheTargetWithUpKeptUp) {
  parent->transform().SetEulerAngles({0, 90, 0});  // a turned parent must not matter
  Transform& c = child->transform();
  // A world position, against which the targets below are read: {4, 0, 1} lies 3 units along +X,
  // so forward becomes {1, 0, 0}.
  c.SetPosition({1, 0, 1});
  const struct {
    Vec3 target;
    Vec3 forward;
  } cases[] = {
      {{1, 0, 5}, {0, 0, 1}},
      {{4, 0, 1}, {1, 0, 0}},
      {{1, 3, 4}, glm::normalize(Vec3{0, 3, 3})},
      {{1, 9, 1}, {0, 1, 0}},  // straight up: up cannot stay up, but the facing must hold
  };
  for (const auto& k : cases) {
    c.LookAt(k.target);
    ExpectNear(c.Forward(), k.forward, "forward");
    EXPECT_NEAR(glm::dot(c.Up(), c.Forward()), 0, 1e-5f);
    // Skips the vertical case, whose up is horizontal. The 45 degree case has y = 0.707 and is
    // still tested.
    if (std::abs(k.forward.y) < 0.99f) {
      EXPECT_GT(c.Up().y, 0);
      EXPECT_NEAR(c.Right().y, 0, 1e-5f);  // no roll
    }
  }
  const Quat before = c.Rotation();
  c.LookAt(c.Position());  // no direction: left as it was
  ExpectSameRotation(c.Rotation(), before, "look at itself");
}

// The world values a transform keeps must follow every change above it, whether or not they
// were read in between: each is compared, exactly, with the product of the local values.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeAboveThem) {
  Entity* grandchild = runtime.CreateEntity("grandchild", child);
  Entity* other = runtime.CreateEntity("other");
  other->transform().SetPosition({0, 0, -3});
  other->transform().SetEulerAngles({0, -90, 0});
  parent->transform().SetPosition({1, 2, 3});
  child->transform().SetLocalPosition({0, 1, 0});
  child->transform().SetLocalEulerAngles({0, 30, 0});
  grandchild->transform().SetLocalPosition({2, 0, 1});

  // Rebuilds the world values of e from the local values along its ancestors and wants exact
  // equality, so the products must be taken in the order the transform uses: from the root down,
  // left to right. Floating-point products grouped another way could differ in the last bits.
  const auto expectFresh = [](const Entity& e, const char* what) {
    std::vector<const Entity*> chain;
    for (const Entity* a = &e; a; a = a->Parent()) chain.insert(chain.begin(), a);
    Mat4 world = chain.front()->transform().LocalMatrix();
    Quat rotation = chain.front()->transform().LocalRotation();
    Vec3 scale = chain.front()->transform().LocalScale();
    for (std::size_t i = 1; i < chain.size(); ++i) {
      world = world * chain[i]->transform().LocalMatrix();
      rotation = rotation * chain[i]->transform().LocalRotation();
      scale = scale * chain[i]->transform().LocalScale();
    }
    EXPECT_EQ(e.transform().LossyScale(), scale) << what;
    EXPECT_EQ(e.transform().LocalToWorld(), world) << what;
    EXPECT_EQ(e.transform().WorldToLocal(), glm::inverse(world)) << what;
    EXPECT_EQ(e.transform().Rotation(), rotation) << what;
    const Vec3 local = e.transform().LocalPosition();
    // Goes through the parent's kept matrix; for the grandchild that is the child's, which the
    // loop below checks in its own right. A root has no parent space, so its local position is the
    // answer.
    const Vec3 position =
        e.Parent() ? Vec3(e.Parent()->transform().LocalToWorld() * Vec4(local, 1.0f)) : local;
    EXPECT_EQ(e.transform().Position(), position) << what;
  };
  // The changes build on each other: each starts from the poses and the parent that the ones
  // before it left.
  const struct {
    const char* change;
    std::function<void()> apply;
  } cases[] = {
      {"parent moved",
       [&] {
         parent->transform().SetPosition({4, 0, -1});
       }},
      {"parent turned",
       [&] {
         parent->transform().SetEulerAngles({0, 45, 10});
       }},
      {"parent scaled",
       [&] {
         parent->transform().SetLocalScale({2, 1, 3});
       }},
      {"child moved",
       [&] {
         child->transform().SetLocalPosition({1, 1, 1});
       }},
      {"child moved after only its position was read",
       [&] {
         // Reads a single world value between two changes. The second change must still reach the
         // values that were not read as well as the one that was.
         parent->transform().SetPosition({1, 1, 1});
         (void)child->transform().Position();
         child->transform().SetLocalPosition({0, 2, 0});
       }},
      {"child scaled after only the scales were read",
       [&] {
         parent->transform().SetLocalScale({1, 2, 1});
         (void)grandchild->transform().LossyScale();
         child->transform().SetLocalScale({3, 1, 0.5f});
       }},
      {"child under another parent", [&] { child->SetParent(other, false); }},
      {"new parent scaled",
       [&] {
         // By now the child hangs under other, so this must reach it and the grandchild.
         other->transform().SetLocalScale({0.5f, 0.5f, 2});
       }},
      {"new parent moved",
       [&] {
         other->transform().SetPosition({-2, 5, 0});
       }},
      {"child made a root", [&] { child->SetParent(nullptr, false); }},
      {"old parent moved again",
       [&] {
         // The child is a root here, so nothing it reports may follow its old parent.
         parent->transform().SetPosition({9, 9, 9});
       }},
  };
  for (bool readBetween : {true, false}) {
    for (const auto& k : cases) {
      if (readBetween) expectFresh(*grandchild, "before");
      k.apply();
      // The grandchild is read first, so it cannot rely on a read of the child having brought the
      // chain up to date.
      expectFresh(*grandchild, k.change);
      expectFresh(*child, k.change);
    }
    // The cases leave the child a root; back under parent, the second pass walks the same tree.
    // Poses left over from the first pass do not matter, since expectFresh works from the current
    // local values.
    child->SetParent(parent, false);
  }
}

}  // namespace
}  // namespace engine
