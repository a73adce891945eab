#pragma once
// The game's entry to physics queries and settings, on the current runtime's PhysicsWorld.
//
// Queries see the world as of the last physics step, plus colliders and bodies added, removed
// or rebuilt since (those apply at once). SyncTransforms() makes them see transforms moved
// since the last step as well.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_matrix.h"

namespace engine {

class Collider;
class Entity;
class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  Entity* entity = nullptr;        // the collider's body's entity, or its own without a body
  Rigidbody* rigidbody = nullptr;  // null for a static collider
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
};

class Physics {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  // The nearest solid collider on a layer of `mask` along the ray (triggers are never hit).
  // Colliders of `ignore` and of its descendants are passed through (the caster itself).
  static bool Raycast(const Vec3& origin, const Vec3& direction, float length, std::uint32_t mask,
                      RaycastHit& hit, const Entity* ignore = nullptr);
  // Every such collider, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float length,
                                            std::uint32_t mask = kAllLayers,
                                            const Entity* ignore = nullptr);

  static void SetLayerCollision(int a, int b, bool collide);
  static bool GetLayerCollision(int a, int b);
  static Vec3 Gravity();
  static void SetGravity(const Vec3& gravity);
  static void SyncTransforms();
};

}  // namespace engine
