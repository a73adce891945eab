/*
 * Puts a series of rays to one RayTestMemo and to Bullet directly, and requires the same hit,
 * fraction and normal from both. The memo and the collision object live through the whole table,
 * so the order of the rows is part of the test: a row counts as repeated only in relation to what
 * was asked before it.
 */
#include "engine/physics/ray_test_memo.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::physics_detail {
namespace {

// Starts out as a miss, so two callbacks that were never called compare equal.
struct Reported {
  bool hit = false;
  btScalar fraction = 1;
  btVector3 normal{0, 0, 0};
};

struct Nearest final : btCollisionWorld::RayResultCallback {
  // Lowering m_closestHitFraction makes Bullet turn down later results that lie farther away. The
  // flag for a world-space normal is ignored, as both sides are compared in the form they were
  // delivered.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
    got = {true, r.m_hitFraction, r.m_hitNormalLocal};
    m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
  Reported got;
};

btTransform At(const btVector3& origin, const btQuaternion& turn = btQuaternion::getIdentity()) {
  return btTransform(turn, origin);
}

// Whatever was asked before, the memo reports exactly what Bullet reports for the same ray and
// box: moving, turning or resizing the box, or moving the ray, is never answered from memory.
TEST(RayTestMemoTest, RemembersOnlyWhatWouldComeOutTheSame) {
  btBoxShape box(btVector3(0.4f, 0.3f, 0.75f));
  btCollisionObject object;
  object.setCollisionShape(&box);
  RayTestMemo memo;
  const struct Case {
    btVector3 from, to;
    btTransform pose;
    btVector3 halfExtents;
    btScalar alreadyNearest;  // the caller's nearest hit so far
  } cases[] = {
      {{0, 0.3f, 0}, {0, 0.3f, 3}, At({0, 0.3f, 2}), {0.4f, 0.3f, 0.75f}, 1},
      {{0, 0.3f, 0}, {0, 0.3f, 3}, At({0, 0.3f, 2}), {0.4f, 0.3f, 0.75f}, 1},     // again
      {{0, 0.3f, 0}, {0, 0.3f, 3}, At({0, 0.3f, 2.1f}), {0.4f, 0.3f, 0.75f}, 1},  // box moved
      {{0, 0.3f, 0},
       {0, 0.3f, 3},
       At({0, 0.3f, 2.1f}, btQuaternion(btVector3(0, 1, 0), 0.5f)),
       {0.4f, 0.3f, 0.75f},
       1},                                                                             // turned
      {{0, 0.3f, 0}, {0, 0.3f, 3}, At({0, 0.3f, 2.1f}), {0.4f, 0.3f, 0.5f}, 1},        // shorter
      {{0.2f, 0.3f, 0}, {0.2f, 0.3f, 3}, At({0, 0.3f, 2.1f}), {0.4f, 0.3f, 0.5f}, 1},  // ray moved
      {{0.2f, 0.3f, 0},
       {0.2f, 0.3f, 3},
       At({0, 0.3f, 2.1f}),
       {0.4f, 0.3f, 0.5f},
       0.1f},                                                                    // nearer held
      {{3, 0.3f, 0}, {3, 0.3f, 3}, At({0, 0.3f, 2.1f}), {0.4f, 0.3f, 0.5f}, 1},  // a miss
      {{3, 0.3f, 0}, {3, 0.3f, 3}, At({0, 0.3f, 2.1f}), {0.4f, 0.3f, 0.5f}, 1},  // a miss again
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& k = cases[i];
    // Bullet expects these dimensions without the collision margin, so it is subtracted to make
    // the outer half extents those of the row.
    box.setImplicitShapeDimensions(k.halfExtents -
                                   btVector3(box.getMargin(), box.getMargin(), box.getMargin()));
    object.setWorldTransform(k.pose);
    btTransform from = At(k.from), to = At(k.to);
    Nearest direct, remembered;
    // Both callbacks start from the same nearest hit. In the row with 0.1 the box's face is at z
    // 2.1 - 0.5 = 1.6, a fraction of about 0.53 on a ray 3 long, so neither may report it.
    direct.m_closestHitFraction = remembered.m_closestHitFraction = k.alreadyNearest;
    btCollisionWorld::rayTestSingle(from, to, &object, &box, k.pose, direct);
    memo.Test(from, to, object, remembered);
    EXPECT_EQ(remembered.got.hit, direct.got.hit) << "case " << i;
    EXPECT_EQ(remembered.got.fraction, direct.got.fraction) << "case " << i;
    EXPECT_EQ(remembered.got.normal, direct.got.normal) << "case " << i;
  }
  // A memo that never remembered anything would pass every comparison above, so the count is what
  // proves that it does.
  EXPECT_EQ(memo.Remembered(), 3u)
      << "the repeated ray, the ray with a nearer hit held, the repeated miss";
}

}  // namespace
}  // namespace engine::physics_detail
