// The debug options on the game's own levels: tuning values read from and written to the
// running level's cars and detectors, saved and loaded, the level won through its own ending,
// and the cheats that change the level number and the coins within their ranges.
#include "src/debugger/debug_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "src/debugger/dev_tools_access.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/data/vantaro_level_data.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/game/lot/road_join_detector.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/progression/vantaro_unlockables_controller.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"

namespace vantaro {
namespace {

// Runs the debug options against the real shipped assets. SetUp prepares the catalogs, the player
// data and the game controller but loads no level. A test loads the one it needs, and starts it
// only when it wants to end it.
class DebugOptionsOnShippedLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The asset root is shared by the whole test program, so the old one is kept for TearDown.
    _previousRoot = engine::AssetDatabase::Root();
    engine::AssetDatabase::SetRoot(std::filesystem::path(VANTARO_SOURCE_DIR) / "assets");
    ASSERT_NE(engine::InstantiateTemplate("Templates/GameConfig"), nullptr);
    ASSERT_NE(engine::InstantiateTemplate("Templates/VantaroUnlockablesController"), nullptr);
    VantaroUnlockablesController* unlockables = VantaroUnlockablesController::Instance();
    // The player data below takes its theme keys from this controller, so the controller has to be
    // initialised first.
    unlockables->Initialize();
    playerData = std::make_shared<VantaroPlayerData>(
        unlockables->ThemeSetData().vantaroThemeDictionary.Keys(),
        [] { return std::vector<std::string>{}; });
    // The record and the fixture share this object, so a test can look at `playerData` to see what
    // the game changed.
    PlayerRecord::HandOver(runtime, playerData);
    cycle = runtime.CreateEntity("KelGameController")->AddComponent<KelGameController>();
    cycle->SetTemplateLoader([](const std::string& name, engine::Entity* parent) {
      return engine::InstantiateTemplate(name, parent);
    });
  }
  void TearDown() override {
    // Both settings are static and would carry over into later tests. An empty optional takes the
    // override of the build kind away again.
    DevToolsAccess::SetDevelopmentBuildForTesting(std::nullopt);
    DevToolsAccess::SetRequested(false);
    engine::AssetDatabase::SetRoot(_previousRoot);
  }

  // Loads a level without starting it; actions that end a level need StartLevel first. The cast
  // gives null when the current level is of another type, so callers assert on the result.
  VantaroLevelBehaviour* Load(const std::string& layout, const std::string& levelName) {
    const VantaroLevelData& catalog = GameConfig::Instance()->LevelData();
    cycle->LoadNextLevel(catalog.GetTemplateNameOf(layout), layout, levelName);
    return dynamic_cast<VantaroLevelBehaviour*>(cycle->CurrentLevel());
  }
  VantaroLevelBehaviour* LoadTwinLots() { return Load("twin_lots_layout", "newuniquelevel_8"); }

  std::vector<LotCarBehaviour*> LotCars() const {
    return runtime.FindAll<LotCarBehaviour>(/*includeInactive=*/true);
  }
  std::vector<RoadJoinDetector*> Detectors() const {
    return runtime.FindAll<RoadJoinDetector>(/*includeInactive=*/true);
  }

  // Members are built in this order and destroyed in reverse, so the preferences are there before
  // the runtime and outlive it. `options` comes last and is made before a level exists.
  testing::ScratchPreferences prefs;
  engine::Runtime runtime;
  std::shared_ptr<VantaroPlayerData> playerData;
  KelGameController* cycle = nullptr;
  DebugOptions options;

 private:
  std::filesystem::path _previousRoot;
};

TEST_F(DebugOptionsOnShippedLevelTest, ComboEnabledFalseTurnsTheComboOffOnEveryDetector) {
  ASSERT_NE(LoadTwinLots(), nullptr);
  ASSERT_EQ(Detectors().size(), 2u);
  // The combo has to be on beforehand, or finding it off after the write would prove nothing.
  for (RoadJoinDetector* detector : Detectors())
    ASSERT_TRUE(detector->GetDebugSettings().comboEnabled);

  ASSERT_TRUE(options.Set("ComboEnabled", false));

  for (RoadJoinDetector* detector : Detectors()) {
    EXPECT_FALSE(detector->GetDebugSettings().comboEnabled) << detector->entity().Path();
  }
  EXPECT_EQ(options.Get("ComboEnabled"), DebugValue(false));
}

