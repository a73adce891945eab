// The shipped level templates played by the level behaviour with the game's own lots and cars:
// every layout initialises with its levels' car counts, and the theme of the level number
// dresses it in that theme's scenery.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/pointer_script.h"
#include "src/game/cars/dolly_cart_custom.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/data/vantaro_level_data.h"
#include "src/game/effects/procedural_mesh.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/game/lot/parking_lot_controller.h"
#include "src/game/lot/road_join_detector.h"
#include "src/game/lot/vantaro_input_controller.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/progression/vantaro_unlockables_controller.h"
#include "src/game/road/bicycle_traffic_controller.h"
#include "src/game/road/traffic_controller.h"
#include "src/game/road/traffic_spawn_pattern.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/input/kel_input_controller.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/engine/core/run_until.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"

namespace vantaro {
namespace {

class ShippedLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _previousRoot = engine::AssetDatabase::Root();
    engine::AssetDatabase::SetRoot(std::filesystem::path(VANTARO_SOURCE_DIR) / "assets");
    ASSERT_NE(engine::InstantiateTemplate("Templates/GameConfig"), nullptr);
    ASSERT_NE(engine::InstantiateTemplate("Templates/VantaroUnlockablesController"), nullptr);
    unlockables = VantaroUnlockablesController::Instance();
    unlockables->Initialize();
    playerData = std::make_shared<VantaroPlayerData>(
        unlockables->ThemeSetData().vantaroThemeDictionary.Keys(),
        [] { return std::vector<std::string>{}; });
    PlayerRecord::HandOver(runtime, playerData);
    cycle = runtime.CreateEntity("KelGameController")->AddComponent<KelGameController>();
    // The shipped template, driving the game's own lots; the progress record is the test's.
    cycle->SetTemplateLoader([](const std::string& name, engine::Entity* parent) {
      return engine::InstantiateTemplate(name, parent);
    });
  }
  void TearDown() override { engine::AssetDatabase::SetRoot(_previousRoot); }

  VantaroLevelBehaviour* Load(const std::string& layout, const std::string& levelName) {
    const VantaroLevelData& catalog = GameConfig::Instance()->LevelData();
    cycle->LoadNextLevel(catalog.GetTemplateNameOf(layout), layout, levelName);
    return dynamic_cast<VantaroLevelBehaviour*>(cycle->CurrentLevel());
  }

  // The theme whose scenery the level shows, by its ground's material.
  static std::string SceneryGround(const VantaroLevelBehaviour& level) {
    engine::Entity* ground =
        level.entity().Find("EnvironmentParentObject/EnvironmentObjects/Ground");
    const auto* mesh = ground ? ground->GetComponent<ProceduralMesh>() : nullptr;
    return mesh && !mesh->materials.empty() ? mesh->materials.front().name : "";
  }

  // Frames until the condition holds, at most `seconds` of game time.
  bool RunUntilTrue(const std::function<bool()>& condition, double seconds) {
    return engine::testing::RunUntil(runtime, condition, seconds);
  }

  testing::ScratchPreferences prefs;
  engine::Runtime runtime;
  VantaroUnlockablesController* unlockables = nullptr;
  std::shared_ptr<VantaroPlayerData> playerData;
  KelGameController* cycle = nullptr;

 private:
  std::filesystem::path _previousRoot;
};

TEST_F(ShippedLevelTest, EveryLayoutInitialisesWithItsLevelsCarCounts) {
  const VantaroLevelData& catalog = GameConfig::Instance()->LevelData();
  for (const auto& [layout, list] : catalog._levelData) {
    const LevelData& first = list.Levels.front();
    SCOPED_TRACE(first.LevelName);
    VantaroLevelBehaviour* level = Load(layout, first.LevelName);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isInitialized());
    ASSERT_EQ(level->parkingLotControllers.size(), first.CarCount.size());
    for (size_t lot = 0; lot < first.CarCount.size(); ++lot) {
      const ParkingLotController* controller = level->parkingLotControllers[lot].Get();
      EXPECT_EQ(controller->CarCountInLot(), first.CarCount[lot]);
      int active = 0;
      for (const auto& car : controller->_allCarsInTheLot)
        active += car.Get()->entity().ActiveSelf();
      EXPECT_EQ(active, first.CarCount[lot]) << "lot " << lot;
    }
    cycle->DisposeLevel();
    runtime.Tick();
  }
}

TEST_F(ShippedLevelTest, TheLevelNumbersThemeDressesTheLevelAndAChosenThemeDressesItAgain) {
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
  EXPECT_EQ(level->entity().Find("EnvironmentParentObject")->ChildCount(), 1);
}

