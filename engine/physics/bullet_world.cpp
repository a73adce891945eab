#include "engine/physics/bullet_world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace engine::physics_detail {

bool ChildShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* ca = static_cast<const ColliderRecord*>(a->getUserPointer());
  const auto* cb = static_cast<const ColliderRecord*>(b->getUserPointer());
  if (!ca || !cb) return true;  // a whole compound: its children are tested one by one
  if (ca->body && ca->body == cb->body) return false;
  return ca->layers->Get(ca->layer, cb->layer);
}

btDefaultCollisionConstructionInfo CollisionPoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

BulletWorld::BulletWorld(const LayerMatrix& layers) : filter(layers) {
  gCompoundChildShapePairCallback = &ChildShapesMeet;
  gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // Pairs are found once per step for all moved objects together, cheaper with many movers.
  broadphase.m_deferedcollide = true;
}

}  // namespace engine::physics_detail
