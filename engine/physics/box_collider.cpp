/*
 * Registers the box collider, names its template fields and provides setters that report a shape
 * change only when the value differs.
 */
#include "engine/physics/box_collider.h"

#include "engine/assets/component_registry.h"

namespace engine {

static const RegisterComponent<BoxCollider> kBoxColliderRegistration{"BoxCollider"};

void BoxCollider::Describe(FieldList<BoxCollider>& fields) {
  fields.Add("isTrigger", &BoxCollider::isTrigger)
      .Add("center", &BoxCollider::center)
      .Add("size", &BoxCollider::size);
}

void BoxCollider::SetCenter(const Vec3& value) {
  // Setting the same value repeatedly, such as once a frame, causes no rebuild.
  if (center == value) return;
  center = value;
  ShapeChanged();
}

void BoxCollider::SetSize(const Vec3& value) {
  if (size == value) return;
  size = value;
  ShapeChanged();
}

}  // namespace engine
