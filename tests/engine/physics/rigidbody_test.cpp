/*
 * Pins down how a Rigidbody answers forces, gravity, teleports, kinematic switches and sleep. The
 * tests change a body or its transform, step, then read speed from the body and position from the
 * transform, so the pose is checked going both ways. Expected numbers rest on the fixture's 0.02 s
 * step, and gravity acts on dynamic boxes only where a test turns it on.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics_test {
namespace {

TEST_F(PhysicsTest, ForcesChangeSpeedByModeAndMass) {
  struct Case {
    const char* name;
    ForceMode mode;
    float push;
    float expectedAtOnce;     // speed right after the call
    float expectedAfterStep;  // speed after one step of 0.02 s
  };
  // A mass other than 1 tells the modes apart: an impulse of 5 gives 5 / 5 = 1, a force of 50
  // gives 50 / 5 * 0.02 = 0.2, and an acceleration of 10 gives 10 * 0.02 = 0.2 whatever the mass.
  constexpr float kMass = 5;
  const Case cases[] = {
      {"velocity change ignores mass", ForceMode::VelocityChange, 3, 3, 3},
      {"impulse divides by mass", ForceMode::Impulse, 5, 1, 1},
      {"force acts over the step", ForceMode::Force, 50, 0, 50 / kMass * 0.02f},
      {"acceleration ignores mass over the step", ForceMode::Acceleration, 10, 0, 10 * 0.02f},
  };
  // Boxes of earlier cases stay in the world and keep drifting along x, so each case gets its own
  // lane in z.
  float z = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entity* e = MakeBox(c.name, {0, 0, z += 5}, {.kind = Kind::Dynamic});
    Rigidbody& body = BodyOf(e);
    body.SetMass(kMass);
    body.SetDrag(0);
    body.AddForce({c.push, 0, 0}, c.mode);
    EXPECT_NEAR(body.Velocity().x, c.expectedAtOnce, 1e-4f);
    Step();
    EXPECT_NEAR(body.Velocity().x, c.expectedAfterStep, 1e-4f);
    // The step updates the speed before it moves the box, so a force already shows in the first
    // step: 0.2 * 0.02 = 0.004.
    EXPECT_NEAR(e->transform().Position().x, c.expectedAfterStep * 0.02f, 1e-4f);
  }
}

TEST_F(PhysicsTest, VelocityChangeOffTheCentreAlsoSpins) {
  Entity* e = MakeBox("box", {0, 0, 0}, {.kind = Kind::Dynamic});
  Rigidbody& body = BodyOf(e);
  body.AddForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::VelocityChange);
  ExpectNear(body.Velocity(), {0, 0, 1});
  EXPECT_LT(body.AngularVelocity().y, -0.1f);  // +x arm, +z push: turns about -y
}

TEST_F(PhysicsTest, KinematicBodiesIgnoreForcesAndGravity) {
  Entity* e = MakeBox("box", {0, 5, 0}, {.kind = Kind::Kinematic});
  Rigidbody& body = BodyOf(e);
  body.SetUseGravity(true);
  body.AddForce({0, 10, 0}, ForceMode::VelocityChange);
  Step(10);
  ExpectNear(e->transform().Position(), {0, 5, 0});
}

TEST_F(PhysicsTest, DynamicBodyFallsAndItsPoseIsWrittenBack) {
  Entity* e = MakeBox("box", {0, 0, 0}, {.kind = Kind::Dynamic});
  BodyOf(e).SetUseGravity(true);
  ExpectNear(Physics::Gravity(), {0, -9.81f, 0});
  Step(50);  // one second
  // Fifty steps add up to 9.81 * 0.02 * 0.02 * (1 + 2 + ... + 50), about 5.0, slightly more than
  // the exact 4.905; the tolerance covers that difference.
  EXPECT_NEAR(e->transform().Position().y, -0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(BodyOf(e).Velocity().y, -9.81f, 1e-3f);
}

TEST_F(PhysicsTest, TeleportingADynamicBodyKeepsItsVelocity) {
  Entity* e = MakeBox("box", {0, 0, 0}, {.kind = Kind::Dynamic});
  Rigidbody& body = BodyOf(e);
  body.SetVelocity({1, 0, 0});
  Step();
  ExpectNear(e->transform().Position(), {0.02f, 0, 0}, 1e-4f);
  e->transform().SetPosition({10, 0, 0});
  Step();
  ExpectNear(e->transform().Position(), {10.02f, 0, 0}, 1e-4f);
  ExpectNear(body.Velocity(), {1, 0, 0}, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  Entity* pusher = MakeBox("pusher", {0, 0, 0}, {.kind = Kind::Kinematic});
  Entity* crate = MakeBox("crate", {1.2f, 0, 0}, {.kind = Kind::Dynamic});
  // The crate's near face starts 0.2 ahead of the pusher's, so the first two moves only close the
  // gap. The pusher's face ends at 1.5, which puts the crate's centre near 2.0; the 1.9 below
  // leaves room for a slight overlap.
  for (int i = 1; i <= 10; ++i) {
    pusher->transform().SetPosition({0.1f * i, 0, 0});
    Step();
  }
  ExpectNear(pusher->transform().Position(), {1, 0, 0});
  EXPECT_NEAR(BodyOf(pusher).Velocity().x, 5, 1e-3f);  // 0.1 per 0.02 s step
  EXPECT_GT(crate->transform().Position().x, 1.9f);    // shoved ahead of the pusher
}

TEST_F(PhysicsTest, KinematicFlagToggles) {
  Entity* e = MakeBox("box", {0, 0, 0}, {.kind = Kind::Dynamic});
  Rigidbody& body = BodyOf(e);
  body.SetUseGravity(true);
  body.SetVelocity({2, 0, 0});
  body.SetIsKinematic(false);  // the current value: nothing happens
  ExpectNear(body.Velocity(), {2, 0, 0});

  body.SetIsKinematic(true);
  Step(5);
  ExpectNear(e->transform().Position(), {0, 0, 0});
  e->transform().SetPosition({1, 0, 0});  // moved as kinematic
  Step();
  EXPECT_NEAR(body.Velocity().x, 50, 1e-2f);

  body.SetIsKinematic(false);  // dynamic again: starts at rest, then falls
  ExpectNear(body.Velocity(), {0, 0, 0});
  EXPECT_FALSE(body.IsSleeping());
  // Five steps of falling give 9.81 * 0.0004 * 15 = 0.059, just past the bound. The unchanged x
  // shows that the speed of 50 from the kinematic move is not carried over.
  Step(5);
  EXPECT_LT(e->transform().Position().y, -0.05f);
  EXPECT_NEAR(e->transform().Position().x, 1, 1e-4f);
}

// The crash: two kinematic cars touching report nothing until one of them turns dynamic.
TEST_F(PhysicsTest, TurningDynamicStartsContactsWithKinematicNeighbours) {
  // Unit boxes with centres 0.9 apart overlap by 0.1 from the start, so the silence of the first
  // step is due to both being kinematic.
  Entity* car = MakeBox("car", {0, 0, 0}, {.kind = Kind::Kinematic});
  MakeBox("traffic", {0.9f, 0, 0}, {.kind = Kind::Kinematic});
  Step();
  EXPECT_TRUE(Take().empty());
  BodyOf(car).SetIsKinematic(false);
  Step();
  EXPECT_EQ(Take(), (Journal{"car:CollisionEnter:traffic", "traffic:CollisionEnter:car"}));
  BodyOf(car).SetIsKinematic(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"car:CollisionExit:traffic", "traffic:CollisionExit:car"}));
}

TEST_F(PhysicsTest, SettingsBeforeTheBodyWakesAreKept) {
  // Built by hand because MakeBox returns a body that is already awake. The push given while
  // inactive must show once the entity wakes, then move the box by 4 * 0.02 = 0.08.
  Entity* e = runtime.CreateEntity("box");
  e->SetActive(false);
  auto* body = e->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetInterpolation(RigidbodyInterpolation::Interpolate);
  body->AddForce({0, 0, 4}, ForceMode::VelocityChange);
  e->AddComponent<BoxCollider>();
  e->SetActive(true);
  ExpectNear(body->Velocity(), {0, 0, 4});
  EXPECT_EQ(body->Interpolation(), RigidbodyInterpolation::Interpolate);
  Step();
  EXPECT_NEAR(e->transform().Position().z, 0.08f, 1e-4f);
}

TEST_F(PhysicsTest, BodyAtRestFallsAsleepAndWakesUp) {
  Entity* e = MakeBox("box", {0, 0, 0}, {.kind = Kind::Dynamic});
  Rigidbody& body = BodyOf(e);
  // 150 steps are 3 s, and with gravity off nothing disturbs the body meanwhile.
  Step(150);  // Bullet puts a still body to sleep after two seconds
  EXPECT_TRUE(body.IsSleeping());
  body.WakeUp();
  EXPECT_FALSE(body.IsSleeping());
  body.Sleep();
  EXPECT_TRUE(body.IsSleeping());
  body.AddForce({1, 0, 0}, ForceMode::VelocityChange);
  EXPECT_FALSE(body.IsSleeping());
}

}  // namespace
}  // namespace engine::physics_test
