#include "src/game/level/ui_level_screens.h"

#include <gtest/gtest.h>

#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/screens/panels/game_over_panel.h"
#include "tests/src/game/screens/screens_fixture.h"

namespace vantaro::testing {
namespace {

using UiLevelScreensTest = ScreensFixture;

TEST_F(UiLevelScreensTest, TheLevelOpensTheMenuAndItsEndScreenAndSkipsWhatIsNotInTheGame) {
  const std::shared_ptr<LevelScreens> screens = MakeUiLevelScreens();
  auto* level = runtime.CreateEntity("Level")->AddComponent<VantaroLevelBehaviour>();

  EXPECT_TRUE(screens->OpenMainMenu(LevelType::Default, nullptr));
  runtime.RunFrames(2);
  EXPECT_EQ(CurrentPanelKey(), "MainMenuPanel");
  EXPECT_TRUE(screens->OpenMissionPopup());
  EXPECT_FALSE(screens->OpenChest(nullptr));

  EXPECT_TRUE(screens->OpenEndScreen(LevelEndScreen::GameOver, *level, 20, true));
  screens->CloseCurrentPanel();
  runtime.RunFrames(30);
  EXPECT_EQ(CurrentPanelKey(), "GameOverPanel");
}

}  // namespace
}  // namespace vantaro::testing
