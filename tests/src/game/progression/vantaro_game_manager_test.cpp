/*
 * Plays a whole game from start-up into its levels and checks what the manager decides on the way:
 * when remote values are applied, which level is loaded, what is stored, and what is skipped or
 * reported. A test sets the scene's level list, stored level and remote values before StartGame,
 * then runs frames until a level runs or start-up ends. Results are read back from the recorded
 * loads, the captured log, the stored numbers and the services. Winning through
 * PlayCurrentLevel(true) moves to a later level, while PlayCurrentLevel(false) loads the same one
 * again.
 */
#include "src/game/progression/vantaro_game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "src/packages/attribution/sdk/local_attribution_service.h"
#include "src/packages/review/sdk/local_review_service.h"
#include "src/utils/comma_separated_list.h"
#include "tests/src/game/progression/game_manager_scene.h"
#include "tests/src/packages/analytics/analytics_lines.h"

namespace vantaro {
namespace {

using Names = std::vector<std::string>;

// Start-up is judged by its log text. If this line stands before the end line, the update applied
// the values; if it stands after, the end of start-up applied them. Rewording either message in
// the manager therefore means changing it here too.
constexpr std::string_view kApplied = "Applying remote values";
constexpr std::string_view kEndedInTime =
    "Sdk initialization process ended with sdks managed to initialize: True";
constexpr std::string_view kEndedLate =
    "Sdk initialization process ended with sdks managed to initialize: False";

TEST(VantaroGameManagerTest, AStartUpInTimeAppliesTheValuesOnceThroughTheUpdateAndPlaysLevel1) {
  testing::GameManagerScene game;
  game.StartGame();
  ASSERT_TRUE(game.RunUntilALevelRuns());

  EXPECT_EQ(game.log.Count(kApplied), 1);
  // LineOf gives -1 for a text that was not logged, so the end line must be known to exist before
  // the two positions are compared.
  ASSERT_NE(game.LineOf(kEndedInTime), -1);
  EXPECT_LT(game.LineOf(kApplied), game.LineOf(kEndedInTime))
      << "applied by the update, not at the end";
  EXPECT_TRUE(game.input->IsActive());
  EXPECT_EQ(game.loads, Names{"level_1"});
  EXPECT_NE(game.LineOf("loading level 1: level_1 (lot_layout, lot_template)"), -1);
  // The store holds the number from the first run on.
  EXPECT_EQ(engine::Preferences::GetInt(KelGameController::CurrentLevelKey, -1), 1);

  // The progress reaches the loading screen unchanged: a fraction, not a percentage.
  ASSERT_FALSE(game.forwardedShares.empty());
  // The scene records the shares on both sides of the hand-over, so equal lists mean none was
  // dropped, repeated or scaled. The range check below then rules out percentages, and a share of
  // exactly 1 as well.
  EXPECT_EQ(game.forwardedShares, game.mediatorShares);
  for (float share : game.forwardedShares) {
    EXPECT_GE(share, 0.0f);
    EXPECT_LT(share, 1.0f);
  }
}

TEST(VantaroGameManagerTest, TheLoadingPanelShowsWhileTheServicesStartAndClosesForGameplay) {
  testing::GameManagerScene game;
  game.withLoadingPanel = true;
  game.StartGame();
  ASSERT_NE(game.loadingPanel, nullptr);
  EXPECT_EQ(game.ui->CurrentPanel(), game.loadingPanel);
  // Five frames are too few for start-up to end, so the panel has to be still on screen here.
  game.runtime.RunFrames(5);
  EXPECT_TRUE(game.loadingPanel->IsShown()) << "start-up is still running";

  ASSERT_TRUE(game.RunUntilALevelRuns());
  game.runtime.RunFrames(30);  // its closing animation
  EXPECT_FALSE(game.loadingPanel->IsShown());
  EXPECT_EQ(game.ui->CurrentPanel(), nullptr);
}

TEST(VantaroGameManagerTest, AStartUpThatTimesOutAppliesTheDefaultsItselfAfterSevenSeconds) {
  testing::GameManagerScene game;
  // The remote config fails here, so no remote values arrive and the wait runs out. The built-in
  // defaults then have to be applied by the end of start-up itself.
  game.remoteOptions.failure = LocalRemoteConfigFailure::Throttled;
  game.StartGame();
  ASSERT_TRUE(game.RunUntilALevelRuns(9));

  ASSERT_EQ(game.log.Count(kApplied), 1);
  // The log time may fall 0.02 seconds short of the wait time, which leaves room for frame steps
  // that do not land exactly on it.
  EXPECT_GE(game.log.Find(kApplied)->seconds, VantaroGameManager::SDKInitializationWaitTime - 0.02);
  ASSERT_NE(game.LineOf(kEndedLate), -1);
  // This is the reverse of the order in a start-up that ends in time: here the end line comes
  // first and the values follow it.
  EXPECT_GT(game.LineOf(kApplied), game.LineOf(kEndedLate));
  EXPECT_EQ(game.loads, Names{"level_1"});
}

TEST(VantaroGameManagerTest, WinningLoadsTheNextNameAndFailingReloadsTheSameOne) {
  testing::GameManagerScene game;
  game.StartGame();
  ASSERT_TRUE(game.RunUntilALevelRuns());

  // The level cycle stores the next number before the manager's handler picks the next level.
  game.PlayCurrentLevel(true);
  EXPECT_EQ(game.StoredLevel(), 2);
  EXPECT_EQ(game.loads, (Names{"level_1", "level_2"}));
  // Counting waits for one more tick, because the old level needs to be gone by then and not at
  // the moment the next one loads. The count includes levels of either outcome, so a leftover from
  // a win or a failure would show as 2.
  game.runtime.Tick();
  EXPECT_EQ(game.runtime.FindAll<testing::BareLevel>(true).size(), 1u)
      << "the won level is disposed";

  game.PlayCurrentLevel(false);
  EXPECT_EQ(game.StoredLevel(), 2);
  EXPECT_EQ(game.loads, (Names{"level_1", "level_2", "level_2"}));
  game.runtime.Tick();
  EXPECT_EQ(game.runtime.FindAll<testing::BareLevel>(true).size(), 1u);
}

// Once per player: a failed attempt and its retry are the same milestone.
TEST(VantaroGameManagerTest, Level20IsReportedToAnalyticsAndAttributionOnceEvenWhenReplayed) {
  testing::GameManagerScene game;
  // Both counters read everything recorded so far, so a second report would raise them to 2
  // instead of going unnoticed.
  auto level20Events = [&] {
    const Names names = testing::AnalyticsEventNames(game.runtime);
    return std::count(names.begin(), names.end(), VantaroGameManager::Level20ReachedEventName);
  };
  auto attributionTokens = [&] {
    int count = 0;
    for (const std::string& line :
         game.runtime.GetService<LocalAttributionService>().MemoryLines()) {
      // One line counts once however often the token occurs in it, so the result is the number of
      // lines that carry it.
      if (line.find("\"token\":\"qk4zam\"") != std::string::npos) ++count;
    }
    return count;
  };
  // Level 20 is one win away: nothing may be reported while level 19 runs, and winning it stores
  // 20 and triggers the report.
  game.StoreLevel(19);
  game.StartGame();
  ASSERT_TRUE(game.RunUntilALevelRuns());
  EXPECT_EQ(level20Events(), 0);

  game.PlayCurrentLevel(true);
  EXPECT_EQ(level20Events(), 1);
  EXPECT_EQ(attributionTokens(), 1);
  game.PlayCurrentLevel(false);
  EXPECT_EQ(level20Events(), 1) << "failed and replayed";
  EXPECT_EQ(attributionTokens(), 1);
  // The sent flag is kept in the player's preferences, which is what makes the milestone once per
  // player and not once per run.
  EXPECT_EQ(KelPlayerDataManager::GetBooleanPlayerPref(
                KelAnalyticsController::Level20ReachedEventSentKey, false),
            true);
}

// With "first_rate_us_level" 4: prepared from the end of level 2 on, shown when level 4
// starts, and never again once it was on screen.
TEST(VantaroGameManagerTest, TheReviewIsPreparedAheadAndShownOnceAtItsLevel) {
  testing::GameManagerScene game;
  game.StoreLevel(2);
  game.StartGame();
  ASSERT_TRUE(game.RunUntilALevelRuns());
  LocalReviewService& reviews = game.runtime.GetService<LocalReviewService>();

  game.PlayCurrentLevel(true);  // level 2 won: 3 + 1 >= 4
  game.runtime.RunFrames(30);   // the handle arrives
  EXPECT_EQ(game.review->AdapterStatus(), InAppReviewAdapterStatus::InAppReviewReady);
  EXPECT_EQ(reviews.ShownCount(), 0) << "level 3 is before the review's level";

  // This wins level 3, so level 4 loads and the handle prepared earlier can be shown.
  game.PlayCurrentLevel(true);  // level 4 initialises
  game.runtime.RunFrames(3);
  EXPECT_EQ(reviews.ShownCount(), 1);
  EXPECT_TRUE(game.review->HasAskedAtLeastOnce());

  // The retry starts level 4 a second time, and the 30 frames give a repeated request time to
  // appear. The count has to stay at 1.
  game.PlayCurrentLevel(false);  // level 4 again
  game.runtime.RunFrames(30);
  EXPECT_EQ(reviews.ShownCount(), 1);
}

TEST(VantaroGameManagerTest, ARemoteLevelOrderArrivingMidLevelTakesEffectAtTheNextLoad) {
  testing::GameManagerScene game;
  game.useScriptedRemote = true;
  game.scriptedValues["level_order"] = CommaSeparatedList::Join(testing::NumberedLevels(10));
  game.StoreLevel(7);
  game.StartGame();
  ASSERT_TRUE(game.RunUntilALevelRuns());
  ASSERT_EQ(game.loads, Names{"level_7"});
  KelLevelBehaviourBase* playing = game.manager->CurrentLevel();
  // The level is started before the new order arrives, so the update meets a level in play and not
  // one merely loaded.
  game.cycle->StartLevel();

  Names reversed;
  // Builds level_20 down to level_11. None of these names is in the first order, so a load from
  // the old list could not pass for one from the new.
  for (int i = 20; i >= 11; --i) reversed.push_back("level_" + std::to_string(i));
  game.scriptedRemote->values["level_order"] = CommaSeparatedList::Join(reversed);
  // The values are replaced before the event is raised, so whoever reads them in response finds
  // the new order.
  game.remote->ValuesUpdated.Raise();
  game.runtime.RunFrames(3);
  EXPECT_EQ(game.cycle->LevelList(), reversed);
  // Comparing the pointer proves it is the same level object, where a reload under the same name
  // would give another one.
  EXPECT_EQ(game.manager->CurrentLevel(), playing) << "the level being played is not reloaded";
  EXPECT_EQ(game.loads.size(), 1u);

  playing->Complete(true);
  // Winning level 7 moves to level 8, which is index 7 of the new order: 20 - 7 = 13, so level_13
  // is loaded.
  EXPECT_EQ(game.loads.back(), reversed[7]);  // level 8: the eighth entry of the new order
}

// A refused order is dropped whole, even if some of its names are good. In the third case level_2
// exists, yet the scene's own ten levels stay, and the warning names nowhere_9 and not the later
// gone_3.
TEST(VantaroGameManagerTest, ARemoteLevelOrderThatDoesNotResolveIsRefusedNamingTheFirstBadName) {
  struct Case {
    std::string order;
    std::string named;  // in the warning that refuses it
  };
  const Case cases[] = {
      // An empty name is refused by the key's own rule; the built-in order then names levels
      // this catalog does not have, and is refused in turn.
      {"", "Remote value \"\" of key \"level_order\" refused"},
      {"level_2,,level_3", "Remote value \"level_2,,level_3\" of key \"level_order\" refused"},
      {"level_2,nowhere_9,gone_3", "Remote level order refused: level 'nowhere_9'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    testing::GameManagerScene scene;  // a fresh game for each order
    scene.useScriptedRemote = true;
    scene.scriptedValues["level_order"] = c.order;
    scene.StartGame();
    ASSERT_TRUE(scene.RunUntilALevelRuns());
    EXPECT_EQ(scene.cycle->LevelList(), testing::NumberedLevels(10));
    EXPECT_EQ(scene.loads, Names{"level_1"});
    const testing::LogCapture::Line* refusal = scene.log.Find(c.named);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->kind, engine::LogKind::Warning);
  }
}

// Change levels are running totals, so a theme's length is the step from the value before. The
// default 8,18,28,43,58 gives 8, 10, 10, 15, 15, and the two themes left over repeat the last step
// of 15. With 5,12 the steps are 5 and 7, and 7 repeats.
TEST(VantaroGameManagerTest, ThemeLengthsFollowTheEnvironmentChangeLevels) {
  struct Case {
    const char* changeLevels;  // null: the built-in default "8,18,28,43,58"
    std::vector<int> lengths;
  };
  const Case cases[] = {
      {nullptr, {8, 10, 10, 15, 15, 15, 15}},
      {"5,12", {5, 7, 7, 7, 7, 7, 7}},
      {"5", {8, 10, 10, 15, 15, 15, 15}},  // refused by its rule: the built-in default applies
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.changeLevels ? c.changeLevels : "default");
    testing::GameManagerScene scene;
    scene.themeCount = 7;
    scene.useScriptedRemote = true;
    // For the null case the key is left out altogether, which differs from sending an empty value.
    if (c.changeLevels) scene.scriptedValues["environment_change_levels"] = c.changeLevels;
    scene.StartGame();
    ASSERT_TRUE(scene.RunUntilALevelRuns());
    EXPECT_EQ(scene.ThemeLengths(), c.lengths);
  }
}

TEST(VantaroGameManagerTest, RemoteTuningReachesTheShopAndTheProgressRecord) {
  testing::GameManagerScene game;
  game.useScriptedRemote = true;
  game.scriptedValues["initial_car_name"] = "RoundyCar_01";
  game.scriptedValues["car_unlock_coin_amounts"] = "10,20,30";
  game.StartGame();
  ASSERT_TRUE(game.RunUntilALevelRuns());
  const VantaroShopData& shop = GameConfig::Instance()->ShopData();
  EXPECT_EQ(shop.OrderOfCarsUnlockByCurrency().front(), "RoundyCar_01");
  EXPECT_EQ(shop.PricesForUnlockableCarsWithCash(), (std::vector<int>{10, 20, 30}));
  EXPECT_TRUE(game.manager->vantaroPlayerData->IsCarUnlocked("RoundyCar_01"));

  // A car the records do not know is refused with a warning naming the key and the value; the
  // built-in default stands and the remaining steps still apply.
  game.scriptedRemote->values["initial_car_name"] = "Ghost_01";
  game.scriptedRemote->values["car_unlock_coin_amounts"] = "40";
  // Clearing the log first ties the refusal and the absence of errors to the second application
  // alone.
  game.log.lines.clear();
  game.manager->ApplyRemoteValues();
  EXPECT_TRUE(game.log.Errors().empty());
  const auto* refusal = game.log.Find("initial_car_name 'Ghost_01'");
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->kind, engine::LogKind::Warning);
  EXPECT_FALSE(game.manager->vantaroPlayerData->IsCarUnlocked("Ghost_01"));
  EXPECT_EQ(shop.OrderOfCarsUnlockByCurrency().front(), "RoundyCar_01");
  // The new price list replaces the old one as a whole: 40 alone remains, not 40 followed by 20
  // and 30.
  EXPECT_EQ(shop.PricesForUnlockableCarsWithCash(), (std::vector<int>{40}));
}

