// The built-in player in front of the shipped screens, touching them through the real pointer:
// it starts a level from the pre-level menu by touching the playfield, not a button, and leaves
// the game over panel by its continue button after a win and after a loss, never by the
// advertisement buttons.
#include <gtest/gtest.h>

#include <memory>

#include "src/game/autoplay/autoplay_player.h"
#include "src/game/screens/panels/game_over_panel.h"
#include "src/game/screens/panels/main_menu_panel.h"
#include "tests/src/game/screens/screens_fixture.h"

namespace vantaro::testing {
namespace {

class AutoplayScreensTest : public ScreensFixture {
 protected:
  AutoplayScreensTest() : autoplayer(runtime, /*skill=*/1, /*seed=*/3) {}

  autoplay::AutoplayPlayer autoplayer;
};

TEST_F(AutoplayScreensTest, ItStartsTheLevelFromTheMenuWithOneTouchOfThePlayfield) {
  int firstTouches = 0;
  ui().OpenPanelWithParameters(
      std::make_shared<MainMenuPanelParameters>(LevelType::Default, [&] { ++firstTouches; }));
  ASSERT_TRUE(RunUntil([this] { return CurrentPanelKey() == "InGamePanel"; }, 5));
  Seconds(3);
  EXPECT_EQ(firstTouches, 1);
  EXPECT_EQ(ui().CurrentPopup(), nullptr) << "it pressed a menu button";
}

class AutoplayGameOverTest : public AutoplayScreensTest,
                             public ::testing::WithParamInterface<bool> {};

TEST_P(AutoplayGameOverTest, ItContinuesFromTheGameOverPanel) {
  const bool won = GetParam();
  cycle->StartLevel();
  StandInLevel* ended = level();
  std::vector<bool> completions;
  ended->Completed.Subscribe([&completions](bool success) { completions.push_back(success); });
  ui().OpenPanelWithParameters(std::make_shared<GameOverPanelParameters>(20, won, ended));
  // Well before a loss would continue by itself.
  const double patience = Screen<GameOverPanel>()._skipButtonCooldownInSeconds - 1;
  ASSERT_TRUE(RunUntil([&] { return !completions.empty(); }, patience));
  EXPECT_EQ(completions, std::vector<bool>{won});
  Seconds(1);
  EXPECT_EQ(player().MoneyAmount(), won ? 20 : 0);  // the coins, not a multiplied amount
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AutoplayGameOverTest, ::testing::Bool(),
                         [](const auto& instance) {
                           return instance.param ? "AfterAWin" : "AfterALoss";
                         });

}  // namespace
}  // namespace vantaro::testing
