#pragma once
// Conversions between the engine's glm types and Bullet's, and the stamp that tells whether a
// transform moved (internal to engine/physics).
#include <btBulletDynamicsCommon.h>

#include <cstdint>

#include "engine/core/entity.h"
#include "engine/core/math.h"

namespace engine::physics_detail {

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 ToVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vec3& position, const Quat& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

// Changes whenever the entity's transform or one of its parents' changes, or it is moved under
// another parent: a hash of the chain's identities and versions.
inline std::uint64_t TransformStamp(const Entity& entity) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const Entity* e = &entity; e; e = e->Parent()) {
    hash = (hash ^ reinterpret_cast<std::uintptr_t>(e)) * 1099511628211ull;
    hash = (hash ^ e->transform().Version()) * 1099511628211ull;
  }
  return hash;
}

// Changes when the entity or one of its parents is moved under another parent.
inline std::uint64_t LineageStamp(const Entity& entity) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const Entity* e = &entity; e; e = e->Parent()) {
    hash = (hash ^ reinterpret_cast<std::uintptr_t>(e)) * 1099511628211ull;
  }
  return hash;
}

inline bool NearlyEqual(const Vec3& a, const Vec3& b, float tolerance = 1e-5f) {
  const Vec3 d = glm::abs(a - b);
  return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
}

}  // namespace engine::physics_detail
