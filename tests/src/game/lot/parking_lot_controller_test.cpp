/*
 * Runs a parking lot in the LotScene fixture and checks which cars and paths it takes from the
 * level, when its cars honk, which car it names as foremost or waiting, and how it answers combos,
 * crashes and cars that vanish. The tests place their cars first and then bring up the lot,
 * through StartLot or, where something must be set or inspected in between, through MakeLot and
 * Initialize. After that, simulated time moves on by frames, and events such as a combo or a car's
 * exit are raised by hand or come from driving.
 */
#include "src/game/lot/parking_lot_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/preferences.h"
#include "engine/render/particle_effect.h"
#include "src/game/effects/spark_burst.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/game/lot_scene.h"

namespace vantaro {
namespace {

using testing::LotScene;

class ParkingLotTest : public LotScene {
 protected:
  // Cars placed in the template as the level sees them before initialisation: inactive.
  void MakeParkedCars(int count) {
    // The first car stands foremost with the highest priority: for a count of 3, the cars are at z
    // 0, -2 and -4 with priorities 3, 2 and 1.
    for (int i = 0; i < count; ++i) {
      MakeCar("Car" + std::to_string(i), -2.0f * static_cast<float>(i), count - i)
          ->entity()
          .SetActive(false);
    }
  }
  int AngryCars() const {
    int angry = 0;
    for (const LotCarBehaviour* car : cars) angry += car->IsAngry() ? 1 : 0;
    return angry;
  }
  // Runs to `end`, noting when a car starts flashing its lights.
  void RunNotingHonks(double end) {
    // The end is a point on the simulated clock, not a duration, so a second call carries on from
    // where the first stopped. Only a rise in the count is noted: a car that keeps flashing over
    // many frames is recorded once, and one that stops adds nothing.
    while (engine::Time::Seconds() < end) {
      const int before = AngryCars();
      Frames(1);
      if (AngryCars() > before) honks.push_back(engine::Time::Seconds());
    }
  }
  // Collected over the whole test, so later size checks include the honks of earlier runs.
  std::vector<double> honks;
};

TEST_F(ParkingLotTest, OnlyTheCarsTheLevelAsksForTakePartWithTheirOwnPaths) {
  MakeParkedCars(6);
  MakeLot();
  lot->Initialize(Level(3), 0, LevelType::Default, MayDriveByInput());
  EXPECT_EQ(lot->CarCountOfLot(), 6);
  EXPECT_EQ(lot->CarCountInLot(), 3);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // Cars are taken in the order they were placed: 0 to 2 are activated and given paths 0 to 2,
    // while 3 to 5 stay inactive without a path.
    const bool inLevel = i < 3;
    EXPECT_EQ(cars[i]->entity().ActiveSelf(), inLevel);
    EXPECT_EQ(cars[i]->ExitPath(), inLevel ? paths[i] : nullptr);
    if (inLevel) {
      EXPECT_NEAR(cars[i]->StopPositionOnPath(), paths[i]->PathLength() - kStopFromEnd, 1e-4);
    }
  }
  EXPECT_TRUE(camera->entity().ActiveSelf());
  EXPECT_EQ(camera->Priority(), 0);
}

TEST_F(ParkingLotTest, LaterLotsGetLowerCameraPriorities) {
  MakeParkedCars(1);
  MakeLot();
  LevelData level = Level(1);
  // The level's lists hold one entry per lot, so a lot with index 2 needs three of them.
  level.CarCount = {1, 1, 1};
  level.SetStopDistanceBackwards({4, 4, 4});
  level.SetRoadJoinDistanceBackwards({2, 2, 2});
  lot->Initialize(level, 2, LevelType::Default, MayDriveByInput());
  // The priority is the lot's index negated: 0 for the first lot, -2 for the third.
  EXPECT_EQ(camera->Priority(), -2);
}

// One combination of the level's road flags and the distances that should result, both measured
// back from the end of the exit path.
struct RoadKind {
  bool reverse;
  bool bicycle;
  float stop;  // the value of the list the lot should read
  float join;
};

class LotRoadKindTest : public ParkingLotTest, public ::testing::WithParamInterface<RoadKind> {};

// Each list holds a value of its own, so the one read shows which list it was.
TEST_P(LotRoadKindTest, TheLevelsKindOfRoadChoosesTheDistancesAndPaths) {
  const RoadKind& c = GetParam();
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  engine::SplinePath* reversePath = MakePath("Reverse", {3, 0, 0}, {3, 0, 20});
  MakeLot();
  // The reverse path has to be in the lot before Initialize, which is where the cars receive their
  // exit paths.
  lot->_reverseLotCarPaths.emplace_back(reversePath);
  LevelData level = Level(1);
  level.IsReverse = c.reverse;
  level.IsBicycle = c.bicycle;
  level.SetStopDistanceBackwards({4});
  level.SetStopDistanceBackwardsBicycle({5});
  level.SetStopDistanceBackwardsReverse({6});
  level.SetStopDistanceBackwardsBicycleReverse({7});
  // The join distance has no lists for bicycle roads, so it depends on the reverse flag alone: 2
  // or 3, whatever the bicycle flag says.
  level.SetRoadJoinDistanceBackwards({2});
  level.SetRoadJoinDistanceBackwardsReverse({3});
  lot->Initialize(level, 0, LevelType::Default, MayDriveByInput());
  engine::SplinePath* expectedPath = c.reverse ? reversePath : paths[0];
  EXPECT_EQ(car->ExitPath(), expectedPath);
  // With the reverse flag alone, the car should stop 6 before the end of the reverse path and join
  // the road 3 before it.
  EXPECT_NEAR(car->StopPositionOnPath(), expectedPath->PathLength() - c.stop, 1e-4);
  EXPECT_NEAR(car->RoadJoinPositionOnPath(), expectedPath->PathLength() - c.join, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Roads, LotRoadKindTest,
                         ::testing::Values(RoadKind{false, false, 4, 2},
                                           RoadKind{false, true, 5, 2}, RoadKind{true, false, 6, 3},
                                           RoadKind{true, true, 7, 3}),
                         [](const auto& instance) {
                           // gtest needs a different name for each parameter; the two flags
                           // together give four, from Normal to ReverseBicycle.
                           return std::string(instance.param.reverse ? "Reverse" : "Normal") +
                                  (instance.param.bicycle ? "Bicycle" : "");
                         });

TEST_F(ParkingLotTest, TenQuietSecondsMakeOneCarHonkAndACarLeavingRestartsThem) {
  MakeParkedCars(3);
  StartLot();
  RunNotingHonks(15);
  ASSERT_EQ(honks.size(), 1u);
  EXPECT_NEAR(honks[0], 10, 0.25);  // each second's wait ends on a frame
  // A car leaves at 15 s: ten more ticks of the timer, the first one within the second.
  cars[0]->InvokeExitedLot();
  // The lower bound of 24 is what proves the restart: a timer that ignored the exit would honk
  // again at about 20 s, and the count would still be two.
  RunNotingHonks(27);
  ASSERT_EQ(honks.size(), 2u);
  EXPECT_GT(honks[1], 24);
  EXPECT_LT(honks[1], 25.5);
}

TEST_F(ParkingLotTest, StartingCarsAgainNeitherListensNorHonksTwice) {
  MakeParkedCars(2);
  // The event is static and may already have listeners, so the lot's own subscription is counted
  // against this baseline.
  const int listeners = VantaroInputController::MoveCarStatusChanged.Count();
  StartLot();
  // Stopped by hand so that the second StartCars has a visible effect; without this, a call that
  // did nothing at all would pass too.
  cars[0]->ToggleMovement(false);
  lot->StartCars();                       // the level starts the first lot a second time
  EXPECT_TRUE(cars[0]->movementEnabled);  // the cars were started again
  EXPECT_EQ(VantaroInputController::MoveCarStatusChanged.Count(), listeners + 1);
  EXPECT_EQ(detector->ComboStarted.Count(), 1);
  RunNotingHonks(21);
  EXPECT_EQ(honks.size(), 2u);  // at about 10 and 20 s, not every 5 s
}

TEST_F(ParkingLotTest, TheForemostCarIsTheHighestPriorityNotMerging) {
  // The low priority car is placed first and stands in front, so neither position nor order of
  // creation can give the expected answer.
  LotCarBehaviour* low = MakeCar("Low", 0, 1);
  LotCarBehaviour* high = MakeCar("High", -2, 3);
  LotCarBehaviour* middle = MakeCar("Middle", -4, 2);
  StartLot();
  LotCarBehaviour* found = nullptr;
  ASSERT_TRUE(lot->TryGetForemostCar(found));
  EXPECT_EQ(found, high);
  high->joiningTheRoad = true;
  ASSERT_TRUE(lot->TryGetForemostCar(found));
  EXPECT_EQ(found, middle);
  // Around the stop point: a car that passed its stop point and left the exit zone no longer
  // counts.
  high->joiningTheRoad = false;
  // Half a unit beyond the join point, with the merging flag cleared again, so the car can be
  // ruled out by its position alone. The middle car is still short of its stop point and does
  // count.
  high->dolly->SetCartPosition(high->RoadJoinPositionOnPath() + 0.5f);
  ASSERT_TRUE(lot->TryGetForemostCarAroundStopDistance(found));
  EXPECT_EQ(found, middle);
  (void)low;
}

TEST_F(ParkingLotTest, TheWaitingCarIsTheFirstWithinATenthOfItsStopPoint) {
  LotCarBehaviour* first = MakeCar("First", 0, 2);
  LotCarBehaviour* second = MakeCar("Second", -2, 1);
  StartLot();
  LotCarBehaviour* found = nullptr;
  EXPECT_FALSE(lot->TryGetWaitingCarAtStopPoint(found));
  // The window reaches both ways from the stop point: 0.09 past it is accepted here, and 0.05
  // short of it below.
  second->dolly->SetCartPosition(second->StopPositionOnPath() + 0.09f);
  ASSERT_TRUE(lot->TryGetWaitingCarAtStopPoint(found));
  EXPECT_EQ(found, second);
  // Both cars are now within the window. The first car got there later and is still the answer, so
  // the order of arrival does not matter.
  first->dolly->SetCartPosition(first->StopPositionOnPath() - 0.05f);
  ASSERT_TRUE(lot->TryGetWaitingCarAtStopPoint(found));
  EXPECT_EQ(found, first);
}

TEST_F(ParkingLotTest, AComboPaintsTheCarsAndCyclesTheColoursUntilItEnds) {
  MakeParkedCars(2);
  MakeLot();
  lot->comboMaterial = {"Combo", {1, 1, 1, 1}};
  lot->Initialize(Level(2), 0, LevelType::Default, MayDriveByInput());
  lot->StartCars();
  // Held from before the combo, so the check after its end shows that the cars got this very
  // material back.
  const engine::MaterialPtr paint = cars[0]->GetBodyMaterial();
  // Each colour fills one channel, so a wrong colour or a half-finished blend shows up in the
  // channel checks.
  const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  combo->Start({red, green, blue});
  for (LotCarBehaviour* car : cars) {
    EXPECT_TRUE(car->comboModeEnabled);
    // The cars share the lot's one combo material, so changing its colour repaints them together.
    EXPECT_EQ(car->GetBodyMaterial(), lot->ComboMaterial());
    EXPECT_FLOAT_EQ(car->MaxMovementSpeed(), kSpeed * 1.1f);
  }
  EXPECT_EQ(lot->ComboMaterial()->color, red);
  // 0.75 s a colour: green at 0.75, blue at 1.5, red again at 2.25, round again.
  struct Step {
    double at;
    engine::Color color;
  };
  double now = 0;
  for (const Step& step :
       {Step{0.76, green}, Step{1.51, blue}, Step{2.26, red}, Step{3.01, green}}) {
    // The times in the table count from the start of the combo, so only the difference to the
    // previous sample is run: 0.76 s first, then 0.75 s each time.
    Seconds(step.at - now);
    now = step.at;
    const engine::Color c = lot->ComboMaterial()->color;
    // A tween starts in the frame after it is made: allow a couple of frames' lag.
    EXPECT_NEAR(c.r, step.color.r, 0.1f) << step.at;
    EXPECT_NEAR(c.g, step.color.g, 0.1f) << step.at;
    EXPECT_NEAR(c.b, step.color.b, 0.1f) << step.at;
  }
  combo->End();
  for (LotCarBehaviour* car : cars) {
    EXPECT_FALSE(car->comboModeEnabled);
    EXPECT_EQ(car->GetBodyMaterial(), paint);
    EXPECT_FLOAT_EQ(car->MaxMovementSpeed(), kSpeed);
  }
  // The combo ends just after green, as the next blend sets out for blue. If the cycle were still
  // running, half a second would take the colour well on its way.
  const engine::Color stopped = lot->ComboMaterial()->color;
  Seconds(0.5);
  EXPECT_EQ(lot->ComboMaterial()->color, stopped);
}

TEST_F(ParkingLotTest, AComboOnAnEmptyLotChangesNothing) {
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  StartLot();
  // Empties the lot but leaves the car object in place, so its flag can show that the combo no
  // longer reaches it.
  car->InvokeExitedLot();
  combo->Start();
  EXPECT_FALSE(car->comboModeEnabled);
}

TEST_F(ParkingLotTest, ACrashIsReportedWithSparksAndTheCarIsForgottenWithoutClearingTheLot) {
  MakeStandingTraffic(9.4f);
  LotCarBehaviour* front = MakeCar("Front", 0, 2);
  MakeCar("Back", -3, 1);
  StartLot();
  MakeInput("Hold");
  struct Report {
    IDespawnable* lotCar;
    bool completeLevel;
    std::string name;
  };
  std::vector<Report> reports;
  lot->CarCrashed.Subscribe(
      [&](IDespawnable*, IDespawnable* lotCar, bool complete, const std::string& name) {
        reports.push_back({lotCar, complete, name});
      });
  int cleared = 0;
  lot->LotCleared.Subscribe([&] { ++cleared; });
  // The press has to wait for an active input mode, which does not exist until a car has reached
  // its stop point; an earlier press would find nothing listening.
  ASSERT_TRUE(RunUntil([&] { return input->ActiveSubInput() != nullptr; }, 5));
  Press();
  ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }, 5));
  EXPECT_EQ(reports[0].lotCar, static_cast<IDespawnable*>(front));
  EXPECT_TRUE(reports[0].completeLevel);
  EXPECT_EQ(reports[0].name, "traffic_car");
  // The crashed car is dropped from the count at once; the one behind it remains.
  EXPECT_EQ(lot->CarCountInLot(), 1);
  EXPECT_EQ(lot->AngryRoutineTimer(), ParkingLotController::_angryRoutineTimerStartFrom);
  // The crash's sparks, with its flash and smoke below them.
  const auto sparks = runtime.FindAll<SparkBurst>();
  ASSERT_EQ(sparks.size(), 3u);
  // The cars meet on the near side of the traffic car, about 0.4 before its centre, so the sparks
  // belong near z 9.0.
  EXPECT_NEAR(sparks[0]->transform().Position().z, 9.4f - 0.4f, 0.2f);
  EXPECT_EQ(cleared, 0);
}

