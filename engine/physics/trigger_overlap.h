#pragma once
// Box pairs with a trigger on one side only need to know whether they touch: a trigger pushes
// nothing and its callbacks carry no contact points. Bullet's box-box detector clips faces to
// build a full contact manifold; this algorithm answers with a separating-axis test instead and
// leaves one point in the pair's manifold while the boxes overlap (internal to engine/physics).
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>

namespace engine::physics_detail {

// True when two boxes (centre and axes in `a` and `b`, half sizes) overlap or touch.
bool BoxesOverlap(const btTransform& a, const btVector3& halfA, const btTransform& b,
                  const btVector3& halfB);

class TriggerOverlapAlgorithm final : public btActivatingCollisionAlgorithm {
 public:
  TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                          const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b);
  ~TriggerOverlapAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (_manifold) manifolds.push_back(_manifold);
  }

 private:
  btPersistentManifold* _manifold = nullptr;
};

// Box-box pairs: the overlap test when a trigger takes part, Bullet's detector otherwise.
struct BoxPairCreateFunc final : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override;
  btBoxBoxCollisionAlgorithm::CreateFunc solid;
};

}  // namespace engine::physics_detail
