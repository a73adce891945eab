/*
 * Puts boxes close enough to overlap, steps the world and compares the messages the entities
 * receive with an exact, ordered list. MakeBox builds the scene, Step advances it and Take hands
 * over the journal, while each entity's probe keeps the details of its latest message. A journal
 * entry reads receiver, message, other side, so one touching pair gives two entries. The checks
 * for stay and exit count on each Take covering just the messages since the Take before it.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics_test {
namespace {

struct PairCase {
  const char* name;
  Kind a;
  // Only side a can be a trigger in this table; b is built as an ordinary collider in every case.
  bool aTrigger;
  Kind b;
  bool reported;
};

// Contacts need a dynamic body on one side; trigger overlaps need any body on one side.
const PairCase kPairCases[] = {
    {"KinematicKinematic", Kind::Kinematic, false, Kind::Kinematic, false},
    {"KinematicDynamic", Kind::Kinematic, false, Kind::Dynamic, true},
    {"DynamicDynamic", Kind::Dynamic, false, Kind::Dynamic, true},
    {"DynamicStatic", Kind::Dynamic, false, Kind::Static, true},
    {"KinematicStatic", Kind::Kinematic, false, Kind::Static, false},
    {"StaticTriggerStatic", Kind::Static, true, Kind::Static, false},
    {"StaticTriggerKinematic", Kind::Static, true, Kind::Kinematic, true},
    {"StaticTriggerDynamic", Kind::Static, true, Kind::Dynamic, true},
    {"KinematicTriggerStatic", Kind::Kinematic, true, Kind::Static, true},
    {"KinematicTriggerKinematic", Kind::Kinematic, true, Kind::Kinematic, true},
};

class ContactRuleTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ContactRuleTest, OverlappingPairReportsOnlyWhenTheRuleAllows) {
  const PairCase& c = GetParam();
  MakeBox("a", {0, 0, 0}, {.kind = c.a, .trigger = c.aTrigger});
  // Boxes one unit wide with centres 0.9 apart overlap by 0.1 along x, so an empty journal comes
  // from the rule and not from a gap.
  MakeBox("b", {0.9f, 0, 0}, {.kind = c.b});
  Step();
  // The trigger flag of a decides the message for both sides: StaticTriggerKinematic expects
  // a:TriggerEnter:b and then b:TriggerEnter:a.
  const std::string what = c.aTrigger ? "TriggerEnter" : "CollisionEnter";
  if (c.reported) {
    EXPECT_EQ(Take(), (Journal{"a:" + what + ":b", "b:" + what + ":a"}));
  } else {
    EXPECT_TRUE(Take().empty());
  }
}

// The case name becomes part of the test's name, so names in the table must be unique and made of
// characters googletest accepts there.
INSTANTIATE_TEST_SUITE_P(Pairs, ContactRuleTest, ::testing::ValuesIn(kPairCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(PhysicsTest, CollisionCarriesTheOtherSideSeenFromEachReceiver) {
  Entity* mover = MakeBox("mover", {0, 0, 0}, {.kind = Kind::Dynamic});
  Entity* wall = MakeBox("wall", {0.9f, 0, 0});
  // Gives the relative velocity a sign to check. The mover is told the wall's velocity minus its
  // own, 0 - 2 = -2 along x, and the wall is told the opposite.
  BodyOf(mover).SetVelocity({2, 0, 0});
  Step();
  ASSERT_EQ(Take(), (Journal{"mover:CollisionEnter:wall", "wall:CollisionEnter:mover"}));

  Probe& moverSees = ProbeOf(mover);
  EXPECT_EQ(moverSees.lastCollider, &BoxOf(wall));
  EXPECT_EQ(moverSees.lastRigidbody, nullptr);
  ASSERT_FALSE(moverSees.lastContacts.empty());
  ExpectNear(moverSees.lastContacts[0].normal, {-1, 0, 0});  // from the wall towards the mover
  // The overlap runs from the wall's face at 0.9 - 0.5 = 0.4 to the mover's face at 0.5. Its
  // middle is 0.45, and the tolerance accepts a point on either face.
  EXPECT_NEAR(moverSees.lastContacts[0].point.x, 0.45f, 0.06f);
  ExpectNear(moverSees.lastRelativeVelocity, {-2, 0, 0});

  Probe& wallSees = ProbeOf(wall);
  EXPECT_EQ(wallSees.lastRigidbody, &BodyOf(mover));
  ASSERT_FALSE(wallSees.lastContacts.empty());
  ExpectNear(wallSees.lastContacts[0].normal, {1, 0, 0});
  ExpectNear(wallSees.lastRelativeVelocity, {2, 0, 0});
}

TEST_F(PhysicsTest, ContactStaysWhileTouchingAndExitsOnceApart) {
  Entity* mover = MakeBox("mover", {0, 0, 0}, {.kind = Kind::Dynamic});
  MakeBox("wall", {0.9f, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"mover:CollisionEnter:wall", "wall:CollisionEnter:mover"}));
  mover->transform().SetPosition({0.95f, 0, 0});  // teleported deeper in: still touching
  Step();
  EXPECT_EQ(Take(), (Journal{"mover:CollisionStay:wall", "wall:CollisionStay:mover"}));
  mover->transform().SetPosition({-5, 0, 0});
  // Speed picked up while being pushed out of the wall would outlast the teleport; with it
  // cleared, the result depends on the new position alone.
  BodyOf(mover).SetVelocity({0, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"mover:CollisionExit:wall", "wall:CollisionExit:mover"}));
  EXPECT_TRUE(ProbeOf(mover).lastContacts.empty());
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTest, LayerMatrixKeepsLayersApartAndLayerChangesApplyAtTheNextStep) {
  Physics::SetLayerCollision(1, 2, false);
  // Asked with the layers swapped, because one call sets the pair in both directions.
  EXPECT_FALSE(Physics::GetLayerCollision(2, 1));
  EXPECT_TRUE(Physics::GetLayerCollision(1, 3));
  // A trigger, so nothing is pushed apart while the layers change.
  Entity* a = MakeBox("a", {0, 0, 0}, {.kind = Kind::Kinematic, .trigger = true, .layer = 1});
  MakeBox("b", {0.9f, 0, 0}, {.kind = Kind::Dynamic, .layer = 2});
  Step();
  EXPECT_TRUE(Take().empty());

  // Layer 3 still meets layer 2, so the pair enters now although neither box has moved.
  a->SetLayer(3);
  Step();
  EXPECT_EQ(Take(), (Journal{"a:TriggerEnter:b", "b:TriggerEnter:a"}));

  a->SetLayer(1);
  Step();
  EXPECT_EQ(Take(), (Journal{"a:TriggerExit:b", "b:TriggerExit:a"}));

  Physics::SetLayerCollision(2, 1, true);
  Step();
  EXPECT_EQ(Take(), (Journal{"a:TriggerEnter:b", "b:TriggerEnter:a"}));
}

// Colliders on children of a body form one compound; the hit child is reported, and both the
// child's entity and the body's entity hear about it.
TEST_F(PhysicsTest, CompoundChildrenReportTheChildThatTouched) {
  Entity* car = runtime.CreateEntity("car");
  // Kept inactive while the body, the probe and both child boxes are added, so that the car joins
  // the world as one finished compound.
  car->SetActive(false);
  car->AddComponent<Rigidbody>()->SetUseGravity(false);
  car->AddComponent<Probe>(&journal);
  Entity* front = MakeBox("front", {0, 0, 1}, {.size = {1, 1, 1}, .parent = car});
  Entity* rear = MakeBox("rear", {0, 0, -1}, {.size = {1, 1, 1}, .parent = car});
  car->SetActive(true);
  // The wall begins at z 1.9 - 0.5 = 1.4 and the front box ends at 1.5, so these two touch, while
  // the rear box ends at -0.5.
  Entity* wall = MakeBox("wall", {0, 0, 1.9f});
  Step();
  EXPECT_EQ(Take(), (Journal{"front:CollisionEnter:wall", "car:CollisionEnter:wall",
                             "wall:CollisionEnter:car"}));
  EXPECT_EQ(ProbeOf(wall).lastCollider, &BoxOf(front));
  EXPECT_EQ(ProbeOf(wall).lastEntity, car);
  EXPECT_EQ(BoxOf(rear).AttachedRigidbody(), &BodyOf(car));

  // A child on a layer that does not meet the wall's is left out of the compound's contacts.
  Physics::SetLayerCollision(4, 0, false);
  front->SetLayer(4);
  Step();
  EXPECT_EQ(Take(), (Journal{"front:CollisionExit:wall", "car:CollisionExit:wall",
                             "wall:CollisionExit:car"}));
}

TEST_F(PhysicsTest, ColliderMovedUnderABodyJoinsItAtTheNextStep) {
  Entity* body = MakeBox("body", {0, 0, 0}, {.kind = Kind::Dynamic});
  Entity* loose = MakeBox("loose", {0, 0, 3});
  loose->SetParent(body);
  Step();
  EXPECT_EQ(BoxOf(loose).AttachedRigidbody(), &BodyOf(body));
  BodyOf(body).SetVelocity({1, 0, 0});
  // Ten steps at speed 1 must cover 0.2, which is 0.02 seconds a step.
  Step(10);
  EXPECT_NEAR(loose->transform().Position().x, 0.2f, 1e-3f);  // carried along
  loose->SetParent(nullptr);
  Step();
  EXPECT_EQ(BoxOf(loose).AttachedRigidbody(), nullptr);
}

TEST_F(PhysicsTest, RemovingTheBodyMakesItsCollidersStatic) {
  Entity* box = MakeBox("box", {0, 0, 0}, {.kind = Kind::Dynamic});
  MakeBox("wall", {0.9f, 0, 0});
  runtime.Destroy(&BodyOf(box));
  // Read before any step: the collider has to let go of the destroyed body at once.
  EXPECT_EQ(BoxOf(box).AttachedRigidbody(), nullptr);
  Step();
  EXPECT_TRUE(Take().empty());  // static against static
  RaycastHit hit;
  // Coming from -5, the ray meets the box's face at -0.5 before the wall, which shows that the
  // collider outlived its body.
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 10, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.entity, box);
  EXPECT_EQ(hit.rigidbody, nullptr);
}

}  // namespace
}  // namespace engine::physics_test
