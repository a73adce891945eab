/*
 * Drives lot cars out of a small hand-built lot and checks what happens to them at its exit, from
 * the stop point to riding the road as traffic. The usual order is cars, lot, input, because the
 * lot takes over the cars made so far and the input is handed the lot's detector. A press counts
 * only once an input mode is active, so the tests wait for that before pressing. They then follow
 * the merge through the car's own flags and the detector's events. The last two tests check
 * trigger volumes instead, where no press is needed.
 */
#include "src/game/lot/road_join_detector.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/entity.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "src/game/lot/car_join_indicator.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/game/lot/waiting_to_join_road_detector.h"
#include "tests/src/game/lot_scene.h"
#include "tests/src/game/remote_values.h"

namespace vantaro {
namespace {

using testing::LotScene;

// Gathers what the exit reports, so a test can check both the values and how often they came.
class RoadJoinDetectorTest : public LotScene {
 protected:
  // One car driving out under a held press.
  LotCarBehaviour* DriveOut(LevelType type = LevelType::Default) {
    // The path runs from z = 0 to z = 12, so the car stops at z = 8 and joins at z = 10.
    LotCarBehaviour* car = MakeCar("Car", 0, 1);
    StartLot(type);
    MakeInput("Hold");
    // The mode starts when the car stands at its stop point: 8 units at a top speed of 4 take at
    // least two seconds, so five leave room.
    EXPECT_TRUE(RunUntil([&] { return input->ActiveSubInput() != nullptr; }, 5));
    // Subscribed before the press, so that no merge can happen unheard.
    detector->CarJoinedTheRoad.Subscribe([this](TrafficCarBehaviour* joined, int value) {
      joinedCars.push_back(joined);
      joinedValues.push_back(value);
    });
    car->ExitedLot.Subscribe([this](LotCarBehaviour*) { ++exits; });
    Press();
    return car;
  }
  std::vector<TrafficCarBehaviour*> joinedCars;
  std::vector<int> joinedValues;
  int exits = 0;
};

TEST_F(RoadJoinDetectorTest, AMergedCarBecomesTrafficRidingTheRoadFromItsClosestPoint) {
  LotCarBehaviour* car = DriveOut();
  engine::Entity* entity = &car->entity();
  int lotLeft = 0, lotCleared = 0;
  lot->CarLeft.Subscribe([&] { ++lotLeft; });
  lot->LotCleared.Subscribe([&] { ++lotCleared; });
  std::vector<LotCarBehaviour*> joining;
  RoadJoinDetector::CarJoiningTheRoad.Subscribe(lot,
                                                [&](LotCarBehaviour* c) { joining.push_back(c); });

  // Set when the car passes its join point, which comes before CarJoinedTheRoad: the checks up to
  // the next wait describe the merge under way.
  ASSERT_TRUE(RunUntil([&] { return car->joiningTheRoad; }, 5));
  EXPECT_EQ(joining, std::vector<LotCarBehaviour*>{car});
  // The car moves in steps and can overshoot, so its position is at or past the join point, not
  // exactly on it.
  EXPECT_GE(car->CurrentDollyPosition(), car->RoadJoinPositionOnPath());
  auto* traffic = entity->GetComponent<TrafficCarBehaviour>();
  ASSERT_NE(traffic, nullptr);
  EXPECT_FALSE(traffic->Enabled());  // until the merge animation ends
  EXPECT_FALSE(car->selfRigidbody->IsKinematic());
  EXPECT_FALSE(car->dolly->m_RotationEnabled);

  ASSERT_TRUE(RunUntil([&] { return !joinedCars.empty(); }, 1));
  EXPECT_EQ(joinedCars[0], traffic);
  // The scene's points table is 10, 20, 30, and a first merge earns the first entry.
  EXPECT_EQ(joinedValues[0], 10);
  EXPECT_TRUE(traffic->Enabled());
  EXPECT_TRUE(traffic->wasALotCat);
  // The traffic car drives the same cart component the lot car used, now moved to another path.
  EXPECT_EQ(traffic->dolly.Get(), entity->GetComponent<DollyCartCustom>());
  EXPECT_FALSE(traffic->selfRigidbody->IsKinematic());
  EXPECT_FALSE(traffic->selfRigidbody->UseGravity()) << "nothing under the road holds it up";
  EXPECT_TRUE(traffic->dolly->m_RotationEnabled);
  EXPECT_EQ(exits, 1);
  // The lot holds a single car, so its leaving also clears the lot, and the lot's camera goes off
  // with it.
  EXPECT_EQ(lotLeft, 1);
  EXPECT_EQ(lotCleared, 1);
  EXPECT_FALSE(camera->entity().ActiveSelf());
  // The lot behaviour need not be gone while the event is being raised, only a frame later.
  Frames(1);
  EXPECT_EQ(entity->GetComponent<LotCarBehaviour>(), nullptr);

  // On the road from the point nearest to where it merged (x = 0 is 20 along the road).
  DollyCartCustom* cart = traffic->dolly.Get();
  EXPECT_EQ(cart->Path(), road);
  EXPECT_NEAR(entity->transform().Position().z, kRoadZ, 0.05f);
  const float x = entity->transform().Position().x;
  EXPECT_NEAR(x, 0, 0.3f);
  Seconds(0.5);
  // More than 1 unit in half a second shows the car driving along the road towards +x and not
  // merely placed on it.
  EXPECT_GT(entity->transform().Position().x, x + 1);
  EXPECT_NEAR(entity->transform().Position().z, kRoadZ, 0.05f);
}

TEST_F(RoadJoinDetectorTest, AMergingCarTakesTheTrafficPaintAndSavesIt) {
  // A grey of its own, so that a match in colour can only come from the detector's material.
  auto trafficPaint = engine::MakeMaterial("TrafficPaint", {0.5f, 0.5f, 0.5f, 1});
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  MakeLot();
  // Set between making the lot and initialising it, which is why this test does not go through
  // StartLot.
  detector->trafficCarMaterial = trafficPaint;
  lot->Initialize(Level(1), 0, LevelType::Default, MayDriveByInput());
  lot->StartCars();
  // Fetched before the press, while the car still wears its lot paint.
  engine::MaterialPtr ownPaint = car->GetBodyMaterial();
  MakeInput("Hold");
  ASSERT_TRUE(RunUntil([&] { return input->ActiveSubInput() != nullptr; }, 5));
  Press();
  ASSERT_TRUE(RunUntil([&] { return car->joiningTheRoad; }, 5));
  auto* traffic = car->entity().GetComponent<TrafficCarBehaviour>();
  EXPECT_NE(car->GetBodyMaterial(), ownPaint);
  // Colours are compared, not material pointers, so the car may wear its own copy of the paint.
  EXPECT_EQ(car->GetBodyMaterial()->color, trafficPaint->color);
  // What the traffic car returns to after a combo is the traffic paint.
  traffic->ChangeBodyColor(engine::MakeMaterial("Combo"));
  traffic->ReturnBackToOriginalBodyColor();
  EXPECT_EQ(traffic->GetBodyMaterial()->color, trafficPaint->color);
}

TEST_F(RoadJoinDetectorTest, AChallengeCarOnlyLeavesTheLotAndDrivesOn) {
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  // A challenge car carries its own stop and join distances. They are given the values the other
  // cars get from the level, 4 and 2 from the end, and must be in place before the lot starts.
  car->isChallengeCar = true;
  car->challengeCarStopPositionFromEnd = kStopFromEnd;
  car->challengeCarJoinPositionFromEnd = kJoinFromEnd;
  StartLot(LevelType::Challenge);
  car->ExitedLot.Subscribe([this](LotCarBehaviour*) { ++exits; });
  MakeInput("Hold");
  ASSERT_TRUE(RunUntil([&] { return input->ActiveSubInput() != nullptr; }, 5));
  Press();
  ASSERT_TRUE(RunUntil([&] { return car->joiningTheRoad; }, 5));
  // The exit is already reported when joining begins, and no traffic component is added
  // afterwards.
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(car->entity().GetComponent<TrafficCarBehaviour>(), nullptr);
  // The run of merges is still counted, but a challenge merge adds no points.
  EXPECT_EQ(detector->ScoreHandler()->ConsecutiveJoinCounter(), 1);
  EXPECT_EQ(detector->ScoreHandler()->CurrentJoinScore(), 0);
  const float z = Z(car);
  Frames(10);
  // With no road to take it over, the car keeps moving along +Z on its exit path.
  EXPECT_GT(Z(car), z);
}

TEST_F(RoadJoinDetectorTest, TheIndicatorRingsGrowUnderTheMergingCarThenGo) {
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  MakeLot();
  detector->carJoinIndicator =
      engine::AssetDatabase::Load<engine::Template>("Templates/Cars/CarJoinIndicator");
  // The settings are changed in a local copy, so they take effect only when handed back to the
  // detector.
  RoadJoinDebugSettings settings = detector->GetDebugSettings();
  settings.joinIndicatorEnabled = true;
  detector->SetDebugSettings(settings);
  lot->Initialize(Level(1), 0, LevelType::Default, MayDriveByInput());
  lot->StartCars();
  MakeInput("Hold");
  ASSERT_TRUE(RunUntil([&] { return input->ActiveSubInput() != nullptr; }, 5));
  Press();
  ASSERT_TRUE(RunUntil([&] { return car->joiningTheRoad; }, 5));
  CarJoinIndicator* indicator = car->entity().GetComponentInChildren<CarJoinIndicator>();
  ASSERT_NE(indicator, nullptr);
  // Both rings exist from the start, and the first begins with no width at all: its x and z scale
  // are 0.
  ASSERT_EQ(indicator->indicatorsSpawned.size(), 2u);
  engine::Ref<engine::Entity> first = indicator->indicatorsSpawned[0];
  EXPECT_EQ(first->transform().LocalScale(), engine::Vec3(0, 1, 0));
  // Ring 1 grows over [0.1, 0.3] and thins over [0.3, 0.5]; ring 2 grows over [0.4, 0.6].
  Seconds(0.32);
  // At 0.32 seconds the first ring's growth, which ends at 0.3, is complete, so it has its full
  // width of 1.4.
  EXPECT_NEAR(first->transform().LocalScale().x, 1.4f, 1e-4);
  Seconds(0.2);
  auto* ring = first->GetComponent<engine::MeshRenderer>();
  // 0.52 seconds in, just past the end of its thinning at 0.5, so the blend shape is at full
  // weight.
  EXPECT_NEAR(ring->BlendShapeWeight(0), engine::kFullBlendShapeWeight, 1e-3);
  // A Ref turns false once its component is destroyed, which a raw pointer could not show.
  engine::Ref<CarJoinIndicator> alive(indicator);
  Seconds(0.4);
  EXPECT_FALSE(alive);
}

TEST_F(RoadJoinDetectorTest, EnterRoadCombosEarnTheLevelsFillPerMerge) {
  // Must be in place before the lot is initialised, since that is when the combo is told its type.
  testing::RemoteValues remote(runtime, R"({"combo_type": "1"})");
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  MakeLot();
  LevelData level = Level(1);
  level.ComboFillAmountPerCarJoin = 0.3f;
  lot->Initialize(level, 0, LevelType::Default, MayDriveByInput());
  lot->StartCars();
  EXPECT_EQ(combo->initializedWith, ComboType::EnterRoad);
  MakeInput("Hold");
  ASSERT_TRUE(RunUntil([&] { return input->ActiveSubInput() != nullptr; }, 5));
  Press();
  ASSERT_TRUE(RunUntil([&] { return car->joiningTheRoad; }, 5));
  // The hand-made combo adds up what it is given, so exactly 0.3 also means the merge was counted
  // once: twice would give 0.6.
  EXPECT_FLOAT_EQ(combo->earned, 0.3f);
}

TEST_F(RoadJoinDetectorTest, ADetectorWhoseLotIsGoneDoesNothing) {
  MakeCar("Car", 0, 1);
  StartLot();
  runtime.Destroy(&lot->entity());
  Frames(2);  // its physics steps find no lot
  // Starts as null, so the check below shows that a failed search hands back no car.
  LotCarBehaviour* found = nullptr;
  EXPECT_FALSE(detector->TryGetWaitingCarAtStopPoint(found));
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(detector->IsForemostCarAboutToLeave());
}

// A trigger box of the given size at a point.
void MakeVolume(engine::Entity& on, engine::Vec3 at, engine::Vec3 size) {
  on.transform().SetPosition(at);
  auto* box = on.AddComponent<engine::BoxCollider>();
  box->SetIsTrigger(true);
  box->SetSize(size);
}

TEST_F(RoadJoinDetectorTest, TheExitVolumeReportsLotCarsDrivingIntoItAndNothingElse) {
  engine::Entity* exit = runtime.CreateEntity("WaitingVolume");
  // Centred on the stop point at z = 8, the box covers z from 7.5 to 8.5 and x from -1 to 1.
  MakeVolume(*exit, {0, 0.5f, kExitEnd - kStopFromEnd}, {2, 1, 1});
  auto* waiting = exit->AddComponent<WaitingToJoinRoadDetector>();
  std::vector<engine::Entity*> reported;
  waiting->CarWaitingToJoin.Subscribe([&](engine::Entity* e) { reported.push_back(e); });
  LotCarBehaviour* car = MakeCar("Car", 0, 1);
  StartLot();
  // Traffic crossing the volume early is no lot car.
  TrafficCarBehaviour* traffic = MakeStandingTraffic(0);
  // The crossing path runs at z = 8 from x = -6 to x = 6, straight through the volume.
  traffic->Initialize(
      MakePath("Crossing", {-6, 0, kExitEnd - kStopFromEnd}, {6, 0, kExitEnd - kStopFromEnd}), 8);
  ASSERT_TRUE(RunUntil([&] { return car->IsAtStopDistance(); }, 5));
  // Leaves the physics time to report the car before the list is read.
  Frames(2);
  // Comparing the whole list rules out the traffic car and also a second report of the same lot
  // car.
  EXPECT_EQ(reported, std::vector<engine::Entity*>{&car->entity()});
}

TEST_F(RoadJoinDetectorTest, TrafficDrivingIntoTheDetectorsVolumeFlashesItsLights) {
  MakeCar("Car", 0, 1);
  // Made ahead of the lot, which keeps a detector that already exists, so the volume added here is
  // on the one in use.
  MakeDetector();
  MakeVolume(detector->entity(), {0, 0.5f, kRoadZ}, {2, 1, 2});
  StartLot();
  engine::Entity* e = engine::InstantiateTemplate("Templates/Cars/TrafficCar");
  auto* traffic = e->GetComponent<TrafficCarBehaviour>();
  traffic->Initialize(road, 5);
  // The road starts at x = -20, so 16 along it is x = -4, three units short of the volume's edge
  // at x = -1.
  traffic->dolly->SetCartPosition(16);
  ASSERT_TRUE(RunUntil([&] { return traffic->IsAngry(); }, 2));
  // The car's centre is still outside the edge at x = -1 when its front touches the volume, hence
  // a value between -2 and -1.
  EXPECT_NEAR(e->transform().Position().x, -1.5f, 0.5f);  // as it reached the volume
}

}  // namespace
}  // namespace vantaro