// One level of each layout for every mix of bicycle, reverse and mirrored levels its catalog
// holds, played for a few seconds with the pointer held down.
TEST_F(ShippedLevelTest, EveryKindOfLevelOfEveryLayoutPlaysWithoutAnError) {
  engine::Entity* input = runtime.CreateEntity("Input");
  input->AddComponent<KelInputController>()->Initialize();
  input->AddComponent<VantaroInputController>();
  const VantaroLevelData& catalog = GameConfig::Instance()->LevelData();
  for (const auto& [layout, list] : catalog._levelData) {
    std::vector<int> kindsSeen;
    for (const LevelData& record : list.Levels) {
      const int kind = record.IsBicycle + 2 * record.IsReverse + 4 * record.IsFlipCam;
      if (std::find(kindsSeen.begin(), kindsSeen.end(), kind) != kindsSeen.end()) continue;
      kindsSeen.push_back(kind);
      SCOPED_TRACE(record.LevelName);
      testing::LoggedMessages logged;
      VantaroLevelBehaviour* level = Load(layout, record.LevelName);
      ASSERT_NE(level, nullptr);
      std::string error;
      const double now = engine::Time::Seconds();
      // Let go of the last level's press first: a level moves its cars on a press of its own.
      engine::PointerScriptPlayer pointer(
          runtime, *engine::PointerScript::Parse(std::to_string(now + 1.0) + " up 540 960\n" +
                                                     std::to_string(now + 1.5) + " down 540 960\n",
                                                 error));
      const double end = now + 8;
      while (engine::Time::Seconds() < end && !level->HasLevelEnded()) runtime.Tick();

      EXPECT_TRUE(logged.Texts(engine::LogKind::Error).empty())
          << logged.Texts(engine::LogKind::Error).front();
      EXPECT_TRUE(level->LeftLotCarCount() > 0 || level->HasLevelEnded()) << "the cars drove out";
      const TrafficController* road = level->trafficController.Get();
      ASSERT_NE(road, nullptr);
      EXPECT_FALSE(road->CarsOnTheRoad().empty()) << road->SpawnSequenceText();
      if (!level->LevelData().IsLooped()) {
        // Cars made since the start ride the first stretch of every road, which the cars laid
        // out at the start have left by now (the roads run on after a crash).
        while (engine::Time::Seconds() < end) runtime.Tick();
        std::vector<const TrafficController*> roads{road};
        for (const auto& side : level->sideTrafficControllers) roads.push_back(side.Get());
        const float left =
            record.TrafficFlowSpeed * static_cast<float>(engine::Time::Seconds() - now) - 3;
        for (const TrafficController* r : roads) {
          const std::vector<std::string> pattern = ConstructSpawnPattern(r->SpawnSequenceText());
          if (std::none_of(pattern.begin(), pattern.end(), IsCarSlot)) continue;  // an empty road
          bool madeLater = false;
          for (const auto& car : r->CarsOnTheRoad()) {
            const DollyCartCustom* cart = car ? car->dolly.Get() : nullptr;
            const engine::SplinePath* path = r->trafficPath.Get();
            if (!cart || cart->Path() != path) continue;
            madeLater |= path->ConvertUnit(cart->m_Position, cart->m_PositionUnits,
                                           engine::PositionUnits::Distance) < left;
          }
          EXPECT_TRUE(madeLater) << r->entity().Path() << " keeps no car it made";
        }
      }
      const engine::Vec3 spawn = road->spawnPoint.Get()->transform().Position();
      const engine::Vec3 out = road->trafficPath.Get()->EvaluatePosition(0.5f);
      if (!record.IsLooped()) {
        EXPECT_EQ(spawn.x > 0, record.IsReverse) << "reverse levels drive the road the other way";
      }
      EXPECT_NEAR(glm::distance(spawn, out), 0.5f, 0.05f) << "the road starts at its spawn point";
      for (const auto& lane : level->bicycleTrafficControllers) {
        EXPECT_EQ(lane.Get()->CyclistsOnTheRoad().empty(), !record.IsBicycle);
      }
      cycle->DisposeLevel();
      runtime.Tick();
    }
  }
}

