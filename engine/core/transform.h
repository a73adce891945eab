#pragma once
// Position, rotation and scale of an entity, local to its parent.
//
// The world matrix, position, rotation and inverse world matrix are kept once computed and worked
// out again only after this transform, a parent's, or the parent itself changed: a change
// marks the transform and its descendants stale. The kept values are computed exactly as the
// uncached ones would be, so caching changes no result.
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Entity;

class Transform {
 public:
  explicit Transform(Entity& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Entity& entity() const { return _owner; }
  Transform* Parent() const;

  const Vec3& LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const Vec3& p) {
    _localPosition = p;
    Touch();
  }
  const Quat& LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const Quat& q) {
    _localRotation = glm::normalize(q);
    Touch();
  }
  const Vec3& LocalScale() const { return _localScale; }
  void SetLocalScale(const Vec3& s) {
    _localScale = s;
    Touch();
  }
  Vec3 LocalEulerAngles() const { return EulerDegreesFromQuat(_localRotation); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEulerDegrees(degrees)); }

  Vec3 Position() const;
  void SetPosition(const Vec3& world);
  Quat Rotation() const;
  void SetRotation(const Quat& world);
  Vec3 EulerAngles() const { return EulerDegreesFromQuat(Rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEulerDegrees(degrees)); }
  Vec3 LossyScale() const;
  void SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
  }

  Mat4 LocalMatrix() const;
  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const {
    return glm::inverse(Rotation()) * world;
  }

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetForward(const Vec3& f) { SetRotation(QuatLookRotation(f, kUp)); }
  void LookAt(const Vec3& worldTarget, const Vec3& up = kUp);
  void Translate(const Vec3& worldDelta) { SetPosition(Position() + worldDelta); }
  void Rotate(const Vec3& eulerDegrees) {  // about local axes
    SetLocalRotation(_localRotation * QuatFromEulerDegrees(eulerDegrees));
  }

  // Bumped by every change to this transform (not its parents); lets observers skip work.
  unsigned Version() const { return _version; }

 private:
  friend class Entity;  // marks a transform stale when it moves under another parent

  enum Stale : std::uint8_t {
    kWorldStale = 1,
    kRotationStale = 2,
    kInverseStale = 4,
    kPositionStale = 8,
    kScaleStale = 16,
    kAllStale = kWorldStale | kRotationStale | kInverseStale | kPositionStale | kScaleStale,
    // A child's matrix, rotation and scale are worked out from its parent's up-to-date ones.
    kFromParent = kWorldStale | kRotationStale | kScaleStale,
  };
  void Touch() {
    ++_version;
    MarkStale();
  }
  // This transform and every descendant. Below a transform whose world matrix, rotation and
  // scale are all stale every descendant is stale already (a child's values are worked out only
  // from an up-to-date parent), so the walk stops there.
  void MarkStale();

  Entity& _owner;
  Vec3 _localPosition{0, 0, 0};
  Quat _localRotation{1, 0, 0, 0};
  Vec3 _localScale{1, 1, 1};
  unsigned _version = 0;
  mutable std::uint8_t _stale = kAllStale;
  mutable Quat _worldRotation{1, 0, 0, 0};
  mutable Vec3 _worldPosition{0, 0, 0};
  mutable Vec3 _lossyScale{1, 1, 1};
  mutable Mat4 _world{1.0f};
  mutable Mat4 _worldInverse{1.0f};
};

}  // namespace engine
