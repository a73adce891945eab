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

// A body of two boxes (a compound) driven through a trigger: each box enters, stays while it
// overlaps (the body moving a little each step) and exits on its own.
TEST_F(PhysicsTest, EachBoxOfABodyEntersAndLeavesATriggerOnItsOwn) {
  Entity* car = runtime.CreateEntity("car");
  car->SetActive(false);
  car->AddComponent<Rigidbody>()->SetIsKinematic(true);
  MakeBox("front", {0, 0, 1}, {.size = {1, 1, 1}, .parent = car, .probe = false});
  MakeBox("rear", {0, 0, -1}, {.size = {1, 1, 1}, .parent = car, .probe = false});
  car->transform().SetPosition({0, 0, -5});
  car->SetActive(true);
  MakeBox("zone", {0, 0, 0}, {.trigger = true, .size = {2, 2, 2}});  // z from -1 to 1
  Step();
  ASSERT_TRUE(Take().empty());
  const Journal frontStays{"zone:TriggerStay:front"};
  const struct Move {
    float z;  // of the car; its boxes span z + 0.5 .. z + 1.5 and z - 1.5 .. z - 0.5
    Journal expected;
  } moves[] = {
      {-2.2f, {"zone:TriggerEnter:front"}},
      {-2.1f, frontStays},
      {-1.9f, frontStays},
      // Backing a hair past where it came in: the point kept for the pair since then now lies
      // apart along its normal, the boxes still overlap.
      {-2.22f, frontStays},
      {-1.0f, frontStays},
      {0, {"zone:TriggerEnter:rear", "zone:TriggerStay:front"}},
      {1.0f, {"zone:TriggerExit:front", "zone:TriggerStay:rear"}},
      {3.0f, {"zone:TriggerExit:rear"}},
      {3.1f, {}},
  };
  for (const Move& move : moves) {
    car->transform().SetPosition({0, 0, move.z});
    Step();
    EXPECT_EQ(Take(), move.expected) << "car at z " << move.z;
  }
}

}  // namespace
}  // namespace engine::physics_test
