// A road's item ride: every item moves at the road's one speed and spins, and leaves at the
// despawner or the end of the road; the boxes it tests touches with.
#include "src/game/collectables/road_item_ride.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "src/game/collectables/collectable_collector_behaviour.h"
#include "src/game/collectables/collectable_items.h"
#include "src/game/collectables/pickup_box.h"
#include "tests/src/game/game_scene.h"

namespace vantaro::testing {
namespace {

class RoadItemRideTest : public GameScene {
 protected:
  RoadItemRideTest() {
    ride = runtime.CreateEntity("Road")->AddComponent<RoadItemRide>();
    ride->Follow(path, nullptr, RoadItemRide::UpdateMethod::PhysicsStep);
    ride->speed = 4;
  }
  CollectableCoinBehaviour* Carry(float distance) {
    auto* coin = runtime.CreateEntity("Coin")->AddComponent<CollectableCoinBehaviour>();
    ride->Carry(*coin, distance);
    return coin;
  }
  engine::SplinePath* path = MakePath("RoadPath", {0, 0, 0}, {20, 0, 0});
  RoadItemRide* ride = nullptr;
};

TEST_F(RoadItemRideTest, ItemsRideAtTheRoadsOneSpeedAndSpin) {
  CollectableCoinBehaviour* near = Carry(2);
  CollectableCoinBehaviour* far = Carry(6);
  EXPECT_NEAR(near->transform().Position().x, 2, 1e-4) << "shown where it was put at once";
  Seconds(0.5);
  EXPECT_NEAR(near->transform().Position().x, 4, 1e-3);
  EXPECT_NEAR(far->transform().Position().x, 8, 1e-3);
  EXPECT_NEAR(near->Velocity().x, 4, 1e-3);
  EXPECT_NEAR(engine::Angle(near->transform().Forward(), engine::kForward), 90, 0.5)
      << "a quarter turn in half a second";
  ride->speed = 2;
  Seconds(0.5);
  EXPECT_NEAR(near->transform().Position().x, 5, 1e-3);
  EXPECT_NEAR(far->transform().Position().x, 9, 1e-3);
  EXPECT_EQ(ride->ItemCount(), 2);
}

TEST_F(RoadItemRideTest, ItemsLeaveAtTheDespawnerOrTheEndOfTheRoad) {
  CollectableCoinBehaviour* toTheEnd = Carry(18);
  engine::Ref<engine::Entity> gone(&toTheEnd->entity());
  Seconds(1);
  EXPECT_FALSE(gone) << "past the end of an open road";

  engine::Entity* despawner = runtime.CreateEntity("Despawner");
  despawner->transform().SetPosition({12, 0, 0});
  auto* zone = despawner->AddComponent<engine::BoxCollider>();
  zone->SetIsTrigger(true);
  zone->SetSize({1, 2, 1});
  ride->Follow(path, zone, RoadItemRide::UpdateMethod::PhysicsStep);
  engine::Ref<engine::Entity> atTheDespawner(&Carry(9)->entity());
  Seconds(0.4);
  EXPECT_TRUE(atTheDespawner) << "its box has not reached the despawner's";
  Seconds(0.4);
  EXPECT_FALSE(atTheDespawner);
  EXPECT_EQ(ride->ItemCount(), 0);

  // A despawner that moves (its parent here) is met where it is now.
  engine::Entity* mount = runtime.CreateEntity("Mount");
  despawner->SetParent(mount);
  engine::Ref<engine::Entity> pastTheOldPlace(&Carry(9)->entity());
  Seconds(0.1);
  mount->transform().SetPosition({4, 0, 0});  // the despawner now at 16
  Seconds(0.7);
  EXPECT_TRUE(pastTheOldPlace) << "not where the despawner was";
  Seconds(1);
  EXPECT_FALSE(pastTheOldPlace) << "where it is";
}

TEST_F(RoadItemRideTest, AnItemThatLeftIsKeptAndCarriedAgainAsANewOneOfItsKind) {
  int coinKind = 0, keyKind = 0;
  auto* coin = runtime.CreateEntity("Coin")->AddComponent<CollectableCoinBehaviour>();
  ride->MadeSpareable(&coin->entity(), &coinKind);
  ride->Carry(*coin, 1);
  ASSERT_TRUE(coin->OnCollected());
  Frames(1);
  EXPECT_FALSE(coin->entity().ActiveInHierarchy()) << "kept out of sight";
  EXPECT_EQ(ride->ItemCount(), 0);
  EXPECT_EQ(ride->TakeSpare(&keyKind), nullptr) << "only of its own kind";
  ASSERT_EQ(ride->TakeSpare(&coinKind), &coin->entity());
  EXPECT_EQ(ride->SpareCount(), 0);
  EXPECT_TRUE(coin->entity().ActiveInHierarchy());
  EXPECT_FALSE(coin->IsCollected()) << "a new coin, to be collected once more";
  ride->Carry(*coin, 3);
  Seconds(0.5);
  EXPECT_NEAR(coin->transform().Position().x, 5, 1e-3) << "it rides once, from its new place";
  EXPECT_EQ(ride->ItemCount(), 1);
}

// A road turned a quarter about up carries a long item in its own space past a car at its
// side: step by step, the item is collected exactly when its own box (from its transform)
// touches the car's, however it has spun, and never before.
TEST_F(RoadItemRideTest, OnATurnedRoadAnItemIsCollectedExactlyWhenItsOwnBoxTouchesTheCar) {
  path->transform().SetRotation(engine::QuatAngleAxis(90, engine::kUp));  // runs towards -z
  ride->Resample();
  engine::Entity* car = runtime.CreateEntity("Car");
  car->transform().SetPosition({1.6f, 0, -6});
  car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  car->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.6f, 1.5f});
  auto* collector = car->AddComponent<CollectableCollectorBehaviour>();
  auto* coin =
      runtime.CreateEntity("Coin", &path->entity())->AddComponent<CollectableCoinBehaviour>();
  coin->pickupSize = {3, 1, 0.2f};  // reaches the car only while turned along the road's side
  ride->MadeSpareable(&coin->entity(), nullptr);  // kept where it was collected
  ride->Carry(*coin, 0);
  Frames(1);
  int steps = 0;
  for (; steps < 150 && !coin->IsCollected(); ++steps) {
    Frames(1);
    const bool touches = collector->Box()->Overlaps(coin->Box());
    ASSERT_EQ(coin->IsCollected(), touches) << "at step " << steps;
  }
  EXPECT_TRUE(coin->IsCollected()) << "the item swept into the car on its way past";
  EXPECT_GT(steps, 10) << "not at once: it came from the road's start";
}

