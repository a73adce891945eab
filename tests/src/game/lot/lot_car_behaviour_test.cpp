#include "src/game/lot/lot_car_behaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "tests/src/game/lot_scene.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro {
namespace {

using testing::LotScene;

class LotCarTest : public LotScene {
 protected:
  float Speed(const LotCarBehaviour* car) const { return car->dolly->m_Speed; }
  float Position(const LotCarBehaviour* car) const { return car->CurrentDollyPosition(); }
};

TEST_F(LotCarTest, ALoneCarAcceleratesAtTwentyThenStandsAtTheStopPoint) {
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  StartLot();
  // 20 units/s^2 is 0.4 more each 0.02 s step, up to the maximum of 4.
  for (int step = 1; step <= 12; ++step) {
    Frames(1);
    EXPECT_NEAR(Speed(car), std::min(0.4f * step, kSpeed), 1e-4) << "step " << step;
  }
  ASSERT_TRUE(RunUntil([&] { return Speed(car) == 0; }, 5));
  EXPECT_TRUE(car->IsAtStopDistance());
  EXPECT_NEAR(Z(car), kExitEnd - kStopFromEnd, LotCarBehaviour::kStopWindow);
  const float standing = Position(car);
  Seconds(2);
  EXPECT_EQ(Position(car), standing);
  EXPECT_EQ(Speed(car), 0);
}

TEST_F(LotCarTest, SpeedsStayWithinWhatTheStopWindowCanCatch) {
  testing::LogCapture log;
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  MakeLot();
  LevelData level = Level(1);
  level.MaxMovementSpeed = 10;
  lot->Initialize(level, 0, LevelType::Default, MayDriveByInput());
  EXPECT_FLOAT_EQ(car->MaxMovementSpeed(), LotCarBehaviour::kMaxSpeed);
  EXPECT_EQ(log.Count("above the lot car limit"), 1);
  car->ToggleCombo(true, nullptr);  // x 1.1 would pass it
  EXPECT_FLOAT_EQ(car->MaxMovementSpeed(), LotCarBehaviour::kMaxSpeed);
  lot->StartCars();
  Frames(5);
  ASSERT_TRUE(RunUntil([&] { return Speed(car) == 0; }, 5));
  EXPECT_TRUE(car->IsAtStopDistance());
}

// A car arriving at its top speed may step past its stop point and back off; it must then
// settle, not lunge forward and back again. Where it lands depends on where it set off from.
class FastArrivalTest : public LotCarTest, public ::testing::WithParamInterface<float> {};

TEST_P(FastArrivalTest, TheCarSettlesAtTheStopPointWithoutRockingToAndFro) {
  LotCarBehaviour* car = MakeCar("Car", /*slotZ=*/GetParam(), 1);
  MakeLot();
  LevelData level = Level(1);
  level.MaxMovementSpeed = LotCarBehaviour::kMaxSpeed;
  level.MaxMoveBackSpeed = 3;
  lot->Initialize(level, 0, LevelType::Default, MayDriveByInput());
  lot->StartCars();
  int reversals = 0;
  float last = Position(car);
  float direction = 0;
  for (int frame = 0; frame < 200; ++frame) {
    Frames(1);
    const float moved = Position(car) - last;
    last = Position(car);
    if (std::abs(moved) < 1e-6f) continue;
    if (direction != 0 && (moved > 0) != (direction > 0)) ++reversals;
    direction = moved;
  }
  EXPECT_LE(reversals, 1);
  EXPECT_TRUE(car->IsAtStopDistance());
  EXPECT_EQ(Speed(car), 0);
}

INSTANTIATE_TEST_SUITE_P(StartingPoints, FastArrivalTest, ::testing::Range(0.0f, 0.2f, 0.01f));

TEST_F(LotCarTest, TheBodyTakesPartInPhysicsOnlyFromTheStopWindowToTheJoinPoint) {
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  StartLot();
  Frames(2);
  EXPECT_TRUE(car->selfRigidbody->IsKinematic());
  ASSERT_TRUE(RunUntil([&] { return car->IsAtStopDistance(); }, 5));
  Frames(1);
  EXPECT_FALSE(car->selfRigidbody->IsKinematic());
}

// Whichever of the car and the detector steps first, a release inside the exit zone leaves the
// car reversing at its move-back speed.
class ReleaseInExitZoneTest : public LotCarTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReleaseInExitZoneTest, TheCarReversesBehindTheStopPointAndCreepsBack) {
  const bool detectorFirst = GetParam();
  if (detectorFirst) MakeDetector();
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  StartLot();
  MakeInput("Hold");
  ASSERT_TRUE(RunUntil([&] { return input->ActiveSubInput() != nullptr; }, 5));
  Press();
  ASSERT_TRUE(RunUntil([&] { return Position(car) > car->StopPositionOnPath() + 0.8f; }, 3));
  Release();
  Frames(2);  // the release is read in the first frame, the cars step in the next
  EXPECT_TRUE(car->InBetweenStopAndJoinDistance());
  EXPECT_FLOAT_EQ(Speed(car), -kMoveBack);
  EXPECT_FALSE(car->movementEnabled);
  float lowest = Position(car);
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    lowest = std::min(lowest, Position(car));
    EXPECT_LT(Position(car), car->RoadJoinPositionOnPath());
  }
  EXPECT_LT(lowest, car->StopPositionOnPath());
  EXPECT_TRUE(car->IsAtStopDistance());
  EXPECT_EQ(Speed(car), 0);
  EXPECT_TRUE(car->movementEnabled);
}

