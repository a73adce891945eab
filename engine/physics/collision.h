#pragma once
// What a contact callback receives. Seen from the receiver: `collider`, `entity` and
// `rigidbody` are the other side's, normals point from the other side towards the receiver,
// and `relativeVelocity` is the other side's velocity minus the receiver's, as they were
// before the step that brought them together.
#include <cstddef>
#include <span>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Entity;
class Rigidbody;

struct ContactPoint {
  Vec3 point{0, 0, 0};   // world position
  Vec3 normal{0, 1, 0};  // unit, from the other collider towards the receiver
  float separation = 0;  // negative while the shapes overlap
};

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Entity* entity = nullptr;        // its body's entity, or its own entity when it has no body
  Rigidbody* rigidbody = nullptr;  // the other body; null for a static collider
  // Valid during the callback only; empty on Exit, and may be empty on Enter or Stay.
  std::span<const ContactPoint> contacts;
  Vec3 relativeVelocity{0, 0, 0};

  std::size_t ContactCount() const { return contacts.size(); }
  const ContactPoint& GetContact(std::size_t index) const { return contacts[index]; }
};

}  // namespace engine
