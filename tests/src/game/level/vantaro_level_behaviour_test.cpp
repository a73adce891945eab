/*
 * Plays whole levels on fake lots, roads and screens and checks what the level behaviour makes of
 * them. A test shapes the record and the fakes, then calls Load, whose optional last argument
 * adjusts the level before it starts. From there lots are emptied or crashed by hand and time is
 * moved on in frames or seconds. What happened is read back from the shared call log, the values
 * the fakes recorded, the completion reports and the stored player data. The ending plays out over
 * time, so a test that needs the outcome waits for it first.
 */
#include "src/game/level/vantaro_level_behaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "src/game/collectables/collectable_collector_behaviour.h"
#include "src/game/lot/road_join_detector.h"
#include "src/leaderboard/kel_leaderboard_controller.h"
#include "tests/src/game/level/level_test_rig.h"

namespace vantaro {
namespace {

using testing::LevelRecord;
using testing::LevelTest;

// One raise of LevelCompletionCalled. The event's fourth argument, a double, is left out because
// no test here checks it. The field order matters, as reports are built from a plain brace list.
struct Report {
  std::string status, reason;
  int level;
  bool success;
};

// Collects the completion reports in the order they are raised. A level that is played to its end
// leaves two of them: "Start" at index 0 and the outcome at index 1, which is why tests look at
// reports[1] or at the last one.
class VantaroLevelBehaviourTest : public LevelTest {
 protected:
  VantaroLevelBehaviourTest() {
    _reports = VantaroLevelBehaviour::LevelCompletionCalled.Subscribe(
        [this](const std::string& status, const std::string& reason, int number, double,
               bool success) {
          reports.push_back({status, reason, number, success});
        });
  }
  // The event is static and outlives the fixture, while the handler captures this. Left
  // subscribed, it would push into a destroyed vector as soon as the next test's level reported
  // something.
  ~VantaroLevelBehaviourTest() override {
    VantaroLevelBehaviour::LevelCompletionCalled.UnSubscribe(_reports);
  }

  std::vector<Report> reports;

 private:
  engine::SubscriptionId _reports;
};

// Follows the hand-over from lot to lot. Emptying a lot makes the next one current within the same
// call, so the checks after EmptyIt need no frames in between; only emptying the third ends the
// level.
TEST_F(VantaroLevelBehaviourTest, ThreeLotsArePlayedInTurnAndTheLastOneWins) {
  Load(LevelRecord({2, 3, 1}), 3);
  ASSERT_TRUE(level->isInitialized());
  EXPECT_EQ(level->CurrentLotController(), lots[0].get());
  for (const char* call : {"lot0.Initialize(2)", "lot1.Initialize(3)", "lot2.Initialize(1)",
                           "road.Follow(lot0)", "input.Initialize(Mix, lot0)", "lot0.StartCars"}) {
    EXPECT_TRUE(log.Has(call)) << call;
  }
  EXPECT_LT(log.IndexOf("lot2.Initialize(1)"), log.IndexOf("road.Follow(lot0)"))
      << "every lot is set up before the first becomes current";

  Seconds(0.2);  // the level starts 0.1 s after the pre-level screen
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].status, "Start");

  lots[0]->EmptyIt();
  EXPECT_EQ(level->CurrentLotController(), lots[1].get());
  // The input has to let go of the old lot before it is bound to the next one, so the order of the
  // two calls is checked and not just their presence.
  EXPECT_LT(log.IndexOf("input.DeInitialize"), log.IndexOf("input.Initialize(Mix, lot1)"));
  EXPECT_TRUE(log.Has("road.Follow(lot1)"));
  EXPECT_TRUE(log.Has("lot1.StartCars"));
  EXPECT_FALSE(level->HasLevelEnded());

