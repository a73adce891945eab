#include "engine/physics/trigger_overlap.h"

#include <cmath>

#include "engine/physics/world_records.h"

namespace engine::physics_detail {
namespace {

// Near-parallel edges make the cross-product axes degenerate; widening every projection by a
// hair keeps such an axis from separating boxes that touch.
constexpr btScalar kParallelSlack = 1e-6f;

bool InvolvesTrigger(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
  const ObjectInfo* infoA = InfoOf(a->getCollisionObject());
  const ObjectInfo* infoB = InfoOf(b->getCollisionObject());
  return (infoA && infoA->kind == ObjectKind::Trigger) ||
         (infoB && infoB->kind == ObjectKind::Trigger);
}

}  // namespace

bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b,
                  const btVector3& halfB) {
  const btMatrix3x3& ra = a.getBasis();
  const btMatrix3x3& rb = b.getBasis();
  // b's axes and the centre offset in a's frame.
  btScalar r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = ra[0][i] * rb[0][j] + ra[1][i] * rb[1][j] + ra[2][i] * rb[2][j];
      absR[i][j] = std::abs(r[i][j]) + kParallelSlack;
    }
  }
  const btVector3 d = b.getOrigin() - a.getOrigin();
  btScalar t[3];
  for (int i = 0; i < 3; ++i) t[i] = ra[0][i] * d.x() + ra[1][i] * d.y() + ra[2][i] * d.z();

  for (int i = 0; i < 3; ++i) {  // a's faces
    const btScalar rB = halfB[0] * absR[i][0] + halfB[1] * absR[i][1] + halfB[2] * absR[i][2];
    if (std::abs(t[i]) > halfA[i] + rB) return false;
  }
  for (int j = 0; j < 3; ++j) {  // b's faces
    const btScalar rA = halfA[0] * absR[0][j] + halfA[1] * absR[1][j] + halfA[2] * absR[2][j];
    if (std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > rA + halfB[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {  // edge against edge: a's axis i crossed with b's axis j
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar rA = halfA[i1] * absR[i2][j] + halfA[i2] * absR[i1][j];
      const btScalar rB = halfB[j1] * absR[i][j2] + halfB[j2] * absR[i][j1];
      if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > rA + rB) return false;
    }
  }
  return true;
}

TriggerOverlapAlgorithm::TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(info, a, b) {
  // As Bullet's box-box algorithm does, so the world's manifolds come and go in the same order.
  if (m_dispatcher->needsCollision(a->getCollisionObject(), b->getCollisionObject())) {
    _manifold = m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject());
  }
}

TriggerOverlapAlgorithm::~TriggerOverlapAlgorithm() {
  if (_manifold) m_dispatcher->releaseManifold(_manifold);
}

void TriggerOverlapAlgorithm::processCollision(const btCollisionObjectWrapper* a,
                                               const btCollisionObjectWrapper* b,
                                               const btDispatcherInfo&, btManifoldResult* result) {
  if (!_manifold) return;
  const auto* boxA = static_cast<const btBoxShape*>(a->getCollisionShape());
  const auto* boxB = static_cast<const btBoxShape*>(b->getCollisionShape());
  const btTransform& poseA = a->getWorldTransform();
  const btTransform& poseB = b->getWorldTransform();
  if (!BoxesOverlap(poseA, boxA->getHalfExtentsWithMargin(), poseB,
                    boxB->getHalfExtentsWithMargin())) {
    if (_manifold->getNumContacts() > 0) _manifold->clearManifold();
    return;
  }
  // Still overlapping: the point kept from before says so again (a compound's refresh may have
  // moved it apart or dropped it).
  if (_manifold->getNumContacts() == 1) {
    _manifold->getContactPoint(0).setDistance(0);
    return;
  }
  result->setPersistentManifold(_manifold);
  _manifold->clearManifold();
  // One point between the centres marks the pair as touching; where it lies does not matter.
  const btVector3 between = poseA.getOrigin() - poseB.getOrigin();
  const btVector3 normal =
      between.length2() > SIMD_EPSILON ? between.normalized() : btVector3(0, 1, 0);
  result->addContactPoint(normal, (poseA.getOrigin() + poseB.getOrigin()) * 0.5f, 0);
}

btCollisionAlgorithm* BoxPairCreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
    const btCollisionObjectWrapper* b) {
  if (!InvolvesTrigger(a, b)) return solid.CreateCollisionAlgorithm(info, a, b);
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
  return new (memory) TriggerOverlapAlgorithm(info, a, b);
}

}  // namespace engine::physics_detail