INSTANTIATE_TEST_SUITE_P(StepOrders, ReleaseInExitZoneTest, ::testing::Bool(),
                         [](const auto& instance) {
                           return instance.param ? "DetectorFirst" : "CarFirst";
                         });

TEST_F(LotCarTest, AQueueStopsAboutThreeEighthsBehindEachCar) {
  // A follower stops as soon as 2d - 0.75 drops below the 0.1 crawl, a little short of 0.375.
  MakeCar("Front", 0, 3);
  MakeCar("Middle", -3, 2);
  MakeCar("Back", -6, 1);
  StartLot();
  Seconds(6);
  EXPECT_TRUE(cars[0]->IsAtStopDistance());
  for (int i = 1; i < 3; ++i) {
    const float gap = (Z(cars[i - 1]) - 0.75f) - (Z(cars[i]) + 0.75f);
    EXPECT_GT(gap, 0.33f) << cars[i]->entity().Name();
    EXPECT_LT(gap, 0.44f) << cars[i]->entity().Name();
    EXPECT_EQ(Speed(cars[i]), 0);
  }
}

TEST_F(LotCarTest, FollowingProposesTwiceTheDistanceLessThreeQuartersAndBacksOffDoubled) {
  struct Case {
    float gap;       // from the probes to the car ahead
    float expected;  // the cart's speed after one step
  };
  // 2d - 0.75: a crawl under 0.1 stands still, a negative proposal is doubled.
  const Case cases[] = {{0.45f, 0.15f}, {0.40f, 0}, {0.35f, 0}, {0.20f, -0.7f}, {0.05f, -1.3f}};
  LotCarBehaviour* ahead = MakeCar("Ahead", 0, 2);
  LotCarBehaviour* behind = MakeCar("Behind", -4, 1);
  StartLot();
  ahead->dolly->Toggle(false);  // the car ahead stands where it is put
  ahead->ToggleMovement(false);
  ahead->dolly->m_MovementEnabled = true;
  ahead->dolly->SetCartPosition(2);
  for (const Case& c : cases) {
    // The probes sit 0.76 ahead of the centre and the car ahead's box reaches 0.75 back.
    behind->dolly->m_Speed = 0;  // the cart steps before the car decides
    behind->dolly->SetCartPosition(Position(ahead) + 4 - 1.51f - c.gap);
    engine::Physics::SyncTransforms();
    Frames(1);
    EXPECT_NEAR(Speed(behind), c.expected, 0.02f) << "gap " << c.gap;
  }
}