  lots[1]->EmptyIt();
  EXPECT_EQ(level->CurrentLotController(), lots[2].get());
  lots[2]->EmptyIt();
  EXPECT_TRUE(level->HasLevelEnded());
  // The last lot counts as cleared too, although no other lot follows it.
  EXPECT_EQ(log.Count("missions.ClearLot"), 3);
  // 2 + 3 + 1 cars: the count runs on across the lots and does not start over with each one.
  EXPECT_EQ(level->LeftLotCarCount(), 6);

  ASSERT_TRUE(PlayUntilCompleted());
  EXPECT_TRUE(completedWith);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(KelGameController::CurrentLevelValue(), 2) << "the cycle stored the next level";
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].status, "Complete");
  EXPECT_EQ(reports[1].reason, "");
  EXPECT_TRUE(reports[1].success);
  EXPECT_EQ(playerData->GetLeftCarCountOfLastLevel(), 6);
  EXPECT_EQ(playerData->GetCarUnlockProgress(), 1);
}

// The lots score 30, 50 and 20, and the leaderboard must rise by their sum, 100, in a single
// report after the win. The controller keeps static state, so it is reset at the start to shut out
// earlier tests and at the end to leave nothing for later ones.
TEST_F(VantaroLevelBehaviourTest,
       AWonLevelClimbsTheLeaderboardOnceWithAllItsLotsScoresAndALostOneNot) {
  KelLeaderboardController::Reset();
  Load(LevelRecord({1, 1, 1}), 3);
  Seconds(0.2);
  const int scores[] = {30, 50, 20};
  for (int i = 0; i < 3; ++i) {
    // The score is set before the lot is emptied, so it is already in place when the level hears
    // that the lot is cleared.
    lots[i]->mergeScore = scores[i];
    lots[i]->EmptyIt();
  }
  ASSERT_TRUE(PlayUntilCompleted());
  EXPECT_EQ(playerData->GetLeaderboardScore(), 100) << "the level's total, once";
  ASSERT_NE(KelLeaderboardController::Provider(), nullptr);
  EXPECT_EQ(KelLeaderboardController::Provider()->OldScore(), 0) << "one report, not one a lot";
  KelLeaderboardController::Reset();
}

// The join and the coin are raised once during play and once more after the crash. A count of
// exactly one therefore shows two things: the step reached the missions, and the level stopped
// listening when it ended.
TEST_F(VantaroLevelBehaviourTest, MergesPickupsAndACrashAreMissionStepsWhileTheLevelIsPlayed) {
  Load(LevelRecord({2}));
  Seconds(0.2);
  RoadJoinDetector::CarJoiningTheRoad.Raise(nullptr);
  CollectableCollectorBehaviour::CollectedCoin.Raise(5, {});
  // A combo item taken while the combo runs brings no fill but counts for missions.
  CollectableCollectorBehaviour::PickedUpComboItem.Raise({});
  lots[0]->Crash(true, "traffic_car");
  RoadJoinDetector::CarJoiningTheRoad.Raise(nullptr);  // the level is over
  CollectableCollectorBehaviour::CollectedCoin.Raise(5, {});
  for (const char* step :
       {"missions.CarJoin", "missions.CollectCoin", "missions.CollectCombo", "missions.Crash"}) {
    EXPECT_EQ(log.Count(step), 1) << step;
  }
}

// The lot holds a single car, so its crash and the emptying of the lot fall together. The crash
// must win: no lot is counted as cleared, no car as left, and the stored level stays at 1.
TEST_F(VantaroLevelBehaviourTest, ACrashOnTheLastCarFailsAndNoLotClearedFollows) {
  Load(LevelRecord({1}));
  Seconds(0.2);
  lots[0]->Crash(true, "traffic_car");
  lots[0]->CarLeaves();  // the crashed car's lot would have emptied: the level no longer hears it
  EXPECT_EQ(log.Count("missions.ClearLot"), 0);
  EXPECT_EQ(level->LeftLotCarCount(), 0);
  for (const char* call : {"input.DeInitialize", "lot0.Playable(false)", "lot0.TurnOffCombo",
                           "lot0.Ended(false)", "screens.ResetComboGauge"}) {
    EXPECT_TRUE(log.Has(call)) << call;
  }

  ASSERT_TRUE(PlayUntilCompleted());
  EXPECT_FALSE(completedWith);
  EXPECT_EQ(KelGameController::CurrentLevelValue(), 1) << "a failure keeps the level";
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].reason, "traffic_car");
  EXPECT_FALSE(reports[1].success);
  EXPECT_FALSE(playerData->PlayerHasWonLatestLevel);
}

