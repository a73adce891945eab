/*
 * Gives physics tests a small world to build in and a text record to check. MakeBox assembles an
 * entity, Step advances the runtime, and Take hands over the lines written since the last Take.
 * Probes added by MakeBox write to one shared journal, so the order of its lines is the order of
 * callbacks across entities.
 */
#pragma once
// A runtime stepping physics once per frame, boxes made the way templates make them (fields
// set before the entity wakes), and a probe that writes down every physics callback.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_test {

enum class Kind { Static, Kinematic, Dynamic };

using Journal = std::vector<std::string>;

// Writes "<own entity>:<callback>:<other entity>" and keeps the last collision it got.
class Probe : public Component {
 public:
  explicit Probe(Journal* journal) : _journal(journal) {}

  void OnCollisionEnter(const Collision& c) override { Keep("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { Keep("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { Keep("CollisionExit", c); }
  void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other.entity()); }
  void OnTriggerStay(Collider& other) override { Note("TriggerStay", other.entity()); }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", other.entity()); }

  // Filled by collision callbacks only, and null until the first one; trigger callbacks leave them
  // alone. The pointers are not owned.
  Collider* lastCollider = nullptr;
  Entity* lastEntity = nullptr;
  Rigidbody* lastRigidbody = nullptr;
  std::vector<ContactPoint> lastContacts;
  Vec3 lastRelativeVelocity{0, 0, 0};

 private:
  void Keep(const char* what, const Collision& c) {
    lastCollider = c.collider;
    lastEntity = c.entity;
    lastRigidbody = c.rigidbody;
    lastContacts.assign(c.contacts.begin(), c.contacts.end());
    lastRelativeVelocity = c.relativeVelocity;
    Note(what, *c.entity);
  }
  void Note(const char* what, const Entity& other) {
    _journal->push_back(entity().Name() + ":" + what + ":" + other.Name());
  }
  Journal* _journal;
};

// Runs `react` on the first Enter callback (contact or trigger) it receives.
class Reaction : public Component {
 public:
  explicit Reaction(std::function<void(Entity& self, Entity& other)> react)
      : _react(std::move(react)) {}
  void OnCollisionEnter(const Collision& c) override { Fire(*c.entity); }
  void OnTriggerEnter(Collider& other) override { Fire(other.entity()); }

 private:
  void Fire(Entity& other) {
    if (!_react) return;
    // Emptied before the call, so the reaction runs at most once even if it sets off another Enter
    // here. Running from a local keeps the callable alive should it remove this component; the
    // explicit null is needed because a moved-from std::function has no specified state.
    auto react = std::move(_react);
    _react = nullptr;
    react(entity(), other);
  }
  std::function<void(Entity&, Entity&)> _react;
};

// The defaults give a solid static unit box on layer 0. Tests name the fields in designated
// initializers, which must follow the declaration order.
struct BoxSetup {
  Kind kind = Kind::Static;
  bool trigger = false;
  Vec3 size{1, 1, 1};
  int layer = 0;
  Entity* parent = nullptr;
  bool probe = true;
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { runtime.time().targetFrameRate = 50; }  // one fixed step per frame

  Journal journal;  // outlives the runtime
  Runtime runtime;

  PhysicsWorld& World() { return runtime.GetService<PhysicsWorld>(); }
  void Step(int steps = 1) { runtime.RunFrames(steps); }
  Journal Take() {
    // The member stays in place, since probes hold its address; only its contents move out, and
    // clear() then guarantees it is empty.
    Journal taken = std::move(journal);
    journal.clear();
    return taken;
  }

  // A box with a probe; bodies have gravity off unless a test turns it on.
  Entity* MakeBox(const std::string& name, const Vec3& position, const BoxSetup& setup = {}) {
    Entity* e = runtime.CreateEntity(name, setup.parent);
    // Inactive until every field below is set, so that the components wake with these values and
    // not their defaults.
    e->SetActive(false);
    e->transform().SetPosition(position);
    e->SetLayer(setup.layer);
    // A static box gets no Rigidbody; made as the child of a box with one, its collider belongs to
    // the parent's body.
    if (setup.kind != Kind::Static) {
      auto* body = e->AddComponent<Rigidbody>();
      body->SetIsKinematic(setup.kind == Kind::Kinematic);
      body->SetUseGravity(false);
    }
    auto* box = e->AddComponent<BoxCollider>();
    box->size = setup.size;
    box->isTrigger = setup.trigger;
    if (setup.probe) e->AddComponent<Probe>(&journal);
    e->SetActive(true);
    return e;
  }

  // These dereference without a check: BodyOf needs a Kinematic or Dynamic box, ProbeOf one made
  // with the probe left on.
  static Rigidbody& BodyOf(Entity* e) { return *e->GetComponent<Rigidbody>(); }
  static BoxCollider& BoxOf(Entity* e) { return *e->GetComponent<BoxCollider>(); }
  static Probe& ProbeOf(Entity* e) { return *e->GetComponent<Probe>(); }
};

inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::physics_test
