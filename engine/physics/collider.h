#pragma once
// Base of the shapes that take part in physics while enabled on an active entity.
//
// A collider belongs to the nearest Rigidbody on its entity or above it; several colliders
// under one body form one compound that moves as one. A collider with no body above it is
// static. A trigger pushes nothing: it reports overlaps through OnTriggerEnter/Stay/Exit.
// Disabling, deactivating or destroying a collider takes it out of the world at once; its
// overlaps end silently (no Exit callback).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct ColliderRecord;
}

// A box in the collider's own space, before its entity's scale.
struct ColliderBox {
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};
  bool operator==(const ColliderBox&) const = default;
};

class Collider : public Component {
 public:
  // Designer field. A direct write is picked up at the next physics step; SetIsTrigger applies
  // at once.
  bool isTrigger = false;

  bool IsTrigger() const { return isTrigger; }
  void SetIsTrigger(bool trigger);

  // The body this collider moves with; null when static.
  Rigidbody* AttachedRigidbody() const;
  // True while it takes part in physics.
  bool InWorld() const { return _record != nullptr; }

  virtual ColliderBox LocalBox() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroyRequested() override;
  // Subclasses call this after changing their shape through a setter.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  PhysicsWorld* _world = nullptr;
  physics_detail::ColliderRecord* _record = nullptr;
  std::uint32_t _id = 0;  // serial of its current stay in the world; 0 when outside
};

}  // namespace engine