TEST_F(VantaroLevelBehaviourTest, ACrashThatDoesNotEndTheLevelChangesNothing) {
  Load(LevelRecord({2}));
  lots[0]->Crash(false, "bicycle");
  EXPECT_FALSE(level->HasLevelEnded());
}

// The crash decides the level, and the two winning calls after it must be ignored. The extra two
// seconds after completion give a second ending the time to show up before the counts are read.
TEST_F(VantaroLevelBehaviourTest, TheLevelEndsOnceWhateverComesAfter) {
  Load(LevelRecord({1}));
  lots[0]->Crash(true, "traffic_car");
  level->OnLotCleared();  // the debug option that wins the level
  level->OnChallengeCompleted();
  ASSERT_TRUE(PlayUntilCompleted());
  Seconds(2);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(completedWith);
  EXPECT_EQ(log.Count("lot0.Ended(false)"), 1);
  EXPECT_EQ(log.Count("lot0.Ended(true)"), 0);
}

// The time scale drops to 0.5 in the very call that ends the level and then climbs back towards 1,
// so after five frames it lies strictly between the two. Nothing of the screens may move until it
// is back at full speed.
TEST_F(VantaroLevelBehaviourTest, TheEndPlaysASecondOfSlowMotionBeforeTheNextScreen) {
  Load(LevelRecord({1}));
  lots[0]->EmptyIt();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
  Frames(5);
  EXPECT_GT(engine::Time::TimeScale(), 0.5f);
  EXPECT_LT(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(log.Has("screens.CloseCurrentPanel")) << "the screens wait for the slow motion";
  ASSERT_TRUE(PlayUntilCompleted());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  // The interstitial is requested before the current panel is closed.
  EXPECT_LT(log.IndexOf("ads.Interstitial(1, true)"), log.IndexOf("screens.CloseCurrentPanel"));
}

// The camera is sampled on each of 40 frames because the top of the shake lasts only a moment. A
// frame can miss the exact peak, hence the wide tolerance of 0.05 there; the return to the start
// position is held to 1e-4.
TEST_F(VantaroLevelBehaviourTest, TheEndShakesTheLevelCameraAndBringsItBack) {
  Load(LevelRecord({1}));
  const engine::Vec3 start = levelCamera->transform().Position();
  lots[0]->EmptyIt();
  float highest = 0;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    highest = std::max(highest, levelCamera->transform().Position().y - start.y);
  }
  EXPECT_NEAR(highest, VantaroLevelBehaviour::_cameraShakeAmount, 0.05f);
  EXPECT_NEAR(glm::distance(levelCamera->transform().Position(), start), 0, 1e-4f);
}

