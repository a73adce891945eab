/*
 * Drives one set of level screens through a single open-and-close run. The menu comes up first, a
 * chest opened over it waits until the menu is closed, and the chest's callback runs once the
 * chest has closed as well. Each step builds on the state the previous one left, so neither the
 * order of the closes nor the frame runs between them can be changed freely.
 */
#include "src/game/level/ui_level_screens.h"

#include <gtest/gtest.h>

#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/screens/panels/game_over_panel.h"
#include "tests/src/game/screens/screens_fixture.h"

namespace vantaro::testing {
namespace {

using UiLevelScreensTest = ScreensFixture;

TEST_F(UiLevelScreensTest,
       TheLevelOpensTheMenuAndItsEndScreenAndTheChestAndSkipsWhatIsNotInTheGame) {
  const std::shared_ptr<LevelScreens> screens = MakeUiLevelScreens();
  auto* level = runtime.CreateEntity("Level")->AddComponent<VantaroLevelBehaviour>();

  EXPECT_TRUE(screens->OpenMainMenu(LevelType::Default, nullptr));
  runtime.RunFrames(2);
  EXPECT_EQ(CurrentPanelKey(), "MainMenuPanel");
  EXPECT_TRUE(screens->OpenMissionPopup());
  // The chest panel waits its turn behind the menu; its callback opens the end screen.
  int afterChest = 0;
  EXPECT_TRUE(screens->OpenChest([&] { ++afterChest; }));
  screens->CloseCurrentPanel();
  // Closing and opening take frames, so the current panel is read only after enough of them have
  // run.
  runtime.RunFrames(30);
  EXPECT_EQ(CurrentPanelKey(), "ChestPanel");
  screens->CloseCurrentPanel();
  runtime.RunFrames(30);
  EXPECT_EQ(afterChest, 1);

  EXPECT_TRUE(screens->OpenEndScreen(LevelEndScreen::GameOver, *level, 20, true));
  runtime.RunFrames(30);
  EXPECT_EQ(CurrentPanelKey(), "GameOverPanel");
}

}  // namespace
}  // namespace vantaro::testing