TEST_F(ParkingLotTest, CarsShowTheSelectedCarsVisualUpToTheFirstChallengeCar) {
  auto store = engine::PreferenceStore::OpenInMemory();
  // The in-memory store must be the current one before the selection is written and before
  // Initialize reads it.
  engine::ScopedCurrentPreferences current(*store);
  KelPlayerDataManager::SetStringPlayerPref(VantaroPlayerData::SelectedCarKey, "BoxyVan_01");
  MakeParkedCars(3);
  // The flag is on the middle car only, yet the third car must keep its own model as well: the
  // replacement stops at the first challenge car and does not resume behind it.
  cars[1]->isChallengeCar = true;
  MakeLot();
  lot->Initialize(Level(3), 0, LevelType::Default, MayDriveByInput());
  // The models are read as the first child of their parent, so a replaced one must be gone by
  // then; the frame lets the swap finish.
  Frames(1);
  auto modelOf = [](LotCarBehaviour* car) { return car->MeshParent->Child(0)->Name(); };
  EXPECT_EQ(modelOf(cars[0]), "BoxyVan_01(Clone)");
  EXPECT_EQ(cars[0]->GetBodyMaterial()->name, "Paint/BoxyVan_01");
  EXPECT_EQ(modelOf(cars[1]), "RoundyCar_01");
  EXPECT_EQ(modelOf(cars[2]), "RoundyCar_01");
}

TEST_F(ParkingLotTest, ACarDestroyedBehindTheLotsBackIsPassedOver) {
  LotCarBehaviour* gone = MakeCar("Gone", 0, 2);
  LotCarBehaviour* kept = MakeCar("Kept", -3, 1);
  StartLot();
  // Destroyed without its exit being announced, so the lot gets no word of it. After the next
  // frame the pointer must not be used, and the checks go through the remaining car.
  runtime.Destroy(&gone->entity());
  Frames(1);
  LotCarBehaviour* found = nullptr;
  // The destroyed car had the higher priority, so it would be the answer if the lot still counted
  // it.
  ASSERT_TRUE(lot->TryGetForemostCar(found));
  EXPECT_EQ(found, kept);
  lot->ChangeSpeedOfCars(3);
  EXPECT_FLOAT_EQ(kept->MaxMovementSpeed(), 3);
  combo->Start();
  EXPECT_TRUE(kept->comboModeEnabled);
  lot->StartCars();
  // Eleven seconds cover the ten quiet ones before a honk, with a little to spare.
  EXPECT_TRUE(RunUntil([&] { return kept->IsAngry(); }, 11));  // the honk picks among those left
}

}  // namespace
}  // namespace vantaro
