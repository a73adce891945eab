/*
 * Builds a level in code and loads it through the cycle. Load fills the catalog and calls
 * LoadNextLevel; the cycle calls back into BuildLevel, which hands the fakes to the level and
 * subscribes to its completion. The order matters: lots, goal, level number and screen flags that
 * the level should see from the start are set before Load, while the lot drivers, kept callbacks
 * and completion results are used after it.
 */
#pragma once
// A level played through the real level cycle, with the game's content controller holding a
// catalog of one layout, a progress record of its own and fakes for everything the level
// drives (level_fakes.h).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/data/vantaro_level_data.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/game/game_scene.h"
#include "tests/src/game/level/level_fakes.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"

namespace vantaro::testing {

inline LevelData LevelRecord(std::vector<int> carCount) {
  LevelData level;
  level.LevelName = "test_level";
  level.CarCount = std::move(carCount);
  level.TrafficFlowSpeed = 3;
  level.MaxMovementSpeed = 6;
  level.MaxMoveBackSpeed = 3;
  return level;
}

class LevelTest : public GameScene {
 protected:
  LevelTest() {
    engine::Entity* content = runtime.CreateEntity("GameConfig");
    config = content->AddComponent<GameConfig>();
    config->_maxCollectableKeyCount = 3;
    engine::Entity* cycleEntity = runtime.CreateEntity("KelGameController");
    cycle = cycleEntity->AddComponent<KelGameController>();
    // The template name is ignored: whatever the cycle asks for, BuildLevel makes the level, so no
    // template asset is read.
    cycle->SetTemplateLoader(
        [this](const std::string&, engine::Entity* parent) { return BuildLevel(parent); });
    playerData = std::make_shared<VantaroPlayerData>(std::vector<std::string>{},
                                                     [] { return std::vector<std::string>{}; });
    PlayerRecord::HandOver(runtime, playerData);
  }

  // Makes `lotCount` fake lots (more with AddLot before) and loads the record through the cycle.
  VantaroLevelBehaviour* Load(const LevelData& record, int lotCount = 1,
                              std::function<void(VantaroLevelBehaviour&)> configure = {}) {
    while (static_cast<int>(lots.size()) < lotCount) AddLot();
    LayoutLevelDataList layout;
    layout.Levels = {record};
    // One stop distance per lot, counted at this moment, so extra lots must be added before Load.
    layout.StopDistanceBackwards.assign(lots.size(), 2.5f);
    auto catalog = std::make_shared<VantaroLevelData>();
    catalog->_levelData.Set("test_layout", layout);
    catalog->_levelTemplates.Set("test_layout", templateName);
    catalog->_challengeLevelTypeDataDictionary.Set(ChallengeLevelType::Police, {"icon", 150});
    config->_vantaroLevelData = engine::Asset<VantaroLevelData>("Records/TestLevels", catalog);
    // Stored before LoadNextLevel, because BuildLevel runs inside that call and uses it. A Load
    // without one clears the one before.
    _configure = std::move(configure);
    cycle->LoadNextLevel(templateName, "test_layout", record.LevelName);
    return level;
  }

  FakeLot& AddLot(int slots = 8, int paths = 8, int reversePaths = 8) {
    // Named by position, so the first lot logs as lot0 and the second as lot1.
    lots.push_back(std::make_shared<FakeLot>("lot" + std::to_string(lots.size()), log, slots, paths,
                                             reversePaths));
    // The reference stays valid as more lots are added, since a growing vector moves the shared
    // pointers and not the lots.
    return *lots.back();
  }

  void SetLevelNumber(int number) {
    KelPlayerDataManager::SetIntPlayerPref(KelGameController::CurrentLevelKey, number);
  }

  // Plays until the level has completed (the end effects over), at most `seconds`.
  bool PlayUntilCompleted(double seconds = 5) {
    // Completions add up over several Loads, so a test that waits for a second level sets the
    // count back to 0 first, or this returns at once.
    return RunUntil([this] { return completions > 0; }, seconds);
  }

  ScratchPreferences prefs;
  LoggedMessages logged;
  // Comes before the fakes, whose initialisers bind to it by reference.
  CallLog log;
  GameConfig* config = nullptr;
  KelGameController* cycle = nullptr;
  std::shared_ptr<VantaroPlayerData> playerData;
  std::vector<std::shared_ptr<FakeLot>> lots;
  std::shared_ptr<FakeRoad> road = std::make_shared<FakeRoad>("road", log);
  std::shared_ptr<FakeRoad> sideRoad = std::make_shared<FakeRoad>("side", log);
  std::shared_ptr<FakeLane> lane = std::make_shared<FakeLane>(log);
  std::shared_ptr<FakeInput> input = std::make_shared<FakeInput>(log);
  std::shared_ptr<FakeGoal> goal;  // challenge levels set one
  std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>(log);
  std::shared_ptr<FakeServices> services = std::make_shared<FakeServices>(log);
  std::string templateName = "test_template";
  VantaroLevelBehaviour* level = nullptr;
  engine::Entity* levelCamera = nullptr;
  int completions = 0;
  bool completedWith = false;

 private:
  engine::Entity* BuildLevel(engine::Entity* parent) {
    engine::Entity* root = runtime.CreateEntity(templateName + "(Clone)", parent);
    levelCamera = runtime.CreateEntity("LevelCamera", root);
    level = root->AddComponent<VantaroLevelBehaviour>();
    level->levelCamera = levelCamera;
    LevelParts parts;
    // The level shares these very fakes with the rig, so what a test does to lots[0] after loading
    // reaches the level.
    parts.lots.assign(lots.begin(), lots.end());
    parts.mainRoad = road;
    parts.sideRoads = {sideRoad};
    parts.bicycleLanes = {lane};
    parts.input = input;
    parts.challengeGoal = goal;
    parts.screens = screens;
    parts.services = services;
    level->SetParts(std::move(parts));
    level->Completed.Subscribe([this](bool success) {
      ++completions;
      completedWith = success;
    });
    // Runs last, so it can override whatever was set above, and still before the cycle receives
    // the level.
    if (_configure) _configure(*level);
    return root;
  }

  std::function<void(VantaroLevelBehaviour&)> _configure;
};

}  // namespace vantaro::testing
