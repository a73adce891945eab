// The barrier at a lot's exit: it swings open at 60 degrees a second, closes again once nothing
// is under it, swings open again for a lot car under it while closing, and closes only when
// every car under it has gone.
#include "src/game/lot/shack_behaviour.h"

#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/physics/box_collider.h"
#include "tests/src/game/lot_scene.h"

namespace vantaro {
namespace {

using Status = ShackBehaviour::Status;

class ShackTest : public testing::LotScene {
 protected:
  // A shack at the origin with its arm along +x at car height, and a volume under the arm.
  ShackTest() {
    engine::Entity* e = runtime.CreateEntity("Shack");
    auto* volume = e->AddComponent<engine::BoxCollider>();
    volume->isTrigger = true;
    volume->SetCenter({1, 0.4f, 0.8f});  // reaching behind the arm, where its ray does not
    volume->SetSize({2, 0.8f, 0.6f});
    engine::Entity* arm = runtime.CreateEntity("Barrier", e);
    arm->transform().SetLocalPosition({0, 0.4f, 0});
    shack = e->AddComponent<ShackBehaviour>();
    shack->_barrier = arm;
    shack->Initialize();
  }
  // A lot car's body standing at x along the arm, or away from it.
  engine::Entity* Car(float x) {
    engine::Entity* car = engine::InstantiateTemplate("Templates/Cars/LotCar");
    car->transform().SetPosition({x, 0, 30});
    return car;
  }
  void Under(engine::Entity* car, float x) { car->transform().SetPosition({x, 0, 0}); }
  void Away(engine::Entity* car) {
    car->transform().SetPosition({car->transform().Position().x, 0, 30});
  }
  double SecondsUntil(Status status, double limit = 3) {
    const double from = engine::Time::Seconds();
    EXPECT_TRUE(RunUntil([&] { return shack->CurrentStatus() == status; }, limit));
    return engine::Time::Seconds() - from;
  }

  ShackBehaviour* shack = nullptr;
};

TEST_F(ShackTest, OpeningTakesASecondAndAnEmptyWayClosesItAgain) {
  EXPECT_EQ(shack->CurrentStatus(), Status::Close);
  shack->ToggleOpen(true);
  EXPECT_EQ(shack->CurrentStatus(), Status::Opening);
  EXPECT_NEAR(SecondsUntil(Status::Open), 1.0, 0.05);
  EXPECT_NEAR(engine::EulerDegreesFromQuat(shack->_barrier.Get()->transform().LocalRotation()).z,
              60, 0.5);
  Frames(2);
  EXPECT_EQ(shack->CurrentStatus(), Status::Closing) << "nothing under it";
  EXPECT_NEAR(SecondsUntil(Status::Close), 1.0, 0.05);
}

TEST_F(ShackTest, ALotCarUnderAClosingBarrierSwingsItOpenAgainInAboutHalfTheTime) {
  engine::Entity* car = Car(1);
  shack->ToggleOpen(true);
  SecondsUntil(Status::Open);
  SecondsUntil(Status::Closing);
  Seconds(0.5);
  Under(car, 1);
  ASSERT_TRUE(RunUntil([&] { return shack->CurrentStatus() == Status::Opening; }, 0.2));
  EXPECT_NEAR(SecondsUntil(Status::Open), 0.5, 0.08) << "reopened halfway through closing";
  Seconds(1);
  EXPECT_EQ(shack->CurrentStatus(), Status::Open) << "stays open over the car";
  Away(car);
  EXPECT_NEAR(SecondsUntil(Status::Close), 1.0, 0.1);
}

// Behind the arm only the volume sees them: every body in it counts, so neither a traffic car
// beside the lot cars nor the lot car that left last lets the barrier close on the one still
// under it.
TEST_F(ShackTest, TheBarrierClosesOnlyWhenEveryLotCarUnderItHasGone) {
  engine::Entity* first = Car(0.5f);
  engine::Entity* second = Car(1.5f);
  engine::Entity* traffic = engine::InstantiateTemplate("Templates/Cars/TrafficCar");
  traffic->transform().SetPosition({1, 0, 30});
  shack->ToggleOpen(true);
  SecondsUntil(Status::Open);
  for (engine::Entity* body : {first, second, traffic}) {
    body->transform().SetPosition({body->transform().Position().x, 0, 1.6f});
  }
  Seconds(0.5);
  Away(first);
  Seconds(1);
  EXPECT_EQ(shack->CurrentStatus(), Status::Open) << "the second car is still under it";
  EXPECT_FALSE(shack->CanClose());
  Away(second);
  EXPECT_NEAR(SecondsUntil(Status::Close), 1.0, 0.1) << "the traffic car does not hold it open";
}

TEST_F(ShackTest, TheLotOpensItsBarrierWhenItsCarsAreToldToMove) {
  LotCarBehaviour* car = MakeCar("Car0", 0, 1);
  MakeLot();
  lot->shack = shack;
  MakeInput("Hold");
  lot->Initialize(Level(1), 0, LevelType::Default, MayDriveByInput());
  lot->StartCars();
  ASSERT_TRUE(RunUntil([&] { return car->IsAtStopDistance(); }, 5));
  EXPECT_EQ(shack->CurrentStatus(), Status::Close);
  Press();
  ASSERT_TRUE(RunUntil([&] { return shack->CurrentStatus() == Status::Opening; }, 0.5));
}

}  // namespace
}  // namespace vantaro