struct BoxCase {
  const char* name;
  engine::Vec3 offset;
  float turnDegrees;  // the second box about world up
  bool overlaps;
};

class PickupBoxTest : public ::testing::TestWithParam<BoxCase> {};

// Two unit cubes, the second moved and turned.
TEST_P(PickupBoxTest, BoxesOverlapWhereTheyShareAPoint) {
  const BoxCase& c = GetParam();
  const PickupBox first = PickupBox::At({0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  const PickupBox second = PickupBox::At(
      c.offset, engine::QuatAngleAxis(c.turnDegrees, engine::kUp), {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  EXPECT_EQ(first.Overlaps(second), c.overlaps);
  EXPECT_EQ(second.Overlaps(first), c.overlaps);
  // The cheap test before it never refuses a box that overlaps.
  if (c.overlaps) {
    EXPECT_TRUE(first.MayTouchSphere(second.center, second.BoundingRadius()));
  }
}

TEST(PickupBoxSphereTest, ASphereIsRefusedOnlyBeyondItsReachOfTheBox) {
  const PickupBox box =
      PickupBox::At({0, 0, 0}, engine::QuatAngleAxis(30, engine::kUp), {0, 0, 0}, {0.5f, 0.5f, 1});
  const engine::Vec3 side = box.axes[0];
  EXPECT_TRUE(box.MayTouchSphere(side * 1.0f, 0.5f)) << "touching the side face";
  EXPECT_FALSE(box.MayTouchSphere(side * 1.1f, 0.5f));
  EXPECT_TRUE(box.MayTouchSphere(box.axes[2] * 1.4f, 0.5f)) << "past the end, within reach";
  // Beyond a corner the distance is to the corner, not to either face.
  const engine::Vec3 corner = box.axes[0] * 0.5f + box.axes[2];
  const engine::Vec3 out = glm::normalize(box.axes[0] + box.axes[2]);
  EXPECT_TRUE(box.MayTouchSphere(corner + out * 0.49f, 0.5f));
  EXPECT_FALSE(box.MayTouchSphere(corner + out * 0.6f, 0.5f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PickupBoxTest,
    ::testing::Values(BoxCase{"Inside", {0.2f, 0, 0}, 0, true},
                      BoxCase{"FacesTouch", {1, 0, 0}, 0, true},
                      BoxCase{"Apart", {1.05f, 0, 0}, 0, false},
                      BoxCase{"AboveIsApart", {0, 1.1f, 0}, 0, false},
                      // Turned by 45 degrees its corner reaches 0.707 from its center.
                      BoxCase{"TurnedCornerReaches", {1.15f, 0, 0}, 45, true},
                      BoxCase{"TurnedCornerFallsShort", {1.25f, 0, 0}, 45, false},
                      BoxCase{"DiagonalGapBetweenTurnedBoxes", {0.9f, 0, 0.9f}, 45, false}),
    [](const auto& boxCase) { return std::string(boxCase.param.name); });

}  // namespace
}  // namespace vantaro::testing