// On the very first run an unknown initial car is never stored as the player's only car.
TEST(VantaroGameManagerTest, AnUnknownInitialCarOnTheFirstRunGivesTheBuiltInOne) {
  testing::GameManagerScene game;
  game.useScriptedRemote = true;
  game.scriptedValues["initial_car_name"] = "Ghost_01";
  game.StartGame();
  ASSERT_TRUE(game.RunUntilALevelRuns());
  // Both the list of unlocked cars and the selection are checked, as a selected car that is not
  // unlocked would leave the player in a broken state.
  VantaroPlayerData& player = *game.manager->vantaroPlayerData;
  EXPECT_EQ(player.UnlockedCarNames(), (std::vector<std::string>{"RoundyCar_01"}));
  EXPECT_EQ(player.GetNameOfSelectedLotCar(), "RoundyCar_01");
  ASSERT_NE(game.log.Find("initial_car_name 'Ghost_01' names no car"), nullptr);
}

TEST(VantaroGameManagerTest, AListShorterThanTheRepeatEntryStillNamesALevel) {
  testing::GameManagerScene game;
  game.levelList = {"level_1", "level_2", "level_3"};
  game.startLevelRepeatWith = 5;
  game.StoreLevel(4);
  game.StartGame();
  ASSERT_TRUE(game.RunUntilALevelRuns());
  // The repeat entry 5 is clamped to 3, the last entry. Level 4 is past the end of the list and so
  // plays level_3, as does level 9.
  EXPECT_EQ(game.loads, Names{"level_3"});
  EXPECT_EQ(game.manager->GetLevelNameAt(9), "level_3");
}

