#pragma once
// The Bullet side of each body and collider, and the rule of who meets whom (internal to
// engine/physics).
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_matrix.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

struct BodyRecord;
struct ColliderRecord;

enum class ObjectKind : std::uint8_t { Body, StaticSolid, Trigger };

// Hangs off every Bullet object's user pointer; read by the pair filter and the queries.
struct ObjectInfo {
  ObjectKind kind = ObjectKind::StaticSolid;
  BodyRecord* body = nullptr;          // the body it moves with; null when static
  ColliderRecord* collider = nullptr;  // the single collider of a standalone object
  std::uint32_t layerBits = 0;         // layers of the colliders it holds
};

// The values a collider's shape was last built from, compared with the live ones each step.
struct BuiltShape {
  Vec3 center{0, 0, 0};
  Vec3 size{0, 0, 0};
  Vec3 scale{0, 0, 0};  // the entity's lossy scale, sign included
  bool trigger = false;
};

struct ColliderRecord {
  Collider* collider = nullptr;
  std::uint32_t id = 0;
  int layer = 0;
  const LayerMatrix* layers = nullptr;
  BodyRecord* body = nullptr;
  BuiltShape built;
  std::unique_ptr<btBoxShape> shape;
  // Static colliders and triggers are Bullet objects of their own; a body's solid colliders
  // are children of its compound shape instead.
  std::unique_ptr<btCollisionObject> object;
  ObjectInfo info;
  int childIndex = -1;
  btTransform localPose = btTransform::getIdentity();  // in the body's frame, as a child
  std::uint64_t stamp = 0;
  std::uint64_t lineage = 0;

  bool IsChild() const { return object == nullptr && childIndex >= 0; }
};

// The turn a kinematic body made in its last step, from one rotation to the other, as Bullet
// worked it out: the same two rotations and step give the same spin again.
struct KinematicTurn {
  btMatrix3x3 from;
  btMatrix3x3 to;
  btScalar step = 0;
  btVector3 spin{0, 0, 0};
  bool known = false;
};

struct BodyRecord {
  Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderRecord*> solids;  // compound child i is solids[i]
  std::vector<ColliderRecord*> triggers;
  ObjectInfo info;
  Vec3 scale{1, 1, 1};
  Vec3 centerOfMass{0, 0, 0};  // in the entity's unscaled frame
  Vec3 velocityBeforeStep{0, 0, 0};
  KinematicTurn lastTurn;
  std::uint64_t stamp = 0;
  bool kinematic = false;
  bool awake = false;      // awake at the end of the last step
  bool singleBox = false;  // its shape is its one collider's box rather than the compound
};

inline const ObjectInfo* InfoOf(const btCollisionObject* object) {
  return object ? static_cast<const ObjectInfo*>(object->getUserPointer()) : nullptr;
}

inline bool IsDynamic(const ObjectInfo& info) {
  return info.kind == ObjectKind::Body && !info.body->kinematic;
}

// Solid pairs report contacts only when one side is dynamic (kinematic and static colliders
// never touch each other); trigger pairs need a body, kinematic or not, on one side. A body
// never meets its own colliders.
inline bool ShouldPair(const ObjectInfo& a, const ObjectInfo& b, const LayerMatrix& layers) {
  if (a.body && a.body == b.body) return false;
  if (!layers.Meet(a.layerBits, b.layerBits)) return false;
  if (a.kind == ObjectKind::Trigger || b.kind == ObjectKind::Trigger) return a.body || b.body;
  return IsDynamic(a) || IsDynamic(b);
}

// The collider behind a contact or ray hit: `childIndex` names the compound child of a body.
inline ColliderRecord* ColliderAt(const ObjectInfo& info, int childIndex) {
  if (info.kind != ObjectKind::Body) return info.collider;
  const auto& solids = info.body->solids;
  if (childIndex >= 0 && childIndex < static_cast<int>(solids.size())) return solids[childIndex];
  return solids.size() == 1 ? solids[0] : nullptr;
}

}  // namespace engine::physics_detail
