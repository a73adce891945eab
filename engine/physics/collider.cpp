/*
 * Enters a collider into the physics world when it is enabled, removes it on disable or
 * destruction, and passes shape changes on while it is inside.
 */
#include "engine/physics/collider.h"

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world_records.h"

namespace engine {

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger == trigger) return;
  isTrigger = trigger;
  ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
  // Inside the world the record decides, and a static collider has no body there.
  if (_record) return _record->body ? _record->body->rigidbody : nullptr;
  return GetComponentInParent<Rigidbody>(true);  // the body it will join
}

void Collider::OnEnable() { runtime().GetService<PhysicsWorld>().AddCollider(*this); }

void Collider::OnDisable() {
  if (_world) _world->RemoveCollider(*this);
}

void Collider::OnDestroyRequested() {
  if (_world) _world->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
  // Without a record there is no shape to rebuild; the change just stays in the fields.
  if (_record) _world->RebuildCollider(*this);
}

}  // namespace engine