// A level that cannot be played is skipped: the next level number that can be played plays in
// its place, and the stored number only moves once that level is won.
TEST(VantaroGameManagerTest, ALevelThatCannotBePlayedIsSkippedAndTheStoredNumberKept) {
  // The field stored is the number saved before the run and playedAs the number of the level that
  // really plays. They differ because skipping counts up through level numbers, not through list
  // entries.
  struct Case {
    const char* what;
    std::vector<std::string> levelList;
    int stored;
    std::string plays;
    int playedAs;
    Names skipped;  // warned of, in order
  };
  const Case cases[] = {
      {"no template", {"ghost_level", "level_2"}, 1, "level_2", 2, {"ghost_level"}},
      {"a run of broken ones",
       {"level_1", "stuck_level", "throwing_level", "level_4"},
       2,
       "level_4",
       4,
       {"stuck_level", "throwing_level"}},
      {"not in the catalog", {"nowhere_1", "level_2"}, 1, "level_2", 2, {"nowhere_1"}},
      {"past the list's end", {"level_1", "ghost_level"}, 2, "level_1", 3, {"ghost_level"}},
  };
  // In the last case level 2 is ghost_level, so level 3 is tried. With two entries repeating from
  // the first, level 3 wraps round to level_1, and winning it stores 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::GameManagerScene scene;
    scene.levelList = c.levelList;
    scene.startLevelRepeatWith = 1;
    scene.StoreLevel(c.stored);
    scene.StartGame();
    ASSERT_TRUE(scene.RunUntilALevelRuns());
    EXPECT_EQ(scene.cycle->CurrentLevelName(), c.plays);
    // Two numbers are in use here: the current one follows the skip, while the stored one waits
    // for a win. Storing the skipped-to number early would count levels the player never won.
    EXPECT_EQ(KelGameController::CurrentLevelValue(), c.playedAs);
    EXPECT_EQ(KelGameController::StoredLevelValue(), c.stored) << "progress unchanged until a win";
    for (const std::string& name : c.skipped) {
      const testing::LogCapture::Line* skip = scene.log.Find("('" + name + "') is skipped");
      ASSERT_NE(skip, nullptr) << name;
      EXPECT_EQ(skip->kind, engine::LogKind::Warning);
    }
    EXPECT_NE(scene.log.Find("is played in place of level " + std::to_string(c.stored)), nullptr);
    EXPECT_FALSE(scene.manager->UnplayableReason());

    scene.PlayCurrentLevel(true);
    EXPECT_EQ(KelGameController::StoredLevelValue(), c.playedAs + 1);
  }
}

