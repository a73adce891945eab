/*
 * Checks traffic cars made from the shipped template: riding the road, being knocked away, joining
 * from the lot, ramming others, and leaving through a despawner. A car rides kinematic on its
 * dolly cart until a crash switches the cart off and gives the body to physics. A car merged from
 * the lot is in between: the cart still drives it while physics can move it. The road starts at x
 * -20 and runs along +x, so a position p on it lies at x = p - 20.
 */
#include "src/game/cars/traffic_car_behaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/entity.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "src/game/cars/car_despawner_behaviour.h"
#include "tests/src/game/lot_scene.h"

namespace vantaro {
namespace {

using testing::LotScene;

class TrafficCarTest : public LotScene {
 protected:
  // A traffic car from the template riding the road from `position` at `speed`.
  TrafficCarBehaviour* RideRoad(float position, float speed) {
    engine::Entity* e = engine::InstantiateTemplate("Templates/Cars/TrafficCar");
    auto* car = e->GetComponent<TrafficCarBehaviour>();
    // Initialize must come first: it gives the cart its road, and a cart without a path ignores
    // the position set on it.
    car->Initialize(road, speed);
    car->dolly->SetCartPosition(position);
    return car;
  }
};

TEST_F(TrafficCarTest, ACarPutOnARoadRidesItFromTheStartAtItsSpeed) {
  TrafficCarBehaviour* car = RideRoad(0, 5);
  EXPECT_EQ(car->Path(), road);
  EXPECT_NEAR(car->transform().Position().x, -20, 1e-3);
  Seconds(1);
  // One second at speed 5 from x -20.
  EXPECT_NEAR(car->transform().Position().x, -15, 0.05f);
  EXPECT_NEAR(car->transform().Forward().x, 1, 1e-3);
  EXPECT_TRUE(car->selfRigidbody->IsKinematic());
}

TEST_F(TrafficCarTest, ACrashThrowsItUpAndAwayAndAgainWhenHitAgain) {
  struct Case {
    engine::Vec3 offset;  // crash point relative to the car
    engine::Vec3 kick;    // velocity change per unit of force
  };
  // Exactly at the car: straight up three times the force.
  for (const Case& c : {Case{{0, 0, 0}, {0, 3, 0}}, Case{{-1, 0, 0}, {1, 3, 0}}}) {
    TrafficCarBehaviour* car = RideRoad(10, 5);
    int raised = 0;
    // Counts an event only when it carries this very car, so a wrong sender shows up as a low
    // count.
    car->Crashed.Subscribe([&](ICrashable* crashed) { raised += crashed == car ? 1 : 0; });
    car->OnCrashed(car->transform().Position() + c.offset, 2);
    EXPECT_TRUE(car->HasCrashed());
    EXPECT_FALSE(car->selfRigidbody->IsKinematic());
    EXPECT_FALSE(car->dolly->Enabled());
    // For the crash point at -1 the kick per unit of force is (1, 3, 0), so force 2 gives (2, 6,
    // 0). The second hit adds the same again, to (4, 12, 0). No frame runs between the hits, so
    // gravity and movement do not disturb the sums.
    EXPECT_NEAR(glm::length(car->selfRigidbody->Velocity() - c.kick * 2.0f), 0, 1e-4);
    car->OnCrashed(car->transform().Position() + c.offset, 2);  // callers check HasCrashed first
    EXPECT_NEAR(glm::length(car->selfRigidbody->Velocity() - c.kick * 4.0f), 0, 1e-4);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(car->Type(), "traffic_car");
  }
}

TEST_F(TrafficCarTest, AMergedCarRamsTheTrafficAheadOfItOnlyDuringItsLotsCombo) {
  struct Case {
    const char* name;
    bool wasALotCar;
    bool combo;
    float otherAhead;  // along the road from the merged car
    bool knocked;
  };
  const Case cases[] = {
      {"ahead in combo", true, true, 1.2f, true},
      {"behind in combo", true, true, -1.2f, false},
      {"ahead without combo", true, false, 1.2f, false},
      {"a car that never was a lot car", false, true, 1.2f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cars stand still, so the contact comes from placing them: colliders 1.5 long with
    // centres 1.2 apart overlap by 0.3.
    TrafficCarBehaviour* rammer = RideRoad(10, 0);
    rammer->SetLotComboActive(c.combo);  // as its road tells it
    if (c.wasALotCar) {
      rammer->JoinTrafficFromLot(rammer->dolly.Get());
    } else {
      // Puts the body in the same weightless physics state by hand, which leaves joining from the
      // lot as what sets this case apart from the first.
      rammer->selfRigidbody->SetIsKinematic(false);  // in physics all the same
      rammer->selfRigidbody->SetUseGravity(false);
    }
    TrafficCarBehaviour* other = RideRoad(10 + c.otherAhead, 0);
    Frames(2);
    EXPECT_EQ(other->HasCrashed(), c.knocked);
    EXPECT_FALSE(rammer->HasCrashed());
    // Both cars go, and a frame passes, before the next case puts its own cars on the same stretch
    // of road.
    runtime.Destroy(&rammer->entity());
    runtime.Destroy(&other->entity());
    Frames(1);
  }
}

// A merged car rides weightless in physics: one that sank or was nudged comes back to the
// road's height and rests there; a knock throws it and lets it fall.
TEST_F(TrafficCarTest, AMergedCarRidesAtTheRoadsHeightUntilAKnockThrowsIt) {
  TrafficCarBehaviour* car = RideRoad(10, 2);
  car->JoinTrafficFromLot(car->dolly.Get());
  Frames(1);
  // Taken after a frame of riding, so the height compared later is the one the merged car really
  // rides at.
  const engine::Vec3 start = car->transform().Position();
  car->transform().SetPosition(start - engine::Vec3{0, 0.4f, 0});
  car->selfRigidbody->SetVelocity({0, -2, 0});
  Seconds(1);
  EXPECT_NEAR(car->transform().Position().y, start.y, 1e-3);
  // Speed 2 for one second: the height is corrected while the cart goes on along the road.
  EXPECT_NEAR(car->transform().Position().x, start.x + 2, 0.05f) << "its cart still drives it";

  car->OnCrashed(car->transform().Position(), 1);
  // A merged car rides without gravity, so the crash has to turn it on or the car would never come
  // down.
  EXPECT_TRUE(car->selfRigidbody->UseGravity());
  Seconds(0.3);
  EXPECT_GT(car->transform().Position().y, start.y + 0.3) << "thrown up";
  Seconds(2);
  EXPECT_LT(car->transform().Position().y, start.y + 0.1) << "and fallen back to the ground";
}

TEST_F(TrafficCarTest, ADespawnerAtTheRoadsEndRemovesWhatReachesIt) {
  engine::Entity* end = runtime.CreateEntity("Destroyer");
  end->transform().SetPosition({18, 0.5f, kRoadZ});
  auto* volume = end->AddComponent<engine::BoxCollider>();
  volume->SetIsTrigger(true);
  volume->SetSize({1, 2, 2});
  end->AddComponent<CarDespawnerBehaviour>();
  // Position 30 is x 10, and the trigger spans x 17.5 to 18.5. At speed 4 the car's centre covers
  // the 7.5 in under 2 seconds, within the limit of 3.
  TrafficCarBehaviour* car = RideRoad(30, 4);
  engine::Ref<engine::Entity> entity(&car->entity());
  std::vector<CarBaseBehaviour*> despawned;
  car->Despawned.Subscribe([&](CarBaseBehaviour* c) { despawned.push_back(c); });
  ASSERT_TRUE(RunUntil([&] { return !entity; }, 3));
  // The car is gone by now; its pointer is compared but not followed. One entry also means the
  // event came once.
  EXPECT_EQ(despawned, std::vector<CarBaseBehaviour*>{car});
}

TEST_F(TrafficCarTest, MovingOntoARoadStartsFromThePointNearestTheCar) {
  TrafficCarBehaviour* car = RideRoad(0, 0);
  engine::SplinePath* other = MakePath("Other", {-10, 0, 20}, {10, 0, 20});
  car->transform().SetPosition({3, 0, 18});
  MoveOntoRoad(*car, *other);
  EXPECT_EQ(car->dolly->Path(), other);
  // The car's x of 3 on a road that starts at x -10 lies 13 along it, and the car is pulled from z
  // 18 over to z 20.
  EXPECT_NEAR(car->dolly->m_Position, 13, 0.05f);
  EXPECT_NEAR(car->transform().Position().x, 3, 0.05f);
  EXPECT_NEAR(car->transform().Position().z, 20, 1e-3);
}

}  // namespace
}  // namespace vantaro
