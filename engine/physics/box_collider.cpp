#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::SetCenter(const Vec3& value) {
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