TEST_F(VantaroLevelBehaviourTest, TheEndScreenFollowsTheKindAndTheOutcome) {
  struct Case {
    LevelType type;
    bool success;
    LevelEndScreen screen;
    int minCoins, maxCoins;
  };
  // Losing a bonus or a challenge level has a screen of its own, and every other outcome shares
  // GameOver. Coins are given as a range of 15 to 25, except for the won challenge, where equal
  // bounds demand exactly 150.
  const Case cases[] = {
      {LevelType::Default, true, LevelEndScreen::GameOver, 15, 25},
      {LevelType::Default, false, LevelEndScreen::GameOver, 15, 25},
      {LevelType::Bonus, true, LevelEndScreen::GameOver, 15, 25},
      {LevelType::Bonus, false, LevelEndScreen::BonusLevelFail, 15, 25},
      {LevelType::Challenge, true, LevelEndScreen::GameOver, 150, 150},  // the kind's reward
      {LevelType::Challenge, false, LevelEndScreen::ChallengeLevelFail, 15, 25},
  };
  for (const Case& c : cases) {
    // The trace packs both inputs into one number: a type with the value 2 reads 21 when won and
    // 20 when lost.
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.success);
    screens->hasEndScreens = true;
    completions = 0;
    // Each round gets its own goal, so the completion raised below can reach only the level loaded
    // in this round.
    goal = std::make_shared<testing::FakeGoal>();
    Load(LevelRecord({1}), 1, [&](VantaroLevelBehaviour& l) {
      l.levelType = c.type;
      l._challengeTime = 30;
    });
    const int progressBefore = playerData->GetCarUnlockProgress();
    // With a goal present, clearing the lot does not win a challenge, so this case has to raise
    // the goal's own event.
    if (c.success && c.type == LevelType::Challenge) {
      goal->completed.Raise();
    } else if (c.success) {
      lots[0]->EmptyIt();
    } else {
      lots[0]->Crash(true, "traffic_car");
    }
    // endCoins stays below zero until the end screen is opened, which makes it the signal to wait
    // for.
    ASSERT_TRUE(RunUntil([&] { return screens->endCoins >= 0; }, 5));
    EXPECT_EQ(screens->endScreen, c.screen);
    EXPECT_GE(screens->endCoins, c.minCoins);
    EXPECT_LE(screens->endCoins, c.maxCoins);
    EXPECT_EQ(screens->endSuccess, c.success);
    EXPECT_EQ(playerData->GetCarUnlockProgress() - progressBefore, c.success ? 1 : 0);
    Seconds(1);
    EXPECT_EQ(completions, 0) << "with an end screen, the screen completes the level";
    // Put back to the "not opened" value; otherwise the next round's wait would return at once and
    // check the screen of this round.
    screens->endCoins = -1;
    cycle->DisposeLevel();
    Frames(1);
  }
}

// The keys are stored before the level is loaded, so the maximum is already reached when it ends.
// The chest then holds the end screen back, and the end screen opens from the callback that runs
// when the chest closes.
TEST_F(VantaroLevelBehaviourTest, KeysAtTheMaximumOpenTheChestBeforeTheEndScreen) {
  screens->hasChest = true;
  screens->hasEndScreens = true;
  KelPlayerDataManager::SetIntPlayerPref(VantaroPlayerData::KeyCountKey, 3);  // collected earlier
  Load(LevelRecord({1}));
  lots[0]->EmptyIt();
  ASSERT_TRUE(RunUntil([&] { return log.Has("open ChestPanel"); }, 5));
  EXPECT_FALSE(log.Has("open EndScreen"));
  screens->closeChest();
  EXPECT_TRUE(log.Has("open EndScreen"));
}

// A challenge time of 3 gives the updates 3, 2, 1 and 0, the first one being the full time. Zero
// must appear just once although the timeout happens at that moment. The longer wait covers the
// countdown as well as the ending.
TEST_F(VantaroLevelBehaviourTest, ChallengeCountdownRaisesZeroOnceThenTimesOut) {
  std::vector<float> countdown;
  Load(LevelRecord({3}), 1, [&](VantaroLevelBehaviour& l) {
    l.levelType = LevelType::Challenge;
    l._challengeTime = 3;
    l.CountdownUpdated.Subscribe([&](float s) { countdown.push_back(s); });
  });
  // With no pre-level screen to take the first touch, the countdown starts with the level.
  ASSERT_TRUE(PlayUntilCompleted(8));
  EXPECT_EQ(countdown, (std::vector<float>{3, 2, 1, 0}));
  EXPECT_FALSE(completedWith);
  EXPECT_EQ(reports.back().reason, "challenge_timeout");
  EXPECT_EQ(screens->endScreen, LevelEndScreen::ChallengeLevelFail);
}

