#include "engine/core/transform.h"

#include "engine/core/entity.h"

namespace engine {

Transform* Transform::Parent() const {
  Entity* p = _owner.Parent();
  return p ? &p->transform() : nullptr;
}

Mat4 Transform::LocalMatrix() const {
  Mat4 m = glm::translate(Mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation);
  return glm::scale(m, _localScale);
}

Mat4 Transform::LocalToWorld() const {
  const Transform* parent = Parent();
  return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vec3& world) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quat Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quat& world) {
  const Transform* parent = Parent();
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

Vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent ? parent->LossyScale() * _localScale : _localScale;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(WorldToLocal() * Vec4(world, 1.0f));
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
  const Vec3 dir = worldTarget - Position();
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(QuatLookRotation(dir, up));
}

}  // namespace engine
