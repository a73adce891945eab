// The challenge goal and the zone that flattens a challenge car, in the small lot of the lot
// tests: the challenge car leaves the lot at its join point (2 before the end of its way) and
// drives on into the goal at the way's end. The finale of each kind, what the goal ignores, the
// car watched on its way, and two challenge cars in one flattening zone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/physics/box_collider.h"
#include "engine/render/animator.h"
#include "src/game/actors/thief_behaviour.h"
#include "src/game/challenge/challenge_complete_triggerer.h"
#include "src/game/challenge/challenge_level_forced_challenge_car_is_kinematic_toggler.h"
#include "src/game/level/challenge_car_watch.h"
#include "tests/src/game/lot_scene.h"

namespace vantaro {
namespace {

// Checks how a challenge level ends by letting a lot car drive through a goal on the engine's
// clock. A test builds the goal, then the car, then sends it out; the goal's two events write
// their times into reachedAt and completedAt, which the tests wait on with RunUntil. Two
// parameterised suites build on this fixture, one for the finale of each kind and one for the
// car's fate after it leaves the lot. The recorded times belong to the fixture, so a test that
// makes several goals in turn has to clear them itself.
class ChallengeGoalTest : public testing::LotScene {
 public:
  using LotScene::kExitEnd;

 protected:
  // A trigger volume across the end of the exit paths.
  ChallengeCompleteTriggerer* MakeGoal(ChallengeLevelType type, float z = kExitEnd - 0.3f) {
    engine::Entity* e = runtime.CreateEntity("Goal");
    e->transform().SetPosition({0, 0, z});
    auto* box = e->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // At the default z the middle lies 0.3 short of kExitEnd and half the depth is 0.3, so the
    // volume runs from kExitEnd - 0.6 to kExitEnd. Raised by 0.5 with a height of 1, it stands on
    // y 0.
    box->SetCenter({0, 0.5f, 0});
    box->SetSize({1.2f, 1, 0.6f});
    // Each call overwrites this pointer, so a test that wants a second goal destroys the first one
    // beforehand.
    goal = e->AddComponent<ChallengeCompleteTriggerer>();
    goal->challengeLevelType = type;
    goal->GoalReached.Subscribe([this] { reachedAt = engine::Time::Seconds(); });
    // A list rather than a single time, so that a finale completing twice shows as a second entry.
    goal->ChallengeCompleted.Subscribe([this] { completedAt.push_back(engine::Time::Seconds()); });
    return goal;
  }
  // The lot's one car, a challenge car that stops and leaves where the others would.
  LotCarBehaviour* MakeChallengeCar() {
    LotCarBehaviour* car = MakeCar("Challenger", 0, 1);
    car->isChallengeCar = true;
    car->challengeCarStopPositionFromEnd = kStopFromEnd;
    car->challengeCarJoinPositionFromEnd = kJoinFromEnd;
    return car;
  }
  // Forces the car out instead of waiting for a player's press, so these tests need no input
  // object.
  void SendOut(LotCarBehaviour& car) {
    StartLot(LevelType::Challenge);
    car.ForceExit();
  }
  engine::Entity* Prop(const std::string& name) {
    engine::Entity* e = runtime.CreateEntity(name);
    // Starts switched off, so finding it active later shows that the goal turned it on.
    e->SetActive(false);
    return e;
  }