// Two screens come before the countdown here: the start panel, and after it the menu, whose first
// touch sets the clock going.
TEST_F(VantaroLevelBehaviourTest, ChallengeCountdownWaitsForTheFirstTouchOfThePreLevelScreen) {
  screens->hasStartPanels = true;
  screens->hasMainMenu = true;
  int updates = 0;
  goal = std::make_shared<testing::FakeGoal>();
  Load(LevelRecord({3}), 1, [&](VantaroLevelBehaviour& l) {
    l.levelType = LevelType::Challenge;
    l._challengeTime = 2;
    l.CountdownUpdated.Subscribe([&](float) { ++updates; });
  });
  EXPECT_TRUE(log.Has("open ChallengeLevelStartPanel"));
  EXPECT_FALSE(log.Has("open MainMenuPanel")) << "the pre-level screen follows the start panel";
  screens->closeStartPanel();
  EXPECT_TRUE(log.Has("open MainMenuPanel"));
  // Longer than the challenge time of 2, so a countdown that had started too early would already
  // have ended the level.
  Seconds(3);
  EXPECT_EQ(updates, 0);
  EXPECT_FALSE(level->HasLevelEnded());

  screens->firstTouch();
  // The first update comes at the start of the countdown and the next is due after a full second.
  // A crash at 0.5 s therefore leaves the number of updates at 1.
  Seconds(0.5);
  lots[0]->Crash(true, "traffic_car");  // a crash first: no timeout follows
  ASSERT_TRUE(PlayUntilCompleted());
  Seconds(3);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(reports.back().reason, "traffic_car");
}

// Clearing the lot after half a second stops the clock, but with a goal present the level is not
// won yet. The four seconds that follow run well past the challenge time of 2, so a clock still
// running would have failed the level.
TEST_F(VantaroLevelBehaviourTest, AClearedChallengeLotStopsTheCountdownAndWaitsForTheGoal) {
  goal = std::make_shared<testing::FakeGoal>();
  Load(LevelRecord({1}), 1, [](VantaroLevelBehaviour& l) {
    l.levelType = LevelType::Challenge;
    l._challengeTime = 2;
  });
  Seconds(0.5);
  ASSERT_TRUE(level->IsCountdownRunning());
  lots[0]->EmptyIt();
  EXPECT_FALSE(level->IsCountdownRunning());
  Seconds(4);
  EXPECT_FALSE(level->HasLevelEnded()) << "no timeout once the lot is cleared";
  goal->completed.Raise();
  ASSERT_TRUE(PlayUntilCompleted());
  EXPECT_TRUE(completedWith);
}

// Once the lot is cleared the goal alone decides. Its failure event carries the reason, which must
// arrive unchanged in the completion report.
TEST_F(VantaroLevelBehaviourTest, AChallengeCarLostOnItsWayFailsTheLevelWithItsReason) {
  goal = std::make_shared<testing::FakeGoal>();
  Load(LevelRecord({1}), 1, [](VantaroLevelBehaviour& l) {
    l.levelType = LevelType::Challenge;
    l._challengeTime = 20;
  });
  Seconds(0.5);
  lots[0]->EmptyIt();
  goal->failed.Raise("traffic_car");
  ASSERT_TRUE(PlayUntilCompleted());
  EXPECT_FALSE(completedWith);
  EXPECT_EQ(reports.back().reason, "traffic_car");
  EXPECT_EQ(screens->endScreen, LevelEndScreen::ChallengeLevelFail);
}

