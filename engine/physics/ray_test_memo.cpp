#include "engine/physics/ray_test_memo.h"

#include <cstring>

namespace engine::physics_detail {
namespace {

// Records the single hit Bullet reports for one object, whatever the caller already holds.
struct OneObjectRecorder final : btCollisionWorld::RayResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override {
    hit = true;
    fraction = result.m_hitFraction;
    normal = result.m_hitNormalLocal;  // Bullet's convex test reports it in world space
    return m_closestHitFraction;
  }
  bool hit = false;
  btScalar fraction = 1;
  btVector3 normal{0, 0, 0};
};

void Put(float*& at, const btVector3& v) {
  *at++ = v.x();
  *at++ = v.y();
  *at++ = v.z();
}

}  // namespace

bool RayTestMemo::Key::operator==(const Key& other) const {
  return std::memcmp(values, other.values, sizeof(values)) == 0;
}

void RayTestMemo::Test(const btTransform& from, const btTransform& to,
                       const btCollisionObject& object,
                       btCollisionWorld::RayResultCallback& callback) {
  const btCollisionShape* shape = object.getCollisionShape();
  auto* mutableObject = const_cast<btCollisionObject*>(&object);
  // Remembered only where the key holds every input: a box, unturned rays, Bullet's default
  // caster. Anything else is simply tested.
  const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
  if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE || callback.m_flags != 0 ||
      !(from.getBasis() == unturned) || !(to.getBasis() == unturned)) {
    btCollisionWorld::rayTestSingle(from, to, mutableObject, shape, object.getWorldTransform(),
                                    callback);
    return;
  }
  const auto* box = static_cast<const btBoxShape*>(shape);
  const btTransform& pose = object.getWorldTransform();
  Key key;
  float* at = key.values;
  Put(at, from.getOrigin());
  Put(at, to.getOrigin());
  for (int row = 0; row < 3; ++row) Put(at, pose.getBasis()[row]);
  Put(at, pose.getOrigin());
  Put(at, box->getHalfExtentsWithoutMargin());
  *at++ = box->getMargin();

  std::uint64_t hash = 14695981039346656037ull;
  for (float v : key.values) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof(bits));
    hash = (hash ^ bits) * 1099511628211ull;
  }
  Answer& slot = _answers[(hash ^ (hash >> 29)) % kSlots];
  ++_answered;
  if (slot.valid && slot.key == key) {
    ++_remembered;
  } else {
    OneObjectRecorder recorder;
    btCollisionWorld::rayTestSingle(from, to, mutableObject, shape, pose, recorder);
    slot = {true, recorder.hit, recorder.fraction, recorder.normal, key};
  }
  // Bullet hands on only a hit nearer than the nearest the caller holds.
  if (slot.hit && slot.fraction < callback.m_closestHitFraction) {
    btCollisionWorld::LocalRayResult result(&object, nullptr, slot.normal, slot.fraction);
    callback.addSingleResult(result, /*normalInWorldSpace=*/true);
  }
}

}  // namespace engine::physics_detail
