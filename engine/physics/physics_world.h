#pragma once
// The physics of one runtime: a Bullet world stepped once in every fixed step, after the
// components' FixedUpdate (it hooks Phase::FixedStep). Each step:
//   1. picks up what game code changed since the last step: moved transforms (a kinematic body
//      travels to its new pose during the step, a dynamic one is teleported and keeps its
//      velocity), collider fields written directly, entity layers;
//   2. steps Bullet once by the fixed delta time;
//   3. writes the poses of awake dynamic bodies back to their transforms;
//   4. collects the touching collider pairs and delivers the callbacks, Exit first, then Enter,
//      then Stay, to both sides.
//
// Callbacks go to the enabled components of the collider's entity and, when the collider sits
// on a child of its body's entity, of the body's entity too. Colliders that leave the world
// (disabled, deactivated, destroyed) drop their pairs at once and get no Exit; every delivery
// first checks that both colliders are still in the world, so a callback may destroy or
// deactivate anything, change kinematic flags or resize colliders.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics.h"

namespace engine {

class Collider;
class Rigidbody;
namespace physics_detail {
struct BodyRecord;
struct BulletWorld;
struct ColliderRecord;
class RayTestMemo;
}  // namespace physics_detail

class PhysicsWorld final : public Service {
 public:
  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld() override;

  Vec3 Gravity() const { return _gravity; }
  void SetGravity(const Vec3& gravity);
  void SetLayerCollision(int a, int b, bool collide);
  bool GetLayerCollision(int a, int b) const;

  bool Raycast(const Vec3& origin, const Vec3& direction, float length, std::uint32_t mask,
               RaycastHit& hit, const Entity* ignore = nullptr);
  // Appends every hit to `out`, nearest first; returns how many.
  int RaycastAll(const Vec3& origin, const Vec3& direction, float length, std::uint32_t mask,
                 std::vector<RaycastHit>& out, const Entity* ignore = nullptr);

  // Picks up moved transforms and changed collider fields now, so queries see them.
  void SyncTransforms();
  // One step; the fixed-step hook runs it with the fixed delta time.
  void Step(float seconds);

  int BodyCount() const { return static_cast<int>(_bodies.size()); }
  int ColliderCount() const { return static_cast<int>(_colliders.size()); }
  std::size_t TouchingPairCount() const { return _tracker.TouchingCount(); }

 private:
  friend class Collider;
  friend class Rigidbody;
  using BodyRecord = physics_detail::BodyRecord;
  using ColliderRecord = physics_detail::ColliderRecord;

  // Entry points of the components.
  void AddBody(Rigidbody& rigidbody);
  void RemoveBody(Rigidbody& rigidbody);
  void ApplyKinematic(Rigidbody& rigidbody);
  void ApplyBodySettings(Rigidbody& rigidbody);  // mass, gravity, drag
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void RebuildCollider(Collider& collider);

  // Structure.
  BodyRecord* FindOwner(const Collider& collider) const;
  void AdoptColliders(BodyRecord& body);
  void Place(ColliderRecord& collider);
  void Unplace(ColliderRecord& collider);
  void Unregister(ColliderRecord& collider);
  void BuildShape(ColliderRecord& collider, const Vec3& scale);
  void RebuildCompound(BodyRecord& body);
  void ConfigureBody(BodyRecord& body);
  void AddToWorld(BodyRecord& body);
  void RemoveFromWorld(BodyRecord& body);
  void AddToWorld(ColliderRecord& collider);
  void RemoveFromWorld(ColliderRecord& collider);
  void RefreshLayer(ColliderRecord& collider);
  void RefreshFilters();

  // Stepping.
  void PickUpChanges();
  void SyncBody(BodyRecord& body);
  void SyncCollider(ColliderRecord& collider);
  void WriteBackPoses();
  void GatherTouchingPairs();
  void DeliverEvents();
  void DeliverSide(const physics_detail::TouchEvent& event, bool toB);
  bool StillInWorld(std::uint32_t colliderId) const;

  Runtime& _runtime;
  SubscriptionId _fixedStepHook = 0;
  LayerMatrix _layers;  // before _bullet, whose pair filter reads it
  std::unique_ptr<physics_detail::BulletWorld> _bullet;
  Vec3 _gravity{0, -9.81f, 0};
  std::vector<std::unique_ptr<BodyRecord>> _bodies;
  std::vector<std::unique_ptr<ColliderRecord>> _colliders;
  std::uint32_t _nextColliderId = 1;
  physics_detail::ContactTracker _tracker;
  std::vector<physics_detail::TouchEvent> _events;
  bool _delivering = false;
  // Reused between steps.
  std::vector<Collider*> _scratchColliders;
  std::vector<ColliderRecord*> _scratchRecords;
  struct Listening {
    Component* component;
    std::size_t index;  // its place on the entity when delivery began
  };
  std::vector<Listening> _scratchListeners;
  std::vector<std::uint32_t> _leftDuringDelivery;  // serials of colliders gone since it began
  std::vector<ContactPoint> _flippedContacts;
  struct RawHit {
    ColliderRecord* collider;
    float fraction;
    Vec3 normal;
  };
  std::vector<RawHit> _rawHits;
  std::unique_ptr<physics_detail::RayTestMemo> _rayMemo;
};

}  // namespace engine
