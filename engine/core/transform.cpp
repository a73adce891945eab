/*
 * Works out world values from local ones on demand, climbing the parents and keeping each result
 * until its stale bit is set. Setters for world values convert into the parent's space and store
 * only local values, so the local ones remain the single source.
 */
#include "engine/core/transform.h"

#include "engine/core/entity.h"

namespace engine {

Transform* Transform::Parent() const {
  Entity* p = _owner.Parent();
  return p ? &p->transform() : nullptr;
}

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position (5,
// 0, 0), the point (1, 0, 0) goes to (7, 0, 0).
Mat4 Transform::LocalMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation);
  return glm::scale(m, _localScale);
}

void Transform::MarkStale() {
  // A position is worked out from the parent's matrix, so it may be up to date while this
  // transform's own matrix is not: this transform is marked whatever it held.
  const bool descendantsStale = (_stale & kFromParent) == kFromParent;
  _stale = kAllStale;
  // If only the position was up to date, _stale is 23, and 23 & 19 is 19: the walk stops here, yet
  // the position has been marked.
  if (descendantsStale) return;
  for (int i = 0; i < _owner.ChildCount(); ++i) _owner.Child(i)->transform().MarkStale();
}

Mat4 Transform::LocalToWorld() const {
  if (_stale & kWorldStale) {
    const Transform* parent = Parent();
    _world = parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
    _stale &= ~kWorldStale;
  }
  return _world;
}

Mat4 Transform::WorldToLocal() const {
  if (_stale & (kWorldStale | kInverseStale)) {
    _worldInverse = glm::inverse(LocalToWorld());
    _stale &= ~kInverseStale;
  }
  return _worldInverse;
}

Vec3 Transform::Position() const {
  if (_stale & kPositionStale) {
    const Transform* parent = Parent();
    _worldPosition = parent ? parent->TransformPoint(_localPosition) : _localPosition;
    _stale &= ~kPositionStale;
  }
  return _worldPosition;
}

void Transform::SetPosition(const Vec3& world) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quat Transform::Rotation() const {
  if (_stale & kRotationStale) {
    const Transform* parent = Parent();
    _worldRotation = parent ? parent->Rotation() * _localRotation : _localRotation;
    _stale &= ~kRotationStale;
  }
  return _worldRotation;
}

void Transform::SetRotation(const Quat& world) {
  const Transform* parent = Parent();
  // Undoes the parent's rotation, so that parent * local gives the asked world rotation again.
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

Vec3 Transform::LossyScale() const {
  if (_stale & kScaleStale) {
    const Transform* parent = Parent();
    // Multiplied axis by axis, whatever the rotations between: (2, 1, 1) over (3, 1, 1) gives (6,
    // 1, 1).
    _lossyScale = parent ? parent->LossyScale() * _localScale : _localScale;
    _stale &= ~kScaleStale;
  }
  return _lossyScale;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(WorldToLocal() * Vec4(world, 1.0f));
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
  const Vec3 dir = worldTarget - Position();
  // A target at this very position gives no direction, so the rotation is left as it was.
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(QuatLookRotation(dir, up));
}

}  // namespace engine