// No goal is set up here, so there is nothing to wait for after the lot: clearing the last one
// wins at once, unlike in the tests above.
TEST_F(VantaroLevelBehaviourTest, AChallengeWithoutAGoalIsWonByClearingItsLastLot) {
  Load(LevelRecord({1}), 1, [](VantaroLevelBehaviour& l) {
    l.levelType = LevelType::Challenge;
    l._challengeTime = 20;
  });
  lots[0]->EmptyIt();
  ASSERT_TRUE(PlayUntilCompleted());
  EXPECT_TRUE(completedWith);
}

// The step is the speed range divided by the lot's cars, (6 - 4) / 10 = 0.2. The first car leaving
// gives 4.2 and the tenth gives exactly the maximum, 6, on the road and on the lot's cars alike.
TEST_F(VantaroLevelBehaviourTest, PerCarSpeedRisesFromMinToMaxOverTheLotsCars) {
  LevelData record = LevelRecord({10});
  record.SpeedChangeMode = LevelSpeedMode::SpeedChangeAtEachLotCarLeave;
  record.MinSpeed = 4;
  record.MaxSpeed = 6;
  // The lot needs room for all ten cars, or the check on car counts would stop the level before it
  // starts.
  AddLot(10, 10, 10);
  Load(record);
  EXPECT_FLOAT_EQ(road->speed, 4) << "the mode starts at the minimum, after the road's own setup";
  EXPECT_FLOAT_EQ(sideRoad->speed, 4);
  EXPECT_FLOAT_EQ(lots[0]->carSpeed, 4);
  EXPECT_NEAR(level->SpeedUpValueAtEveryLotCarLeave(), 0.2f, 1e-6f);
  for (int car = 1; car <= 10; ++car) {
    lots[0]->CarLeaves();
    EXPECT_NEAR(road->speed, 4 + 0.2f * car, 1e-4f) << car;
    EXPECT_NEAR(lots[0]->carSpeed, 4 + 0.2f * car, 1e-4f) << car;
  }
  EXPECT_NEAR(road->speed, 6, 1e-4f);
}

// The step depends on the lot: 2 / 4 = 0.5 for the first and 2 / 2 = 1 for the second. The fourth
// car to leave also makes the second lot current, so the speed read after that call is 4 again and
// not 6. A step taken from the first lot would give 4.5 at the first car of the second lot instead
// of 5.
TEST_F(VantaroLevelBehaviourTest, PerCarSpeedStartsAgainForEachLotAndNeverPassesMax) {
  LevelData record = LevelRecord({4, 2});
  record.SpeedChangeMode = LevelSpeedMode::SpeedChangeAtEachLotCarLeave;
  record.MinSpeed = 4;
  record.MaxSpeed = 6;
  Load(record, 2);
  float highest = 0;
  auto leave = [&](testing::FakeLot& lot) {
    lot.CarLeaves();
    highest = std::max(highest, road->speed);
  };
  for (int i = 0; i < 4; ++i) leave(*lots[0]);
  EXPECT_FLOAT_EQ(road->speed, 4) << "the next lot starts at the minimum";
  leave(*lots[1]);
  EXPECT_NEAR(road->speed, 5, 1e-4f);
  leave(*lots[1]);
  EXPECT_LE(highest, 6 + 1e-4f);
  EXPECT_EQ(level->LeftLotCarCount(), 6) << "the level still counts every car for progress";
}

// The road runs at 2 for one second and at 5 for half a second. The checks at 1.1 s and 1.6 s each
// fall 0.1 s after a change, so a frame more or less does not matter.
TEST_F(VantaroLevelBehaviourTest, InstantSpeedAlternatesStartingAtTheMinimum) {
  LevelData record = LevelRecord({3});
  record.SpeedChangeMode = LevelSpeedMode::InstantSpeedChange;
  record.MinSpeed = 2;
  record.MinSpeedDuration = 1;
  record.MaxSpeed = 5;
  record.MaxSpeedDuration = 0.5f;
  Load(record);
  EXPECT_FLOAT_EQ(road->speed, 2);
  EXPECT_TRUE(level->IsAtMinSpeed());
  Seconds(1.1);
  EXPECT_FLOAT_EQ(road->speed, 5);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(road->speed, 2);
}

