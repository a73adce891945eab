#pragma once
// Where each Bullet object sits, read from the entities' transforms, and whom a hit collider
// stands for (internal to engine/physics).
#include "engine/core/entity.h"
#include "engine/physics/bullet_bridge.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_records.h"

namespace engine::physics_detail {

// A body's Bullet frame: its entity's position and rotation, moved to the centre of mass.
inline btTransform BodyPose(const BodyRecord& body) {
  const Transform& t = body.rigidbody->entity().transform();
  btTransform pose = ToBt(t.Position(), t.Rotation());
  pose.setOrigin(pose * ToBt(body.centerOfMass));
  return pose;
}

// A static collider or trigger: its box centre in the world, turned with its entity.
inline btTransform StandalonePose(const ColliderRecord& collider) {
  const Transform& t = collider.collider->entity().transform();
  return ToBt(t.TransformPoint(collider.built.center), t.Rotation());
}

// A solid collider of a body, in the body's frame with its origin at `centerOfMass`.
inline btTransform PoseInBody(const ColliderRecord& collider, const BodyRecord& body,
                              const Vec3& centerOfMass) {
  const Entity& own = collider.collider->entity();
  const Entity& bodyEntity = body.rigidbody->entity();
  if (&own == &bodyEntity) {
    return btTransform(btQuaternion::getIdentity(),
                       ToBt(collider.built.center * collider.built.scale - centerOfMass));
  }
  const Quat inverse = glm::inverse(bodyEntity.transform().Rotation());
  const Vec3 worldCenter = own.transform().TransformPoint(collider.built.center);
  return ToBt(inverse * (worldCenter - bodyEntity.transform().Position()) - centerOfMass,
              inverse * own.transform().Rotation());
}

// What a hit on a collider hits as a whole: its body's entity, or its own without a body.
inline Entity* HitEntityOf(const ColliderRecord& collider) {
  return collider.body ? &collider.body->rigidbody->entity() : &collider.collider->entity();
}
inline Rigidbody* RigidbodyOf(const ColliderRecord& collider) {
  return collider.body ? collider.body->rigidbody : nullptr;
}

}  // namespace engine::physics_detail