  ChallengeCompleteTriggerer* goal = nullptr;
  // Negative means not reached yet, which is what the wait for reachedAt >= 0 relies on.
  double reachedAt = -1;
  std::vector<double> completedAt;
};

struct FinaleCase {
  ChallengeLevelType type;
  int fires;
  // Seconds from GoalReached to ChallengeCompleted, checked to within 0.05.
  double completesAfter;
};

class ChallengeFinaleTest : public ChallengeGoalTest,
                            public ::testing::WithParamInterface<FinaleCase> {};

TEST_P(ChallengeFinaleTest, TheKindPlaysItsFinaleAndThenCompletesOnce) {
  const FinaleCase& c = GetParam();
  MakeGoal(c.type);
  engine::Entity* camera = runtime.CreateEntity("FinalCam");
  camera->SetActive(false);
  goal->finalCam = camera->AddComponent<engine::VirtualCamera>();
  engine::Entity* lights = Prop("BackupLights");
  // Lights and thief are handed over for every kind, so the test also proves that the lights stay
  // dark when the kind is not Police.
  goal->_policeCarLights = {engine::Ref<engine::Entity>(lights)};
  engine::Entity* thiefEntity = runtime.CreateEntity("Thief");
  auto* thief = thiefEntity->AddComponent<ThiefBehaviour>();
  thief->selfAnimator = thiefEntity->AddComponent<engine::Animator>();
  goal->_thiefBehaviour = thief;
  std::vector<engine::Entity*> fires;
  for (int i = 0; i < c.fires; ++i) {
    fires.push_back(runtime.CreateEntity("Fire" + std::to_string(i)));
    goal->_fires.emplace_back(fires.back());
  }

  SendOut(*MakeChallengeCar());
  // Has to stop the test on failure: with reachedAt still at -1 the time differences below would
  // mean nothing.
  ASSERT_TRUE(RunUntil([&] { return reachedAt >= 0; }, 10));
  EXPECT_TRUE(camera->ActiveSelf()) << "the final camera takes over";
  const bool police = c.type == ChallengeLevelType::Police;
  EXPECT_EQ(lights->ActiveSelf(), police) << "the backup's lights come on at once";
  if (police) {
    EXPECT_FALSE(thief->IsCaught());
    // The thief is caught about 0.3 s after the goal is reached and completion follows at 0.6 s,
    // so this wait ends before the finale does.
    ASSERT_TRUE(RunUntil([&] { return thief->IsCaught(); }, 1));
    EXPECT_NEAR(engine::Time::Seconds() - reachedAt, 0.3, 0.05) << "the thief raises his hands";
  }
  ASSERT_TRUE(RunUntil([&] { return !completedAt.empty(); }, 5));
  EXPECT_NEAR(completedAt.front() - reachedAt, c.completesAfter, 0.05);
  for (engine::Entity* fire : fires)
    EXPECT_NEAR(fire->transform().LocalScale().x, 0, 1e-4) << "put out";
  // Runs on past the finale, so that a late second completion would be counted.
  Seconds(2);
  EXPECT_EQ(completedAt.size(), 1u) << "one finale";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChallengeFinaleTest,
                         ::testing::Values(FinaleCase{ChallengeLevelType::Police, 0, 0.6},
                                           // three fires, one second each
                                           FinaleCase{ChallengeLevelType::FireTruck, 3, 3.0},
                                           FinaleCase{ChallengeLevelType::Ambulance, 0, 0.0}));

// Each case gets a fresh goal at z 0 and a car placed beyond it, then moved into it. The two lot
// car cases use the same template and differ only in isChallengeCar, so the flag alone decides
// whether the goal reacts.
TEST_F(ChallengeGoalTest, OnlyTheChallengeCarReachesTheGoal) {
  struct Case {
    const char* what;
    const char* templateName;
    bool challenge;
    bool reaches;
  };
  const Case cases[] = {
      {"a traffic car", "Templates/Cars/TrafficCar", false, false},
      {"a normal lot car", "Templates/Cars/LotCar", false, false},
      {"the challenge car", "Templates/Cars/LotCar", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reachedAt = -1;
    // Ambulance completes without delay, so the few frames below are enough to see both the reach
    // and the completion.
    MakeGoal(ChallengeLevelType::Ambulance, 0);
    engine::Entity* car = engine::InstantiateTemplate(c.templateName);
    // The guard lets this line serve a template without a LotCarBehaviour, which has no flag to
    // set.
    if (auto* lotCar = car->GetComponent<LotCarBehaviour>()) lotCar->isChallengeCar = c.challenge;
    car->transform().SetPosition({0, 0, 3});
    Frames(2);
    car->transform().SetPosition({0, 0, 0});  // drives into the goal
    Frames(3);
    EXPECT_EQ(goal->IsReached(), c.reaches);
    EXPECT_EQ(completedAt.empty(), !c.reaches);
    completedAt.clear();
    // Car and goal both go before the next case puts its own at the same spot.
    runtime.Destroy(car);
    runtime.Destroy(&goal->entity());
    Frames(1);
  }
}

TEST_F(ChallengeGoalTest, TwoChallengeCarsInOneZoneEachGetTheirOwnSizeBack) {
  engine::Entity* zoneEntity = runtime.CreateEntity("Zone");
  auto* box = zoneEntity->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->SetSize({6, 2, 6});
  auto* zone = zoneEntity->AddComponent<ChallengeLevelForcedChallengeCarIsKinematicToggler>();
  auto makeCar = [this](bool challenge, engine::Vec3 size, float x) {
    engine::Entity* e = engine::InstantiateTemplate("Templates/Cars/LotCar");
    e->GetComponent<LotCarBehaviour>()->isChallengeCar = challenge;
    auto* collider = e->GetComponent<engine::BoxCollider>();
    collider->SetSize(size);
    e->transform().SetPosition({x, 0, 10});
    return collider;
  };
  engine::BoxCollider* first = makeCar(true, {0.8f, 0.6f, 1.5f}, -1);
  engine::BoxCollider* second = makeCar(true, {0.9f, 0.8f, 2.2f}, 1);
  engine::BoxCollider* plain = makeCar(false, {0.8f, 0.6f, 1.5f}, 2);
  Frames(2);
  for (engine::BoxCollider* car : {first, second, plain})
    car->transform().SetPosition(car->transform().Position() - engine::Vec3(0, 0, 10));
  Frames(2);
  EXPECT_EQ(zone->FlattenedCount(), 2);
  // Only the length shrinks, to 0.1; width and height stay as they were.
  EXPECT_EQ(first->Size(), engine::Vec3(0.8f, 0.6f, 0.1f));
  EXPECT_EQ(second->Size(), engine::Vec3(0.9f, 0.8f, 0.1f));
  EXPECT_EQ(plain->Size(), engine::Vec3(0.8f, 0.6f, 1.5f)) << "not a challenge car";

  // The first car leaves alone, so restoring its size must not touch the one still in the zone.
  first->transform().SetPosition({-1, 0, 10});
  Frames(2);
  EXPECT_EQ(first->Size(), engine::Vec3(0.8f, 0.6f, 1.5f));
  EXPECT_EQ(second->Size(), engine::Vec3(0.9f, 0.8f, 0.1f)) << "still inside";
  second->transform().SetPosition({1, 0, 10});
  Frames(2);
  EXPECT_EQ(second->Size(), engine::Vec3(0.9f, 0.8f, 2.2f)) << "its own size, not the first car's";
  EXPECT_EQ(zone->FlattenedCount(), 0);
}

// Once the challenge car has left the lot nobody else listens to it: the watch ends the level
// whatever becomes of the car.
struct WayCase {
  const char* what;
  // A plain function pointer, so only lambdas without captures fit; what they need comes in as the
  // test and the car.
  void (*meanwhile)(ChallengeGoalTest&, LotCarBehaviour&);  // once it has left the lot
  float goalZ;
  const char* failure;  // empty: it wins
  // Upper limit in seconds, counted from the moment the car leaves the lot.
  double within;
};

class ChallengeCarOnItsWayTest : public ChallengeGoalTest,
                                 public ::testing::WithParamInterface<WayCase> {
 public:
  // Public because the lambdas in the case table call it from outside the class. The traffic is
  // centred 0.2 before the goal's near face at kExitEnd - 0.6, so the car meets it on the way.
  void PlaceTrafficOnItsWay() { MakeStandingTraffic(kExitEnd - 0.8f); }
};

TEST_P(ChallengeCarOnItsWayTest, TheLevelEndsOnceWhateverBecomesOfTheCar) {
  const WayCase& c = GetParam();
  MakeGoal(ChallengeLevelType::Ambulance, c.goalZ);
  LotCarBehaviour* car = MakeChallengeCar();
  auto* watch = runtime.CreateEntity("Level")->AddComponent<ChallengeCarWatch>();
  watch->Watch(goal, {car});
  int completions = 0;
  std::vector<std::string> failures;
  watch->ChallengeCompleted.Subscribe([&] { ++completions; });
  watch->ChallengeFailed.Subscribe([&](const std::string& why) { failures.push_back(why); });
  bool left = false;
  car->ExitedLot.Subscribe([&](LotCarBehaviour*) { left = true; });
  SendOut(*car);
  ASSERT_TRUE(RunUntil([&] { return left; }, 5));
  const double leftAt = engine::Time::Seconds();
  // The car may be despawned in here, so the pointer is not used again after this call.
  c.meanwhile(*this, *car);
  // One second more than allowed, so a slightly late ending is reported by the time check below
  // rather than as no ending at all.
  ASSERT_TRUE(RunUntil([&] { return completions + failures.size() > 0; }, c.within + 1));
  const std::string failure = c.failure;
  if (failure.empty()) {
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(failures.empty());
  } else {
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures.front(), failure);
    EXPECT_EQ(completions, 0);
  }
  EXPECT_LE(engine::Time::Seconds() - leftAt, c.within);
  if (failure == ChallengeCarWatch::GoalMissedReason) {
    EXPECT_GE(engine::Time::Seconds() - leftAt, ChallengeCarWatch::MaxSecondsToReachGoal - 0.05)
        << "the car had its time to get there";
  }
  // Outlasts the watch's whole time limit, so a timeout still pending after a win or a crash would
  // show up as a second ending.
  Seconds(ChallengeCarWatch::MaxSecondsToReachGoal + 1);
  EXPECT_EQ(completions + static_cast<int>(failures.size()), 1) << "the level ends once";
}

INSTANTIATE_TEST_SUITE_P(
    Fates, ChallengeCarOnItsWayTest,
    ::testing::Values(WayCase{"ReachesTheGoal", [](ChallengeGoalTest&, LotCarBehaviour&) {},
                              ChallengeGoalTest::kExitEnd - 0.3f, "", 3},
                      WayCase{"CrashesOnItsWay",
                              [](ChallengeGoalTest& t, LotCarBehaviour&) {
                                // The cast holds because this table feeds only
                                // ChallengeCarOnItsWayTest, whose body passes itself as the first
                                // argument.
                                static_cast<ChallengeCarOnItsWayTest&>(t).PlaceTrafficOnItsWay();
                              },
                              ChallengeGoalTest::kExitEnd - 0.3f, "traffic_car", 3},
                      WayCase{"IsDespawned",
                              [](ChallengeGoalTest&, LotCarBehaviour& car) { car.Despawn(); },
                              ChallengeGoalTest::kExitEnd - 0.3f, "challenge_car_despawned", 1},
                      WayCase{"NeverGetsThere", [](ChallengeGoalTest&, LotCarBehaviour&) {}, 40,
                              "challenge_goal_missed",
                              ChallengeCarWatch::MaxSecondsToReachGoal + 1}),
    [](const ::testing::TestParamInfo<WayCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vantaro
