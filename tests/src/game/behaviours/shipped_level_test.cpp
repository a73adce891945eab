// The shipped level templates played by the level behaviour with the game's own lots and cars:
// every layout initialises with its levels' car counts, and the theme of the level number
// dresses it in that theme's scenery.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "src/game/behaviours/level_parts_binding.h"
#include "src/game/behaviours/lot_car_behaviour.h"
#include "src/game/behaviours/procedural_mesh.h"
#include "src/game/behaviours/vantaro_level_behaviour.h"
#include "src/game/controllers/vantaro_player_data.h"
#include "src/game/controllers/vantaro_unlockables_controller.h"
#include "src/game/data/game_config.h"
#include "src/game/data/vantaro_level_data.h"
#include "src/game/environment/parking_lot_controller.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"

namespace vantaro {
namespace {

// Gives each test its own runtime, preferences and player record, so a level can be loaded from
// the real assets and theme changes are seen only by that test. The raw pointers are borrowed: the
// config and controllers live on entities, and only the player record is owned here.
class ShippedLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept before anything can fail, because TearDown runs even when an assertion below ends SetUp
    // early. The root must be switched before the first template is instantiated, since templates
    // are looked up by name under it.
    _previousRoot = engine::AssetDatabase::Root();
    engine::AssetDatabase::SetRoot(std::filesystem::path(VANTARO_SOURCE_DIR) / "assets");
    ASSERT_NE(engine::InstantiateTemplate("Templates/GameConfig"), nullptr);
    ASSERT_NE(engine::InstantiateTemplate("Templates/VantaroUnlockablesController"), nullptr);
    unlockables = VantaroUnlockablesController::Instance();
    unlockables->Initialize();
    // Built after the unlockables are initialised, because the record's theme keys come from their
    // theme dictionary.
    playerData = std::make_unique<VantaroPlayerData>(
        unlockables->ThemeSetData().vantaroThemeDictionary.Keys(),
        [] { return std::vector<std::string>{}; });
    cycle = runtime.CreateEntity("KelGameController")->AddComponent<KelGameController>();
    // The shipped template, driving the game's own lots, with a progress record of the test's.
    cycle->SetTemplateLoader([this](const std::string& name, engine::Entity* parent) {
      engine::Entity* root = engine::InstantiateTemplate(name, parent);
      // A template that fails to load, or has no level behaviour at its root, passes through
      // unchanged. Otherwise only the player data source is swapped, and the parts are set before
      // the cycle gets the level back. The lambda asks the fixture for the record at each call
      // instead of keeping a copy.
      if (auto* level = root ? root->GetComponent<VantaroLevelBehaviour>() : nullptr) {
        LevelParts parts = MakeLevelParts(*level);
        parts.playerData = [this] { return playerData.get(); };
        level->SetParts(std::move(parts));
      }
      return root;
    });
  }
  void TearDown() override { engine::AssetDatabase::SetRoot(_previousRoot); }

  VantaroLevelBehaviour* Load(const std::string& layout, const std::string& levelName) {
    const VantaroLevelData& catalog = GameConfig::Instance()->LevelData();
    cycle->LoadNextLevel(catalog.GetTemplateNameOf(layout), layout, levelName);
    // Null when the loaded level is of another type, so callers assert on the result before using
    // it.
    return dynamic_cast<VantaroLevelBehaviour*>(cycle->CurrentLevel());
  }

  // The theme whose scenery the level shows, by its ground's material.
  static std::string SceneryGround(const VantaroLevelBehaviour& level) {
    engine::Entity* ground = level.entity().Find("EnvironmentParentObject/EnvironmentObjects/Ground");
    const auto* mesh = ground ? ground->GetComponent<ProceduralMesh>() : nullptr;
    // A missing ground, mesh or material gives an empty name, so the comparison fails instead of
    // crashing.
    return mesh && !mesh->materials.empty() ? mesh->materials.front().name : "";
  }

  testing::ScratchPreferences prefs;
  engine::Runtime runtime;
  VantaroUnlockablesController* unlockables = nullptr;
  std::unique_ptr<VantaroPlayerData> playerData;
  KelGameController* cycle = nullptr;

 private:
  std::filesystem::path _previousRoot;
};

TEST_F(ShippedLevelTest, EveryLayoutInitialisesWithItsLevelsCarCounts) {
  const VantaroLevelData& catalog = GameConfig::Instance()->LevelData();
  for (const auto& [layout, list] : catalog._levelData) {
    // Only the first level of each layout is loaded, so each layout's list must hold at least one
    // level.
    const LevelData& first = list.Levels.front();
    SCOPED_TRACE(first.LevelName);
    VantaroLevelBehaviour* level = Load(layout, first.LevelName);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isInitialized());
    // Fatal on a mismatch, because the loop below indexes both lists with the same number.
    ASSERT_EQ(level->parkingLotControllers.size(), first.CarCount.size());
    for (size_t lot = 0; lot < first.CarCount.size(); ++lot) {
      const ParkingLotController* controller = level->parkingLotControllers[lot].Get();
      EXPECT_EQ(controller->CarCountInLot(), first.CarCount[lot]);
      int active = 0;
      // Each active car adds one, so a lot may hold more cars than the level uses as long as the
      // surplus is switched off.
      for (const auto& car : controller->_allCarsInTheLot) active += car.Get()->entity().ActiveSelf();
      EXPECT_EQ(active, first.CarCount[lot]) << "lot " << lot;
    }
    cycle->DisposeLevel();
    // A frame passes so that the next layout does not load in the same frame that disposed of this
    // one.
    runtime.Tick();
  }
}

TEST_F(ShippedLevelTest, TheLevelNumbersThemeDressesTheLevelAndAChosenThemeDressesItAgain) {
  // Set before loading, as the theme is checked straight after the load. Nine is the lowest number
  // in the second theme's range, so a range starting one level late would fail here.
  KelPlayerDataManager::SetIntPlayerPref(KelGameController::CurrentLevelKey, 9);
  VantaroLevelBehaviour* level = Load("single_lot_layout", "tutorial_uniqueanddefault");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(playerData->SelectedThemeKey, "City") << "levels 9 to 18 are the second theme's";
  EXPECT_EQ(SceneryGround(*level), "Env/city/Ground");

  playerData->ChangeTheme("desert_theme");
  level->ApplyPreferences();
  EXPECT_EQ(SceneryGround(*level), "Env/desert/Ground");
  playerData->ChangeTheme("snow_theme");
  level->ApplyPreferences();  // in the same frame: the scenery just made is the one replaced
  EXPECT_EQ(SceneryGround(*level), "Env/snow/Ground");
  runtime.Tick();
  // City, desert and snow scenery were each made under this parent. After a frame only the last
  // may remain, so a replaced one that was never removed would show up as a second child.
  EXPECT_EQ(level->entity().Find("EnvironmentParentObject")->ChildCount(), 1);
}

}  // namespace
}  // namespace vantaro
