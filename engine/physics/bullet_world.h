#pragma once
// The Bullet objects behind one PhysicsWorld, and the filters that apply the pair rule of
// world_records.h to Bullet's broadphase and to the children of compound shapes (internal to
// engine/physics).
#include <btBulletDynamicsCommon.h>

#include "engine/physics/layer_matrix.h"
#include "engine/physics/trigger_overlap.h"
#include "engine/physics/world_records.h"

namespace engine::physics_detail {

// Decides which objects Bullet pairs up when their bounds meet.
class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const LayerMatrix& layers) : _layers(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const ObjectInfo* a = InfoOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const ObjectInfo* b = InfoOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    return a && b && ShouldPair(*a, *b, _layers);
  }

 private:
  const LayerMatrix& _layers;
};

// A body's compound holds colliders of several layers; this keeps apart the children whose
// layers do not collide. Bullet offers only a global hook, so everything is read from the
// shapes' user pointers.
bool ChildShapesMeet(const btCollisionShape* a, const btCollisionShape* b);

// Bullet's default pools hold 4096 contact manifolds and collision algorithms, about 4 MB
// written through when the world is made. A level has far fewer touching candidates at once;
// beyond the pools Bullet allocates from the heap.
btDefaultCollisionConstructionInfo CollisionPoolSizes();

// Bullet's world, with the kinematic bodies' velocities found more cheaply: a kinematic body
// that keeps its rotation step after step (a car on a straight, a box on a rail) gets the same
// turn as last time, without working it out again from the two rotations.
class SteppedWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void saveKinematicState(btScalar timeStep) override;
};

struct BulletWorld {
  explicit BulletWorld(const LayerMatrix& layers);

  PairFilter filter;
  BoxPairCreateFunc boxPairs;
  btDefaultCollisionConfiguration configuration{CollisionPoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace engine::physics_detail