TEST_F(DebugOptionsOnShippedLevelTest, WritingOneValueLeavesTheValuesNeverReadAsTheLevelHasThem) {
  ASSERT_NE(LoadTwinLots(), nullptr);
  const RoadJoinDebugSettings detectorBefore = Detectors().front()->GetDebugSettings();
  const LotCarDebugSettings carBefore = LotCars().front()->GetDebugSettings();
  // Both values must differ from zero. If writing one option pushed a whole set of unread zeros
  // onto the level, the comparisons below would catch it only against a value above 0.
  ASSERT_GT(detectorBefore.joinDistanceLimit, 0);
  ASSERT_GT(carBefore.maxForwardSpeed, 0);

  ASSERT_TRUE(options.Set("JoinIndicatorSpawnAmount", 5));

  const RoadJoinDebugSettings detectorAfter = Detectors().front()->GetDebugSettings();
  EXPECT_EQ(detectorAfter.joinIndicatorSpawnAmount, 5);
  EXPECT_FLOAT_EQ(detectorAfter.joinDistanceLimit, detectorBefore.joinDistanceLimit);
  EXPECT_EQ(detectorAfter.comboEnabled, detectorBefore.comboEnabled);
  EXPECT_FLOAT_EQ(LotCars().front()->GetDebugSettings().maxForwardSpeed, carBefore.maxForwardSpeed);
}

TEST_F(DebugOptionsOnShippedLevelTest, ALotCarValueReadsFromTheLevelAndIsWrittenToEveryLotCar) {
  ASSERT_NE(LoadTwinLots(), nullptr);
  const float designed = LotCars().front()->GetDebugSettings().maxForwardSpeed;
  EXPECT_EQ(options.Get("LotCarMaxForwardSpeed"), DebugValue(designed));
  EXPECT_EQ(options.Get("LotCarAcceleration"), DebugValue(0.0f)) << "lot cars keep none";

  ASSERT_TRUE(options.Set("LotCarMaxForwardSpeed", 4.5f));
  for (LotCarBehaviour* car : LotCars()) {
    EXPECT_FLOAT_EQ(car->GetDebugSettings().maxForwardSpeed, 4.5f) << car->entity().Path();
  }
  // A value of the wrong type and an unknown name are both answered with false, without an
  // exception.
  EXPECT_FALSE(options.Set("LotCarMaxForwardSpeed", true)) << "a switch is no speed";
  EXPECT_FALSE(options.Set("NoSuchOption", 1));
}

TEST_F(DebugOptionsOnShippedLevelTest, LoadPrefsWithNothingSavedChangesNothingAndSaysSo) {
  ASSERT_NE(LoadTwinLots(), nullptr);
  std::vector<float> speeds;
  for (LotCarBehaviour* car : LotCars()) speeds.push_back(car->GetDebugSettings().maxForwardSpeed);
  // Made after the level is loaded, so it collects the messages of the LoadPrefs run and not those
  // of loading.
  testing::LoggedMessages logged;

  EXPECT_FALSE(options.Run("LoadPrefs"));

  std::vector<float> after;
  for (LotCarBehaviour* car : LotCars()) after.push_back(car->GetDebugSettings().maxForwardSpeed);
  // Comparing the speeds of all the cars in order also catches a change to a single one.
  EXPECT_EQ(after, speeds);
  EXPECT_TRUE(Detectors().front()->GetDebugSettings().comboEnabled);
  ASSERT_FALSE(logged.Texts(engine::LogKind::Info).empty());
  EXPECT_EQ(logged.Texts(engine::LogKind::Info).back(),
            "Debug options: no tuning values saved; nothing changed");
}

TEST_F(DebugOptionsOnShippedLevelTest, SavedTuningValuesComeBackOnTheNextLevel) {
  ASSERT_NE(LoadTwinLots(), nullptr);
  ASSERT_TRUE(options.Set("LotCarMaxForwardSpeed", 4.5f));
  ASSERT_TRUE(options.Set("ComboEnabled", false));
  ASSERT_TRUE(options.Run("SavePrefs"));
  // All tuning values are stored as one string under one key. The test looks for two pieces of it,
  // so other fields can be added without breaking it.
  const std::string saved = KelPlayerDataManager::GetStringPlayerPref(DebugOptions::PrefKey);
  EXPECT_NE(saved.find("\"lotCarDebugValues\":{"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"comboEnabled\":false"), std::string::npos) << saved;

  // The helpers search the whole runtime, so the old level has to be gone before the new level's
  // cars are looked at: dispose, tick, then load.
  cycle->DisposeLevel();
  runtime.Tick();
  ASSERT_NE(Load("single_lot_layout", "tutorial_uniqueanddefault"), nullptr);
  // The fresh level starts with the combo on, so the false found at the end can only come from
  // loading the preferences.
  ASSERT_TRUE(Detectors().front()->GetDebugSettings().comboEnabled) << "a fresh level";
  ASSERT_TRUE(options.Run("LoadPrefs"));

  for (LotCarBehaviour* car : LotCars())
    EXPECT_FLOAT_EQ(car->GetDebugSettings().maxForwardSpeed, 4.5f);
  EXPECT_FALSE(Detectors().front()->GetDebugSettings().comboEnabled);
}