// Held down, the tutorial sends out every car of its lot: each merges, rides with the traffic to
// the end of the road and is taken off there like any traffic car, and the level is won.
TEST_F(ShippedLevelTest, MergedCarsLeaveAtTheRoadsEndAndTheLevelIsWon) {
  engine::Entity* input = runtime.CreateEntity("Input");
  input->AddComponent<KelInputController>()->Initialize();
  input->AddComponent<VantaroInputController>();
  testing::LoggedMessages logged;
  VantaroLevelBehaviour* level = Load("single_lot_layout", "tutorial_uniqueanddefault");
  ASSERT_NE(level, nullptr);
  std::vector<bool> outcomes;
  level->Completed.Subscribe([&](bool success) { outcomes.push_back(success); });
  const ParkingLotController* lot = level->parkingLotControllers.front().Get();
  std::vector<engine::Ref<engine::Entity>> lotCars;
  for (const auto& car : lot->_allCarsInTheLot) {
    if (car.Get()->entity().ActiveSelf()) lotCars.emplace_back(&car.Get()->entity());
  }
  ASSERT_FALSE(lotCars.empty());
  int merged = 0;
  RoadJoinDetector::CarJoiningTheRoad.Subscribe(level, [&](LotCarBehaviour*) { ++merged; });
  std::string error;
  engine::PointerScriptPlayer pointer(
      runtime, *engine::PointerScript::Parse(
                   std::to_string(engine::Time::Seconds() + 0.5) + " down 540 960\n", error));

  const TrafficController* road = level->trafficController.Get();
  const auto mergedCarsOnTheRoad = [&] {
    return std::count_if(road->CarsOnTheRoad().begin(), road->CarsOnTheRoad().end(),
                         [](const auto& car) { return car && car->wasALotCat; });
  };
  ASSERT_TRUE(RunUntilTrue([&] { return !outcomes.empty(); }, 10));
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_EQ(merged, static_cast<int>(lotCars.size()));
  EXPECT_EQ(level->LeftLotCarCount(), static_cast<int>(lotCars.size()));
  EXPECT_GT(mergedCarsOnTheRoad(), 0) << "the last cars to merge are still riding";

  // The road is 44 long and the merged cars ride it at the lot cars' speed, 6 or less.
  const bool allGone = RunUntilTrue(
      [&] {
        return std::none_of(lotCars.begin(), lotCars.end(),
                            [](const auto& car) { return bool(car); });
      },
      10);
  EXPECT_TRUE(allGone) << "a merged car drove past the road's end and stayed";
  EXPECT_EQ(mergedCarsOnTheRoad(), 0);
  EXPECT_TRUE(logged.Texts(engine::LogKind::Error).empty())
      << logged.Texts(engine::LogKind::Error).front();
}

// Nobody plays: the coins, combo items and keys of a shipped level's road ride to its end, and
// every one is taken off there (kept as a spare of the road, or destroyed) within the time the
// ride of the whole road takes.
TEST_F(ShippedLevelTest, EveryItemNobodyPicksUpIsGoneAfterTheRoadsEnd) {
  KelPlayerDataManager::SetIntPlayerPref(KelGameController::CurrentLevelKey, 12);
  VantaroLevelBehaviour* level = Load("single_lot_layout", "newuniquelevel_157");
  ASSERT_NE(level, nullptr);
  const TrafficController* road = level->trafficController.Get();
  ASSERT_TRUE(road->IsDistributionMode()) << "the main road carries pickups";
  struct Seen {
    engine::Ref<engine::Entity> entity;
    bool onTheRoad = false;
    double since = 0;  // when it last came onto the road
  };
  std::vector<Seen> items;
  int left = 0;
  double longestRide = 0;
  const auto noteItems = [&] {
    const double now = engine::Time::Seconds();
    for (int i = 0; i < road->entity().ChildCount(); ++i) {
      engine::Entity* child = road->entity().Child(i);
      if (!child->GetComponent<IDespawnable>() || child->GetComponent<TrafficCarBehaviour>())
        continue;
      if (std::none_of(items.begin(), items.end(),
                       [&](const Seen& s) { return s.entity.Get() == child; })) {
        items.push_back({child});
      }
    }
    for (Seen& item : items) {
      const bool onTheRoad = item.entity && item.entity->ActiveInHierarchy();
      if (onTheRoad && !item.onTheRoad) item.since = now;
      if (!onTheRoad && item.onTheRoad) ++left;
      item.onTheRoad = onTheRoad;
      if (onTheRoad) longestRide = std::max(longestRide, now - item.since);
    }
  };
  const double rideSeconds = road->trafficPath.Get()->PathLength() / road->TrafficFlowSpeed();
  RunUntilTrue(
      [&] {
        noteItems();
        return false;
      },
      20 + rideSeconds);
  ASSERT_GE(items.size(), 3u) << "coins, combo items or a key rode the road";
  EXPECT_GE(left, 3) << "items were taken off at the road's end";
  EXPECT_LE(longestRide, rideSeconds + 0.5) << "an item rode past the road's end and stayed";
}

}  // namespace
}  // namespace vantaro
