// The whole game headless, its first level played with the pointer held down from two seconds
// in: the lot's cars drive out one after another, merge into the traffic and ride on with it,
// and the emptied lot wins the level, which hands over to the game over panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/pointer_script.h"
#include "engine/prefs/preferences.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/progression/vantaro_game_manager.h"
#include "src/game/road/traffic_controller.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace vantaro {
namespace {

// Plays level one inside the test process by ticking the engine's runtime and judges it by the
// reports the game sends out. The fixture subscribes before the test instantiates the game
// template, so the list holds the start report as well as the end. The test ticks until a
// completion arrives or thirty game seconds pass, then ticks on until the panel changes. The asset
// root and the level event are shared by the whole process, so the fixture puts both back.
struct Report {
  std::string status, reason;
  int level;
  bool success;
};

class LevelPlayScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _previousRoot = engine::AssetDatabase::Root();
    engine::AssetDatabase::SetRoot(std::filesystem::path(VANTARO_SOURCE_DIR) / "assets");
    // The callback captures this fixture, so the subscription must not outlive it; TearDown ends
    // it with the id kept here.
    _reports = VantaroLevelBehaviour::LevelCompletionCalled.Subscribe(
        [this](const std::string& status, const std::string& reason, int number, double,
               bool success) {
          reports.push_back({status, reason, number, success});
        });
  }
  void TearDown() override {
    VantaroLevelBehaviour::LevelCompletionCalled.UnSubscribe(_reports);
    engine::AssetDatabase::SetRoot(_previousRoot);
  }

  // Looked up again after each tick, because the current level can appear or change; null covers a
  // missing manager, no level yet and a level of another type.
  static VantaroLevelBehaviour* Level() {
    const VantaroGameManager* manager = VantaroGameManager::Instance();
    return manager ? dynamic_cast<VantaroLevelBehaviour*>(manager->CurrentLevel()) : nullptr;
  }

  // Order matters: the store opens in the directory, becomes the current one, and the runtime is
  // built after it. Destruction runs backwards, so the runtime goes while the store still exists.
  engine::testing::ScratchDirectory dataDirectory;
  std::unique_ptr<engine::PreferenceStore> store =
      engine::PreferenceStore::OpenInDirectory(dataDirectory.Path());
  engine::ScopedCurrentPreferences currentStore{*store};
  engine::Runtime runtime;
  std::vector<Report> reports;

 private:
  std::filesystem::path _previousRoot;
  engine::SubscriptionId _reports = 0;
};

TEST_F(LevelPlayScenarioTest, HoldingThePointerMergesEveryCarOfLevelOneAndWinsIt) {
  std::string error;
  // No "up" line follows, so the press lasts for the rest of the test.
  engine::PointerScriptPlayer pointer(runtime,
                                      *engine::PointerScript::Parse("2.0 down 540 960\n", error));
  ASSERT_NE(engine::InstantiateTemplate("Templates/Game"), nullptr);

  int mostMergedOnTheRoad = 0;
  int leftWhenWon = -1;
  const double end = 30;
  while (engine::Time::Seconds() < end && leftWhenWon < 0) {
    runtime.Tick();
    VantaroLevelBehaviour* level = Level();
    // Time has already moved on in Tick, so skipping frames without a level cannot keep the loop
    // past its end.
    if (!level) continue;
    if (const TrafficController* road = level->trafficController.Get()) {
      int merged = 0;
      for (const auto& car : road->CarsOnTheRoad()) merged += car.Get() && car.Get()->wasALotCat;
      mostMergedOnTheRoad = std::max(mostMergedOnTheRoad, merged);
    }
    // Stops on a loss as well as a win; success is checked after the loop.
    if (!reports.empty() && reports.back().status == "Complete")
      leftWhenWon = level->LeftLotCarCount();
  }

  ASSERT_GE(reports.size(), 2u) << "level 1 started and ended within " << end << " s";
  EXPECT_EQ(reports.front().status, "Start");
  EXPECT_EQ(reports.front().level, 1);
  EXPECT_EQ(reports.back().status, "Complete");
  EXPECT_TRUE(reports.back().success) << "ended by " << reports.back().reason;
  EXPECT_EQ(leftWhenWon, 3) << "level 1's three cars left the lot";
  EXPECT_GE(mostMergedOnTheRoad, 2) << "merged cars ride on with the traffic";

  // A second of slow motion later the game over panel takes over.
  const double panelBy = engine::Time::Seconds() + 3;
  const KelUIController* ui = KelUIController::Instance();
  ASSERT_NE(ui, nullptr);
  // The panel may be null between screens, hence the test before its key is read.
  while (engine::Time::Seconds() < panelBy &&
         !(ui->CurrentPanel() && ui->CurrentPanel()->ContextKey() == "GameOverPanel")) {
    runtime.Tick();
  }
  ASSERT_NE(ui->CurrentPanel(), nullptr);
  EXPECT_EQ(ui->CurrentPanel()->ContextKey(), "GameOverPanel");
}

}  // namespace
}  // namespace vantaro