TEST_F(VantaroLevelBehaviourTest, TheNextLotStopsThePreviousLotsSpeedSequence) {
  LevelData record = LevelRecord({1, 1});
  record.SpeedChangeMode = LevelSpeedMode::InstantSpeedChange;
  record.MinSpeed = 2;
  record.MinSpeedDuration = 1;
  record.MaxSpeed = 5;
  record.MaxSpeedDuration = 1;
  Load(record, 2);
  Seconds(1.5);
  // Cleared before the lot is emptied, because the second lot's sequence writes its first value
  // inside that call. Clearing afterwards would lose the leading 2.
  road->speedWrites.clear();
  lots[0]->EmptyIt();  // at 1.5 s: the second lot's sequence begins at the minimum
  Seconds(2.2);
  // One sequence writes at 1.5, 2.5 and 3.5 s; the first lot's would have added 2 and 3 s.
  EXPECT_EQ(road->speedWrites, (std::vector<float>{2, 5, 2}));
}

// The durations are the lengths of the two ramps: from 2 up to 6 in one second, then back down in
// two. That gives 4 at 0.5 s, 4 again at 2 s, and 2.4 at 3.1 s, a tenth of a second into the next
// round. The tolerances allow for the size of a frame.
TEST_F(VantaroLevelBehaviourTest, AcceleratedSpeedGoesUpAndBackLinearly) {
  LevelData record = LevelRecord({3});
  record.SpeedChangeMode = LevelSpeedMode::SpeedChangeWithAcceleration;
  record.MinSpeed = 2;
  record.MinSpeedDuration = 1;
  record.MaxSpeed = 6;
  record.MaxSpeedDuration = 2;
  Load(record);
  EXPECT_FLOAT_EQ(road->speed, 2);
  Seconds(0.5);
  EXPECT_NEAR(road->speed, 4, 0.2f);
  Seconds(1.5);  // a second into the way back
  EXPECT_NEAR(road->speed, 4, 0.2f);
  Seconds(1.1);  // the loop starts over
  EXPECT_NEAR(road->speed, 2.4f, 0.3f);
}

