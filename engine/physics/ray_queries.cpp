// Ray casts against the solid colliders of the world.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet_world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ray_test_memo.h"
#include "engine/physics/record_poses.h"

namespace engine {

using physics_detail::ColliderAt;
using physics_detail::ColliderRecord;
using physics_detail::InfoOf;
using physics_detail::ObjectInfo;
using physics_detail::ObjectKind;
using physics_detail::ToBt;
using physics_detail::ToVec3;

namespace {

constexpr float kLongestRay = 1e5f;  // an endless ray stops here

// Collects the hits Bullet reports, skipping triggers, colliders off the mask and the caster.
// For the nearest hit it narrows Bullet's search as it goes.
//
// Bullet's broadphase asks needsCollision of every object the ray's bounds meet and then tests
// the ray against it. The collector does that test itself, there, through the memo, and tells
// Bullet to skip its own: the same test with the same inputs, in the same order.
template <class RawHit>
class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const btVector3& from, const btVector3& to, std::uint32_t mask, const Entity* ignore,
               bool nearestOnly, physics_detail::RayTestMemo& memo, std::vector<RawHit>& hits)
      : _mask(mask), _ignore(ignore), _nearestOnly(nearestOnly), _memo(memo), _hits(hits) {
    // As Bullet's own ray callback makes them.
    _from.setIdentity();
    _from.setOrigin(from);
    _to.setIdentity();
    _to.setOrigin(to);
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const ObjectInfo* info = InfoOf(object);
    if (!info || info->kind == ObjectKind::Trigger || (info->layerBits & _mask) == 0 ||
        IsIgnored(OwnerOf(*info))) {
      return false;
    }
    // Bullet's interface makes this const; the hit goes to this collector all the same.
    _memo.Test(_from, _to, *object, *const_cast<RayCollector*>(this));
    return false;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    const ObjectInfo* info = InfoOf(result.m_collisionObject);
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderRecord* collider = info ? ColliderAt(*info, child) : nullptr;
    if (!collider || (LayerBit(collider->layer) & _mask) == 0 || IsIgnored(*collider)) {
      return m_closestHitFraction;
    }
    const btVector3 normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (_nearestOnly) {  // Bullet reports only hits nearer than the last one kept
      _hits.clear();
      m_closestHitFraction = result.m_hitFraction;
    }
    _hits.push_back({collider, result.m_hitFraction, ToVec3(normal)});
    m_collisionObject = result.m_collisionObject;
    return m_closestHitFraction;
  }

 private:
  bool IsIgnored(const ColliderRecord& collider) const {
    return IsIgnored(collider.collider->entity());
  }
  bool IsIgnored(const Entity& entity) const {
    return _ignore && (&entity == _ignore || entity.IsDescendantOf(_ignore));
  }
  // Every collider of an object sits on this entity or below it: when it is ignored, so is the
  // whole object, and Bullet need not test it at all.
  static const Entity& OwnerOf(const ObjectInfo& info) {
    return info.kind == ObjectKind::Body ? info.body->rigidbody->entity()
                                         : info.collider->collider->entity();
  }

  std::uint32_t _mask;
  const Entity* _ignore;
  bool _nearestOnly;
  physics_detail::RayTestMemo& _memo;
  std::vector<RawHit>& _hits;
  btTransform _from, _to;
};

struct BoundedRay {
  Vec3 origin;
  Vec3 direction;  // unit
  float length;
};

bool MakeRay(const Vec3& origin, const Vec3& direction, float length, BoundedRay& ray) {
  const float magnitude = glm::length(direction);
  if (!(magnitude > 1e-12f) || !(length > 0)) return false;
  ray = {origin, direction / magnitude, std::min(length, kLongestRay)};
  return true;
}

template <class RawHit>
RaycastHit MakeHit(const RawHit& raw, const BoundedRay& ray) {
  RaycastHit hit;
  hit.collider = raw.collider->collider;
  hit.entity = physics_detail::HitEntityOf(*raw.collider);
  hit.rigidbody = physics_detail::RigidbodyOf(*raw.collider);
  hit.distance = raw.fraction * ray.length;
  hit.point = ray.origin + ray.direction * hit.distance;
  const float n = glm::length(raw.normal);
  hit.normal = n > 0 ? raw.normal / n : Vec3{0, 0, 0};
  return hit;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float length,
                           std::uint32_t mask, RaycastHit& hit, const Entity* ignore) {
  BoundedRay ray;
  if (!MakeRay(origin, direction, length, ray)) return false;
  _rawHits.clear();
  const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + ray.direction * ray.length);
  RayCollector<RawHit> collector(from, to, mask, ignore, true, *_rayMemo, _rawHits);
  _bullet->world.rayTest(from, to, collector);
  if (_rawHits.empty()) return false;
  hit = MakeHit(_rawHits.back(), ray);
  return true;
}

int PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float length,
                             std::uint32_t mask, std::vector<RaycastHit>& out,
                             const Entity* ignore) {
  BoundedRay ray;
  if (!MakeRay(origin, direction, length, ray)) return 0;
  _rawHits.clear();
  const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + ray.direction * ray.length);
  RayCollector<RawHit> collector(from, to, mask, ignore, false, *_rayMemo, _rawHits);
  _bullet->world.rayTest(from, to, collector);
  std::sort(_rawHits.begin(), _rawHits.end(), [](const RawHit& a, const RawHit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->id < b.collider->id;
  });
  for (const RawHit& raw : _rawHits) out.push_back(MakeHit(raw, ray));
  return static_cast<int>(_rawHits.size());
}

}  // namespace engine
