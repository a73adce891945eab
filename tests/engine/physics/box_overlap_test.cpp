/*
 * Tests BoxesOverlap in two ways: on hand-placed pairs where a known axis decides the answer, and
 * on random pairs where Bullet's own box-box detector gives the reference. Both pass each box as a
 * transform and half extents, with At building the transforms. The random test also counts its
 * overlaps, so that agreement cannot come from one answer alone.
 */
#include <gtest/gtest.h>

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>

#include <random>

#include "engine/physics/bullet_world.h"
#include "engine/physics/trigger_overlap.h"

namespace engine::physics_detail {
namespace {

btTransform At(const btVector3& origin, const btQuaternion& turn = btQuaternion::getIdentity()) {
  return btTransform(turn, origin);
}

// Half extents of a cube with sides of 1.
const btVector3 kUnitHalf{0.5f, 0.5f, 0.5f};
const btQuaternion kEighthTurnY{btVector3(0, 1, 0), SIMD_PI / 4};

TEST(BoxOverlapTest, SeparatingAxesDecide) {
  const btTransform still = At({0, 0, 0});
  const btTransform edgeUp = At({0, 0, 0}, btQuaternion(btVector3(1, 0, 0), SIMD_PI / 4));
  const btQuaternion edgeDown(btVector3(0, 0, 1), SIMD_PI / 4);
  // Along the diagonal the still cube reaches 0.707 and the turned one 0.5, together 1.207.
  // Centres at (0.9, 0, 0.9) are 1.273 apart and miss, while those at (0.8, 0, 0.8) are 1.131
  // apart and meet. The crossed edges each reach 0.707 along y, so the limit is 1.414, between
  // 1.464 and 1.36. Boxes that just touch count as overlapping.
  const struct Case {
    const char* what;
    btTransform a, b;
    btVector3 halfB;
    bool overlap;
  } cases[] = {
      {"apart along x", still, At({1.2f, 0, 0}), kUnitHalf, false},
      {"faces touching", still, At({1, 0, 0}), kUnitHalf, true},
      {"inside", still, At({0.2f, 0.1f, 0}), {0.1f, 0.1f, 0.1f}, true},
      {"long box through the middle", still, At({0, 0, 0}), {5, 0.1f, 0.1f}, true},
      // Bounds overlap, but a face of the turned box lies beyond the corner of the other.
      {"turned box off a corner", still, At({0.9f, 0, 0.9f}, kEighthTurnY), kUnitHalf, false},
      {"turned box on a corner", still, At({0.8f, 0, 0.8f}, kEighthTurnY), kUnitHalf, true},
      // An edge along x below an edge along z: only their cross product keeps them apart.
      {"crossed edges apart", edgeUp, At({0, 1.464f, 0}, edgeDown), kUnitHalf, false},
      {"crossed edges meeting", edgeUp, At({0, 1.36f, 0}, edgeDown), kUnitHalf, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoxesOverlap(c.a, kUnitHalf, c.b, c.halfB), c.overlap) << c.what;
    // Swapping the boxes must not change the answer.
    EXPECT_EQ(BoxesOverlap(c.b, c.halfB, c.a, kUnitHalf), c.overlap) << c.what;
  }
}

// Whether Bullet's box-box detector finds any contact between two boxes.
struct AnyContact final : btDiscreteCollisionDetectorInterface::Result {
  void setShapeIdentifiersA(int, int) override {}
  void setShapeIdentifiersB(int, int) override {}
  // Depth is ignored: being called at all is what counts as a contact.
  void addContactPoint(const btVector3&, const btVector3&, btScalar) override { found = true; }
  bool found = false;
};

// The overlap test answers as Bullet's detector does, whose contacts made triggers fire before.
TEST(BoxOverlapTest, AgreesWithBulletsBoxBoxDetector) {
  // The fixed seed repeats the generator's sequence on each run, so a failing pair number can be
  // found again.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1, 1);
  std::uniform_real_distribution<float> size(0.1f, 1.5f);
  int overlapping = 0;
  for (int i = 0; i < 3000; ++i) {
    const btVector3 halfA(size(random), size(random), size(random));
    const btVector3 halfB(size(random), size(random), size(random));
    // With w held at 1 the quaternion's length is at least 1, so normalizing never divides by
    // zero.
    const btTransform a =
        At({unit(random), unit(random), unit(random)},
           btQuaternion(unit(random), unit(random), unit(random), 1).normalized());
    // Twice the spread of the first box, so that a good share of the pairs end up apart.
    const btTransform b =
        At({2 * unit(random), 2 * unit(random), 2 * unit(random)},
           btQuaternion(unit(random), unit(random), unit(random), 1).normalized());
    btBoxShape boxA(halfA), boxB(halfB);
    btBoxBoxDetector detector(&boxA, &boxB);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = a;
    input.m_transformB = b;
    AnyContact contact;
    detector.getClosestPoints(input, contact, nullptr);
    // Bullet's detector measures boxes with their margin included, so the overlap test gets the
    // same extents.
    const bool overlap =
        BoxesOverlap(a, boxA.getHalfExtentsWithMargin(), b, boxB.getHalfExtentsWithMargin());
    EXPECT_EQ(overlap, contact.found) << "pair " << i;
    overlapping += overlap ? 1 : 0;
  }
  // Requires over 10% and under 90% of the 3000 pairs to overlap.
  EXPECT_GT(overlapping, 300);  // both answers were met often
  EXPECT_LT(overlapping, 2700);
}

}  // namespace
}  // namespace engine::physics_detail
