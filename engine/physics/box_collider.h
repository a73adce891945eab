#pragma once
// A box collider: `center` and `size` in the entity's space, scaled by the entity's scale
// (its magnitude: a mirrored entity gets the same box).
#include "engine/physics/collider.h"

namespace engine {

template <class T>
class FieldList;

class BoxCollider final : public Collider {
 public:
  // Templates write "isTrigger", "center" and "size".
  static void Describe(FieldList<BoxCollider>& fields);

  // Designer fields, readable on any instance. A direct write is picked up at the next physics
  // step; the setters rebuild the shape at once.
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};

  const Vec3& Center() const { return center; }
  void SetCenter(const Vec3& value);
  const Vec3& Size() const { return size; }
  void SetSize(const Vec3& value);

  ColliderBox LocalBox() const override { return {center, size}; }
};

}  // namespace engine