TEST_F(LotCarTest, ACarTouchedByAHigherPriorityCarBacksOffAtFullSpeed) {
  LotCarBehaviour* front = MakeCar("Front", 0, 2);
  LotCarBehaviour* back = MakeCar("Back", 0, 1);  // the same path
  StartLot();
  // The front car waits at its stop point, where its body is dynamic; the back car overlaps it.
  front->dolly->SetCartPosition(front->StopPositionOnPath());
  back->dolly->SetCartPosition(front->StopPositionOnPath() - 1.3f);
  ASSERT_TRUE(RunUntil([&] { return Speed(back) < 0; }, 0.2));
  EXPECT_FLOAT_EQ(Speed(back), -kSpeed);
}

}  // namespace
}  // namespace vantaro

namespace vantaro {
namespace {

class LotCarMergeTest : public testing::LotScene {};

float YawDegrees(const engine::Transform& t) {
  const engine::Vec3 f = t.Forward();
  return std::atan2(f.x, f.z) * engine::kRadToDeg;
}

TEST_F(LotCarMergeTest, TheMergeTurnsTowardsTheRoadThenFacesItsEndWithTrailsBehind) {
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  // An exit whose last leg bends 45 degrees to the right: from (0, 0, 12) to (4, 0, 16).
  paths[0]->SetWaypoints(
      {{{0, 0, 0}, {0, 0, 2}, 0}, {{0, 0, 12}, {0, 0, 0}, 0}, {{4, 0, 16}, {0, 0, 0}, 0}});
  StartLot();
  car->dolly->Toggle(false);  // the pose belongs to the animation alone here
  engine::Entity* trails = car->trailsParent.Get();
  engine::Transform& pose = car->entity().transform();  // the car outlives its lot-car part
  ASSERT_FALSE(trails->ActiveSelf());
  bool completed = false;
  car->StartJoinRoadSequenceAndReportOnComplete(1.1f, [&] { completed = true; });
  Seconds(0.29);  // the turn: 45 x 1.1 degrees in 0.3 s, easing out
  EXPECT_TRUE(trails->ActiveSelf());
  EXPECT_NEAR(YawDegrees(pose), 49.5f, 1.5f);
  engine::Ref<engine::Entity> trailsRef(trails);
  ASSERT_TRUE(RunUntil([&] { return completed; }, 0.5));
  // Facing the path's last waypoint from where the car stands.
  const engine::Vec3 toEnd = engine::Vec3{4, 0, 16} - pose.Position();
  EXPECT_NEAR(YawDegrees(pose), std::atan2(toEnd.x, toEnd.z) * engine::kRadToDeg, 1.0f);
  EXPECT_EQ(trails->Parent(), nullptr);  // left behind, gone 2 s later
  Seconds(1.9);
  EXPECT_TRUE(trailsRef);
  Seconds(0.2);
  EXPECT_FALSE(trailsRef);
}

TEST_F(LotCarMergeTest, ACrashDuringTheMergeStopsItForGood) {
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  StartLot();
  bool completed = false;
  car->StartJoinRoadSequenceAndReportOnComplete(1.1f, [&] { completed = true; });
  Frames(3);
  car->joiningTheRoad = true;
  MakeStandingTraffic(Z(car) + 0.9f);  // right in front
  car->selfRigidbody->SetIsKinematic(false);
  ASSERT_TRUE(RunUntil([&] { return car->crashed; }, 0.5));
  EXPECT_FALSE(car->IsJoinSequenceRunning());
  Seconds(1);
  EXPECT_FALSE(completed);
  EXPECT_NE(car->entity().GetComponent<LotCarBehaviour>(), nullptr);
}

}  // namespace
}  // namespace vantaro