// With no level that can be played the run cannot go on: it says why once, leaves the store as
// it was, and no level or subscription is left behind.
TEST(VantaroGameManagerTest, WithNoLevelThatCanBePlayedGameplayStopsSayingWhy) {
  // The search begins at the stored level, 3, so the reason names the third entry, throwing_level,
  // as the first failure although two unplayable entries stand before it in the list.
  struct Case {
    std::vector<std::string> levelList;
    std::string reason;
  };
  const Case cases[] = {
      {{}, "there is no level list to play"},
      {{"ghost_level", "stuck_level", "throwing_level", "nowhere_1"},
       "no level from level 3 on can be played; the first: level 3 ('throwing_level'): level "
       "'throwing_level' failed while initialising: TrafficController: no path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    testing::GameManagerScene scene;
    scene.levelList = c.levelList;
    scene.startLevelRepeatWith = 1;
    scene.StoreLevel(3);
    std::vector<std::string> raised;
    scene.StartGame();
    // Subscribing after StartGame is early enough because the search for a level runs in later
    // frames. Had the event been raised inside StartGame, raised would stay empty and the check
    // below would fail.
    scene.manager->NoPlayableLevel.Subscribe([&](const std::string& r) { raised.push_back(r); });
    ASSERT_TRUE(scene.RunUntilStartUpEnded());
    // Ten more frames give a repeated search or a second event time to show before the single
    // entry in raised is checked.
    scene.runtime.RunFrames(10);
    EXPECT_EQ(scene.manager->CurrentLevel(), nullptr);
    EXPECT_EQ(scene.cycle->LevelInitialized.Count(), 0) << "no subscription left behind";
    ASSERT_TRUE(scene.manager->UnplayableReason());
    EXPECT_EQ(*scene.manager->UnplayableReason(), c.reason);
    EXPECT_EQ(raised, std::vector<std::string>{c.reason});
    EXPECT_EQ(KelGameController::StoredLevelValue(), 3);
    EXPECT_EQ(scene.runtime.FindAll<testing::StuckLevel>(true).size(), 0u);
  }
}

}  // namespace
}  // namespace vantaro
