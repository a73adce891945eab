#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics_test {
namespace {

TEST_F(PhysicsTest, TriggerEntersStaysAndExitsAcrossSteps) {
  Entity* zone = MakeBox("zone", {0, 0, 0}, {.trigger = true, .size = {2, 2, 2}});
  Journal silent;
  zone->AddComponent<Probe>(&silent)->SetEnabled(false);
  Entity* car = MakeBox("car", {-5, 0, 0}, {.kind = Kind::Kinematic});
  Step();
  EXPECT_TRUE(Take().empty());

  car->transform().SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"zone:TriggerEnter:car", "car:TriggerEnter:zone"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"zone:TriggerStay:car", "car:TriggerStay:zone"}));
  car->transform().SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"zone:TriggerExit:car", "car:TriggerExit:zone"}));
  Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(silent.empty());  // a disabled component hears nothing
}

TEST_F(PhysicsTest, ExitsComeBeforeEntersInOneStep) {
  MakeBox("west", {-3, 0, 0}, {.trigger = true, .size = {2, 2, 2}});
  MakeBox("east", {3, 0, 0}, {.trigger = true, .size = {2, 2, 2}});
  Entity* car = MakeBox("car", {-3, 0, 0}, {.kind = Kind::Kinematic});
  Step();
  Take();
  car->transform().SetPosition({3, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"west:TriggerExit:car", "car:TriggerExit:west",
                             "east:TriggerEnter:car", "car:TriggerEnter:east"}));
}

// Squashing a collider while it is inside a trigger (and restoring it) is a change of shape,
// not a leaving: the overlap goes on.
TEST_F(PhysicsTest, ResizingInsideATriggerKeepsTheOverlap) {
  MakeBox("zone", {0, 0, 0}, {.trigger = true, .size = {4, 4, 4}});
  Entity* car = MakeBox("car", {0, 0, 0}, {.kind = Kind::Kinematic});
  Step();
  Take();
  BoxOf(car).SetSize({1, 1, 0.1f});
  Step();
  EXPECT_EQ(Take(), (Journal{"zone:TriggerStay:car", "car:TriggerStay:zone"}));
  BoxOf(car).size = {1, 1, 1};  // a direct write, picked up at the step
  Step();
  EXPECT_EQ(Take(), (Journal{"zone:TriggerStay:car", "car:TriggerStay:zone"}));
}

TEST_F(PhysicsTest, TriggerOnABodyFollowsIt) {
  Entity* car = MakeBox("car", {-5, 0, 0}, {.kind = Kind::Kinematic});
  Entity* sensor = MakeBox("sensor", {-5, 0, 2}, {.trigger = true, .parent = car});
  MakeBox("post", {0, 0, 2});  // static, in front of where the car goes
  Step();
  EXPECT_TRUE(Take().empty());
  car->transform().SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"sensor:TriggerEnter:post", "car:TriggerEnter:post",
                             "post:TriggerEnter:sensor"}));
  EXPECT_EQ(BoxOf(sensor).AttachedRigidbody(), &BodyOf(car));
}

}  // namespace
}  // namespace engine::physics_test