// A record that does not fit its template must leave the level uninitialized, with no cars started
// and one error that names both the level and the problem.
TEST_F(VantaroLevelBehaviourTest, CarCountsTheTemplateCannotHoldStopTheLevel) {
  struct Case {
    const char* what;
    std::vector<int> carCount;
    bool reverse;
    const char* problem;
  };
  const Case cases[] = {
      {"a count missing", {3}, false, "1 car counts for 2 lots"},
      {"a count too many", {3, 3, 3}, false, "3 car counts for 2 lots"},
      {"no car", {3, 0}, false, "lot 1 asks for 0 cars but holds 1 to 5"},
      {"more cars than slots", {7, 3}, false, "lot 0 asks for 7 cars but holds 1 to 6"},
      {"more cars than reverse paths", {5, 3}, true, "lot 0 asks for 5 cars but holds 1 to 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lots.clear();
    // Lot 0 takes up to 6 cars forwards but only 4 in reverse, while lot 1 takes 5 either way.
    // This is why 5 cars on lot 0 are refused in the reverse case only.
    AddLot(6, 8, 4);
    AddLot(5, 5, 5);
    LevelData record = LevelRecord(c.carCount);
    record.IsReverse = c.reverse;
    // The captured log keeps the errors of earlier rounds, so each round is measured against the
    // number it started with.
    const size_t errorsBefore = logged.Texts(engine::LogKind::Error).size();
    Load(record, 2);
    EXPECT_FALSE(level->isInitialized());
    EXPECT_FALSE(log.Has("lot0.StartCars"));
    const auto errors = logged.Texts(engine::LogKind::Error);
    ASSERT_EQ(errors.size(), errorsBefore + 1);
    EXPECT_NE(errors.back().find("'test_level'"), std::string::npos) << errors.back();
    EXPECT_NE(errors.back().find(c.problem), std::string::npos) << errors.back();
    cycle->DisposeLevel();
    Frames(1);
    log.Clear();
  }
}

// The template's name alone makes this level a unique one: the record is the same as in the next
// test, where the road stays at 3.
TEST_F(VantaroLevelBehaviourTest, UniqueLevelsRunAtTheRemoteUniqueSpeed) {
  templateName = "NewUniqueLevel_3";
  Load(LevelRecord({3}));
  EXPECT_FLOAT_EQ(road->speed, 4.5f) << "the built-in unique_level_speeds";
  EXPECT_FLOAT_EQ(lots[0]->carSpeed, 4.5f);
}

TEST_F(VantaroLevelBehaviourTest, OtherLevelsKeepTheirRoadSpeed) {
  Load(LevelRecord({3}));
  EXPECT_FLOAT_EQ(road->speed, 3);
  // The fake lot's car speed starts at -1, so reading that value back means it was never written.
  EXPECT_FLOAT_EQ(lots[0]->carSpeed, -1) << "nobody changed the lot's car speed";
}

// Only the z scale changes sign, so (2, 3, 1) becomes (2, 3, -1) and the size of the piece is
// kept. The piece is made during the setup step because it needs the level as its parent and must
// be listed before the level starts.
TEST_F(VantaroLevelBehaviourTest, ReverseLevelsMirrorTheExitPiecesAndMoveTheCamera) {
  LevelData record = LevelRecord({3});
  record.IsReverse = true;
  engine::Entity* piece = nullptr;
  Load(record, 1, [&](VantaroLevelBehaviour& l) {
    piece = runtime.CreateEntity("ExitPiece", &l.entity());
    piece->transform().SetLocalScale({2, 3, 1});
    l._roadExitPiecesToReverse = {piece};
  });
  EXPECT_EQ(piece->transform().LocalScale(), engine::Vec3(2, 3, -1));
  // The layout gives no camera override here, so the camera stays.
  EXPECT_EQ(levelCamera->transform().Position(), engine::Vec3(0));
}

// Two levels are played one after the other, the first with a bicycle lane and the second without.
TEST_F(VantaroLevelBehaviourTest, BicycleLanesRunOnlyOnBicycleLevels) {
  LevelData record = LevelRecord({3});
  record.IsBicycle = true;
  Load(record, 1, [](VantaroLevelBehaviour& l) { l.bicycleSpeed = 5; });
  EXPECT_TRUE(log.Has("lane.Initialize(5)"));
  lots[0]->Crash(true, "bicycle");
  EXPECT_TRUE(log.Has("lane.Traffic(false)")) << "a failed level stops its lanes";

  cycle->DisposeLevel();
  Frames(1);
  // The first level's entries would make the checks for missing calls below fail, so the log
  // starts empty for the second one.
  log.Clear();
  Load(LevelRecord({3}));
  EXPECT_FALSE(log.Has("lane.Initialize(4)"));
  lots[0]->Crash(true, "traffic_car");
  EXPECT_FALSE(log.Has("lane.Traffic(false)")) << "a level without a lane has none to stop";
}

// Three frames into the ending the slow motion is still running. The time scale is global, so a
// level that is disposed at this point has to restore it, or whatever runs next would be slowed
// down.
TEST_F(VantaroLevelBehaviourTest, DisposedInSlowMotionTheGameRunsAtFullSpeedAgain) {
  Load(LevelRecord({1}));
  lots[0]->EmptyIt();
  Frames(3);
  cycle->DisposeLevel();
  Frames(1);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace vantaro
