// Challenge and bonus levels through the real game, headless. The built-in player wins a police,
// a fire-truck and an ambulance level, each with its finale; a challenge level whose countdown
// runs out opens the challenge fail panel and, left alone (once the level's interstitial is
// closed), moves on to the next level; a bonus level lost opens the bonus fail panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/progression/vantaro_game_manager.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/packages/ad/ad_screen_cover.h"
#include "src/packages/ad/sdk/local_ad_view.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/scenarios/played_run.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;

struct WonChallenge {
  int levelNumber;
  const char* layout;
  int reward;
};

class ChallengeWonByTheBuiltInPlayerTest : public ::testing::TestWithParam<WonChallenge> {
 protected:
  engine::testing::ScratchDirectory scratch;
};

TEST_P(ChallengeWonByTheBuiltInPlayerTest, WinsItWithItsFinale) {
  const WonChallenge& c = GetParam();
  const fs::path data = scratch.Path() / "data", report = scratch.Path() / "report.jsonl";
  ASSERT_EQ(testing::RunGameProcess({"prefs", "set", "currentLevel", std::to_string(c.levelNumber),
                                     "--kind", "int", "--data-dir", data.string()},
                                    scratch.Path())
                .exitCode,
            0);
  const testing::GameProcessOutcome run =
      testing::RunGameProcess({"--headless", "--autoplay", "--seed", "1", "--levels", "1",
                               "--report", report.string(), "--data-dir", data.string()},
                              scratch.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<autoplay::LevelOutcome> levels = testing::Levels(report);
  ASSERT_EQ(levels.size(), 1u) << run.err;
  EXPECT_EQ(levels[0].levelNumber, c.levelNumber);
  EXPECT_EQ(levels[0].layout, c.layout);
  EXPECT_EQ(levels[0].levelType, "Challenge");
  EXPECT_TRUE(levels[0].success) << levels[0].reason;
  EXPECT_EQ(levels[0].coinsEarned, c.reward) << "the kind's reward";
  EXPECT_NE(run.err.find("reached the goal; the finale plays"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("challenge completed"), std::string::npos) << run.err;
  EXPECT_TRUE(testing::ErrorLines(run.err).empty()) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChallengeWonByTheBuiltInPlayerTest,
                         ::testing::Values(WonChallenge{33, "police_layout", 150},
                                           WonChallenge{55, "fire_truck_layout", 200},
                                           WonChallenge{76, "ambulance_layout", 250}),
                         [](const ::testing::TestParamInfo<WonChallenge>& instance) {
                           return std::string(instance.param.layout);
                         });

// The game in this process, its screens pressed where a player would press them.
class ChallengeScreensScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _previousRoot = engine::AssetDatabase::Root();
    engine::AssetDatabase::SetRoot(fs::path(VANTARO_SOURCE_DIR) / "assets");
    _reports = VantaroLevelBehaviour::LevelCompletionCalled.Subscribe(
        [this](const std::string& status, const std::string& reason, int, double, bool success) {
          if (status == "Complete") completions.push_back({reason, success});
        });
  }
  void TearDown() override {
    VantaroLevelBehaviour::LevelCompletionCalled.UnSubscribe(_reports);
    engine::AssetDatabase::SetRoot(_previousRoot);
  }

  void StartAtLevel(int number) {
    KelPlayerDataManager::SetIntPlayerPref(KelGameController::CurrentLevelKey, number);
    ASSERT_NE(engine::InstantiateTemplate("Templates/Game"), nullptr);
  }
  static std::string CurrentPanel() {
    const KelUIController* ui = KelUIController::Instance();
    const KelPanelBase* panel = ui ? ui->CurrentPanel() : nullptr;
    return panel && panel->State() == KelUIFrameBase::FrameState::Open ? panel->ContextKey() : "";
  }
  bool RunUntil(const std::function<bool()>& condition, double seconds) {
    const double end = engine::Time::Seconds() + seconds;
    while (engine::Time::Seconds() < end) {
      if (condition()) return true;
      runtime.Tick();
    }
    return condition();
  }
  void Pointer(bool down, engine::Vec2 at) {
    runtime.GetService<engine::PointerInput>().SetPointer(down, at);
    for (int i = 0; i < 3; ++i) runtime.Tick();
  }
  void Tap(engine::Vec2 at) {
    Pointer(true, at);
    Pointer(false, at);
  }
  // The centre of the named button of the current panel.
  engine::Vec2 ButtonOfPanel(const std::string& name) {
    engine::Entity* button = KelUIController::Instance()->CurrentPanel()->entity().Find(name);
    engine::Vec2 point{0, 0};
    EXPECT_TRUE(button && engine::RectTransform::Of(*button)->ScreenPosition(point)) << name;
    return point;
  }
  // Play on the start panel, then the first touch on the menu.
  void PlayFromTheStartPanel(const std::string& startPanel) {
    ASSERT_TRUE(RunUntil([&] { return CurrentPanel() == startPanel; }, 10));
    Tap(ButtonOfPanel("Card/PlayButton"));
    ASSERT_TRUE(RunUntil([] { return CurrentPanel() == "MainMenuPanel"; }, 3));
  }
  static int StoredLevel() { return KelGameController::CurrentLevelValue(); }
  // Closes the level's interstitial as soon as it may be closed; true once none covers the game.
  bool CloseTheAdWhenItMayBe() {
    if (!AdScreenCover::IsCovered()) return true;
    for (engine::Component* c : runtime.OfExactType<LocalAdView>()) {
      const engine::Button* close = static_cast<LocalAdView*>(c)->CloseButton();
      if (!close || !close->entity().ActiveInHierarchy()) continue;
      engine::Vec2 point{0, 0};
      if (engine::RectTransform::Of(close->entity())->ScreenPosition(point)) Tap(point);
    }
    return !AdScreenCover::IsCovered();
  }

  struct Completion {
    std::string reason;
    bool success;
  };
  engine::testing::ScratchDirectory dataDirectory;
  std::unique_ptr<engine::PreferenceStore> store =
      engine::PreferenceStore::OpenInDirectory(dataDirectory.Path());
  engine::ScopedCurrentPreferences currentStore{*store};
  engine::Runtime runtime;
  std::vector<Completion> completions;
  const engine::Vec2 kPlayfield{540, 960};

 private:
  fs::path _previousRoot;
  engine::SubscriptionId _reports = 0;
};