TEST_F(DebugOptionsOnShippedLevelTest, ValuesOfAnEarlierLevelAreNotPushedOntoTheNextOne) {
  ASSERT_NE(LoadTwinLots(), nullptr);
  ASSERT_TRUE(options.Set("LotCarMaxForwardSpeed", 4.5f));
  cycle->DisposeLevel();
  runtime.Tick();
  ASSERT_NE(Load("single_lot_layout", "tutorial_uniqueanddefault"), nullptr);
  const float designed = LotCars().front()->GetDebugSettings().maxForwardSpeed;
  // If the new level were designed with 4.5 as well, a speed left over from the earlier level
  // could not be told from its own.
  ASSERT_NE(designed, 4.5f);

  // Writes another field of the same car settings. A set of values still held from the earlier
  // level would bring its 4.5 forward speed along with this one.
  ASSERT_TRUE(options.Set("LotCarBackwardSpeed", 2.0f));

  EXPECT_FLOAT_EQ(LotCars().front()->GetDebugSettings().maxForwardSpeed, designed);
  EXPECT_FLOAT_EQ(LotCars().front()->GetDebugSettings().backwardSpeed, 2.0f);
}

// Winning goes through the level's own ending: every lot is done, and a challenge level is won
// without reaching its goal.
TEST_F(DebugOptionsOnShippedLevelTest, WinLevelWinsMultiLotAndChallengeLevels) {
  const struct {
    const char* layout;
    const char* level;
  } cases[] = {{"twin_lots_layout", "newuniquelevel_8"}, {"police_layout", "newuniquelevel_23"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    VantaroLevelBehaviour* level = Load(c.layout, c.level);
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(options.Run("WinLevel")) << "not before the level starts";
    EXPECT_FALSE(level->HasLevelEnded());
    cycle->StartLevel();
    // The first round leaves this true, so it is cleared before each win; otherwise the second
    // round would pass on the old value.
    playerData->PlayerHasWonLatestLevel = false;

    ASSERT_TRUE(options.Run("WinLevel"));

    EXPECT_TRUE(level->HasLevelEnded());
    EXPECT_TRUE(playerData->PlayerHasWonLatestLevel);
    EXPECT_FALSE(options.Run("WinLevel")) << "an ended level is not won again";
    cycle->DisposeLevel();
    runtime.Tick();
  }
}

// Failing ends the level lost through its own ending; skipping moves the stored number on at
// once without it. Neither reaches a level already ending.
TEST_F(DebugOptionsOnShippedLevelTest, FailLevelLosesTheLevelAndSkipLevelStoresTheNextNumber) {
  // A stored number of 4 tells the two actions apart: failing leaves it at 4, skipping makes it 5
  // straight away.
  KelPlayerDataManager::SetIntPlayerPref(KelGameController::CurrentLevelKey, 4);
  VantaroLevelBehaviour* failed = LoadTwinLots();
  ASSERT_NE(failed, nullptr);
  cycle->StartLevel();
  testing::LoggedMessages logged;

  ASSERT_TRUE(options.Run("FailLevel"));

  EXPECT_TRUE(failed->HasLevelEnded());
  EXPECT_FALSE(playerData->PlayerHasWonLatestLevel);
  EXPECT_EQ(KelGameController::StoredLevelValue(), 4);
  bool told = false;
  for (const engine::LogMessage& line : logged.All()) {
    // The whole line is compared, and the 4 in it is the stored level number set above.
    told |= line.message == "level 4 lost: failed through the debug options";
  }
  EXPECT_TRUE(told);
  EXPECT_FALSE(options.Run("SkipLevel")) << "a level already ending is not skipped";
  cycle->DisposeLevel();
  runtime.Tick();

  VantaroLevelBehaviour* skipped = LoadTwinLots();
  ASSERT_NE(skipped, nullptr);
  cycle->StartLevel();
  ASSERT_TRUE(options.Run("SkipLevel"));
  // Here the level counts as completed, while the failed one above was checked as ended.
  EXPECT_TRUE(skipped->IsCompleted());
  EXPECT_EQ(KelGameController::StoredLevelValue(), 5);
  EXPECT_FALSE(options.Run("FailLevel")) << "a skipped level is over";
  cycle->DisposeLevel();
  runtime.Tick();
}

TEST_F(DebugOptionsOnShippedLevelTest, PlayerCoinGoesThroughTheEconomyAndStaysAtLeastZero) {
  testing::LoggedMessages logged;
  options.SetPlayerCoin(120);
  EXPECT_EQ(playerData->MoneyAmount(), 120);
  // From 120 coins the request for -5 is raised to 0, so the coins drop by 120 and a warning names
  // both numbers. Setting 120 warns of nothing, hence exactly one warning.
  options.SetPlayerCoin(-5);
  EXPECT_EQ(playerData->MoneyAmount(), 0);
  EXPECT_EQ(options.PlayerCoin(), 0);
  const std::vector<std::string> warnings = logged.Texts(engine::LogKind::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "Debug options: PlayerCoin -5 is below 0; set to 0");
  bool economyLine = false;
  for (const engine::LogMessage& line : logged.All()) {
    // The search is case-sensitive. The warning begins with "Debug options" in a capital, so it
    // does not match, and only a line with the words in small letters satisfies the check.
    economyLine |= line.message.find("debug options") != std::string::npos;
  }
  EXPECT_TRUE(economyLine) << "the Economy names its reason";
}

TEST_F(DebugOptionsOnShippedLevelTest, LevelNumberStaysAtLeastOne) {
  testing::LoggedMessages logged;
  ASSERT_TRUE(options.Set("LevelNumber", -3));
  EXPECT_EQ(options.Get("LevelNumber"), DebugValue(1));
  // Comparing the whole list also proves that there was just one warning. It is read before the
  // level number 12 is set.
  EXPECT_EQ(logged.Texts(engine::LogKind::Warning),
            std::vector<std::string>{"Debug options: LevelNumber -3 is out of range; set to 1"});
  options.SetLevelNumber(12);
  EXPECT_EQ(KelGameController::StoredLevelValue(), 12);
}

TEST_F(DebugOptionsOnShippedLevelTest, LevelsListNamesEachLevelOnALineNumberedFromOne) {
  // The list is put in directly, so the numbering is tested without a level being loaded or the
  // shipped order mattering.
  cycle->_levelList = {"tutorial_uniqueanddefault", "newuniquelevel_8"};
  // Each entry ends with a newline, the last one too.
  EXPECT_EQ(
      options.Get("LevelsList"),
      DebugValue(std::string("Level 1: tutorial_uniqueanddefault\nLevel 2: newuniquelevel_8\n")));
  EXPECT_FALSE(options.Set("LevelsList", std::string("x"))) << "read-only";
}

// A release build without --dev-tools cannot wipe the progress or crash the game.
TEST_F(DebugOptionsOnShippedLevelTest, TheDangerousActionsRunOnlyWhereDevToolsAreAllowed) {
  // Either the development build or the request is enough to allow the actions. The refused case
  // has to stay first: nothing in the loop clears the quit request, so after an allowed reset it
  // could still read true.
  const struct {
    bool developmentBuild;
    bool requested;
    bool allowed;
  } cases[] = {{false, false, false}, {false, true, true}, {true, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "development " << c.developmentBuild << ", --dev-tools " << c.requested);
    DevToolsAccess::SetDevelopmentBuildForTesting(c.developmentBuild);
    DevToolsAccess::SetRequested(c.requested);
    // Stored anew in each round, because an allowed reset wipes it.
    KelPlayerDataManager::SetIntPlayerPref("moneyAmount", 50);

    if (c.allowed) {
      try {
        options.Run("FreeHamburgersLifetime");
        // Reached only when Run returns normally. An exception skips it, and a std::runtime_error
        // is then checked for its message.
        ADD_FAILURE() << "the crash test did not throw";
      } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), DebugOptions::CrashTestMessage);
      }
    } else {
      EXPECT_FALSE(options.Run("FreeHamburgersLifetime"));
    }
    EXPECT_EQ(options.Run("ResetPreferencesAndQuit"), c.allowed);
    // The fallback of -1 stands for a missing key: after a wipe the 50 is gone and -1 comes back,
    // while a refused reset still finds 50.
    EXPECT_EQ(KelPlayerDataManager::GetIntPlayerPref("moneyAmount", -1), c.allowed ? -1 : 50);
    EXPECT_EQ(runtime.QuitRequested(), c.allowed);
  }
}

}  // namespace
}  // namespace vantaro
