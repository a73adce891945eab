/*
 * Sets up one Bullet world and supplies the hooks it calls while stepping. The constructor
 * installs the pair rules: `filter` judges whole objects in the broadphase, then ChildShapesMeet
 * judges the children of compounds that got through. During a step, SteppedWorld goes over the
 * awake kinematic bodies and reuses the spin kept in each body's record while its rotations and
 * the step length repeat.
 */
#include "engine/physics/bullet_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace engine::physics_detail {

bool ChildShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* ca = static_cast<const ColliderRecord*>(a->getUserPointer());
  const auto* cb = static_cast<const ColliderRecord*>(b->getUserPointer());
  if (!ca || !cb) return true;  // a whole compound: its children are tested one by one
  // Without the null test, two static colliders, both with no body, would count as one body and
  // skip the layer check.
  if (ca->body && ca->body == cb->body) return false;
  return ca->layers->Get(ca->layer, cb->layer);
}

namespace {

// Exact on purpose: with a tolerance, a very slow turn would pass as unchanged and keep an
// outdated spin.
bool SameBasis(const btMatrix3x3& a, const btMatrix3x3& b) {
  for (int row = 0; row < 3; ++row) {
    const btVector3& x = a[row];
    const btVector3& y = b[row];
    if (x.x() != y.x() || x.y() != y.y() || x.z() != y.z()) return false;
  }
  return true;
}

// Bit for bit what btRigidBody::saveKinematicState does, the turn taken from the last step
// when both rotations are those of then.
void SaveKinematicState(btRigidBody& body, KinematicTurn& turn, btScalar timeStep) {
  const btTransform& from = body.getInterpolationWorldTransform();
  const btTransform& to = body.getWorldTransform();
  if (!turn.known || turn.step != timeStep || !SameBasis(turn.from, from.getBasis()) ||
      !SameBasis(turn.to, to.getBasis())) {
    // `from` refers to the transform that saveKinematicState overwrites, so the rotations are
    // copied before the call and the spin is read after it.
    turn.from = from.getBasis();
    turn.to = to.getBasis();
    turn.step = timeStep;
    body.saveKinematicState(timeStep);
    turn.spin = body.getAngularVelocity();
    turn.known = true;
    return;
  }
  // Moving from x = 2 to x = 2.1 in 0.02 s gives 5 units per second.
  const btVector3 velocity = (to.getOrigin() - from.getOrigin()) / timeStep;
  body.setLinearVelocity(velocity);
  body.setAngularVelocity(turn.spin);
  body.setInterpolationLinearVelocity(velocity);
  body.setInterpolationAngularVelocity(turn.spin);
  // Becomes the next step's `from`, so it must come after the velocity is taken.
  body.setInterpolationWorldTransform(to);
}

}  // namespace

void SteppedWorld::saveKinematicState(btScalar timeStep) {
  if (timeStep == btScalar(0)) return;  // Bullet's does nothing then either
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
    if (!body || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) {
      continue;
    }
    const ObjectInfo* info = InfoOf(body);
    // With a motion state, Bullet's own version fetches the pose first, which the shortcut does
    // not do.
    if (info && info->kind == ObjectKind::Body && !body->getMotionState()) {
      SaveKinematicState(*body, info->body->lastTurn, timeStep);
    } else {
      body->saveKinematicState(timeStep);
    }
  }
}

btDefaultCollisionConstructionInfo CollisionPoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

BulletWorld::BulletWorld(const LayerMatrix& layers) : filter(layers) {
  // Both hooks are shared by all worlds; the matrix is reached through the records, so each world
  // keeps its own layer rules.
  gCompoundChildShapePairCallback = &ChildShapesMeet;
  gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
  world.getPairCache()->setOverlapFilterCallback(&filter);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &boxPairs);
  // Pairs are found once per step for all moved objects together, cheaper with many movers.
  broadphase.m_deferedcollide = true;
}

}  // namespace engine::physics_detail