TEST_F(ChallengeScreensScenarioTest,
       ARunOutCountdownOpensTheChallengeFailPanelWhichMovesOnByItself) {
  constexpr int kPolice = 33;
  StartAtLevel(kPolice);
  PlayFromTheStartPanel("ChallengeLevelStartPanel");
  Tap(kPlayfield);  // the first touch starts the countdown; then the player does nothing
  ASSERT_TRUE(RunUntil([] { return CurrentPanel() == "ChallengeLevelInGamePanel"; }, 3));
  ASSERT_TRUE(RunUntil([] { return CurrentPanel() == "ChallengeLevelFailPanel"; }, 50));
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_FALSE(completions[0].success);
  EXPECT_EQ(completions[0].reason, "challenge_timeout");
  EXPECT_EQ(StoredLevel(), kPolice);

  // The level's interstitial goes first; then, left alone, the panel skips the level and the
  // next one loads.
  ASSERT_TRUE(RunUntil([this] { return CloseTheAdWhenItMayBe(); }, 30));
  ASSERT_TRUE(RunUntil([] { return StoredLevel() == kPolice + 1; }, 8));
  ASSERT_TRUE(RunUntil([] { return CurrentPanel() == "MainMenuPanel"; }, 5));
  const auto* level =
      dynamic_cast<VantaroLevelBehaviour*>(VantaroGameManager::Instance()->CurrentLevel());
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->levelType, LevelType::Default);
}

TEST_F(ChallengeScreensScenarioTest, ALostBonusLevelOpensTheBonusFailPanel) {
  constexpr int kBonus = 6;
  StartAtLevel(kBonus);
  PlayFromTheStartPanel("BonusLevelStartPanel");
  Tap(kPlayfield);
  // Holding on sends every car out whatever the traffic does.
  Pointer(true, kPlayfield);
  ASSERT_TRUE(RunUntil([&] { return !completions.empty(); }, 60));
  EXPECT_FALSE(completions[0].success);
  ASSERT_TRUE(RunUntil([] { return CurrentPanel() == "BonusLevelFailPanel"; }, 5));
  Pointer(false, kPlayfield);
  EXPECT_EQ(StoredLevel(), kBonus);
}

}  // namespace
}  // namespace vantaro
