/*
 * Checks that components may destroy, deactivate or alter colliders, or ask for another step,
 * while the physics step is delivering contacts. Each test places boxes, steps the world and
 * compares the journal written by the probes with the exact list of events expected. Order
 * matters: Take is called after a step to collect its events, and in the parameterized test the
 * reacting component is added before the probe.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics_test {
namespace {

// What "a" does on contact, and the events the journal must hold after the first and the second
// step. Reactions that take a collider out of the world expect no exit, while those that only end
// the contact expect one on both sides.
struct ReactionCase {
  const char* name;
  std::function<void(Runtime&, Entity& self, Entity& other)> react;
  Journal firstStep;
  Journal secondStep;
};

// "a" reacts to its first contact with "b" before a probe on "a" hears of it; the probes on "a"
// and "b" hear only if both colliders are still in the world after the reaction.
const ReactionCase kReactions[] = {
    {"DestroyOther", [](Runtime& r, Entity&, Entity& other) { r.Destroy(&other); }, {}, {}},
    {"DeactivateOther", [](Runtime&, Entity&, Entity& other) { other.SetActive(false); }, {}, {}},
    {"DestroySelf", [](Runtime& r, Entity& self, Entity&) { r.Destroy(&self); }, {}, {}},
    {"RemoveOtherCollider",
     [](Runtime& r, Entity&, Entity& other) { r.Destroy(other.GetComponent<BoxCollider>()); },
     {},
     {}},
    {"UnloadScene", [](Runtime& r, Entity&, Entity&) { r.UnloadScene(r.ActiveScene()); }, {}, {}},
    {"SelfTurnsKinematic",
     [](Runtime&, Entity& self, Entity&) { self.GetComponent<Rigidbody>()->SetIsKinematic(true); },
     {"a:CollisionEnter:b", "b:CollisionEnter:a"},
     {"a:CollisionExit:b", "b:CollisionExit:a"}},
    {"SelfShrinks",
     [](Runtime&, Entity& self, Entity&) {
       self.GetComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
     },
     {"a:CollisionEnter:b", "b:CollisionEnter:a"},
     {"a:CollisionExit:b", "b:CollisionExit:a"}},
};

class CallbackSafetyTest : public PhysicsTest,
                           public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(CallbackSafetyTest, ReactionInsideACallbackIsSafe) {
  const ReactionCase& c = GetParam();
  // Made without a probe, because one added here would come before the Reaction and hear of the
  // contact first.
  Entity* a = MakeBox("a", {0, 0, 0}, {.kind = Kind::Dynamic, .probe = false});
  MakeBox("b", {0.9f, 0, 0});
  a->AddComponent<Reaction>(
      [this, &c](Entity& self, Entity& other) { c.react(runtime, self, other); });
  a->AddComponent<Probe>(&journal);
  Step();
  EXPECT_EQ(Take(), c.firstStep);
  // The second step shows whether the contact ended with an exit or was dropped silently.
  Step();
  EXPECT_EQ(Take(), c.secondStep);
}

// GoogleTest builds test names from these strings, so each must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Reactions, CallbackSafetyTest, ::testing::ValuesIn(kReactions),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Deactivation ends an overlap silently; coming back starts a new one.
TEST_F(PhysicsTest, ReactivatedEntityEntersAgainWithoutAnExitInBetween) {
  MakeBox("zone", {0, 0, 0}, {.trigger = true, .size = {4, 4, 4}});
  Entity* car = MakeBox("car", {0, 0, 0}, {.kind = Kind::Kinematic});
  Step();
  EXPECT_EQ(Take(), (Journal{"zone:TriggerEnter:car", "car:TriggerEnter:zone"}));
  // The step after this must be silent for the zone as well, although its overlap has ended.
  car->SetActive(false);
  Step();
  EXPECT_TRUE(Take().empty());
  car->SetActive(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"zone:TriggerEnter:car", "car:TriggerEnter:zone"}));
}

TEST_F(PhysicsTest, StepFromInsideACallbackIsRefused) {
  Entity* a = MakeBox("a", {0, 0, 0}, {.kind = Kind::Dynamic});
  MakeBox("b", {0.9f, 0, 0});
  // Runs while the outer step is still handing out events; the journal must hold just the one pair
  // of enters from that outer step.
  a->AddComponent<Reaction>([this](Entity&, Entity&) { World().Step(0.02f); });
  Step();
  EXPECT_EQ(Take(), (Journal{"a:CollisionEnter:b", "b:CollisionEnter:a"}));
}

}  // namespace
}  // namespace engine::physics_test
