/*
 * Follows the main menu from its opening to the start of play for each kind of level. The fixture
 * records the context key of each watched panel as it opens, and counts the callback the menu
 * makes on the first touch. A tap on the playfield then has to lead to the in-game panel that fits
 * the level type, while a tap on a button must leave the menu in place. The last test checks which
 * of the menu's buttons are shown at all.
 */
#include "src/game/screens/panels/main_menu_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "src/game/screens/panels/in_game_panel.h"
#include "src/ui_frames/kel_frame_parameter_base.h"
#include "tests/src/game/screens/screens_fixture.h"

namespace vantaro::testing {

namespace {

class MainMenuPanelTest : public ScreensFixture {
 protected:
  MainMenuPanelTest() {
    for (const char* key : {"BonusLevelStartPanel", "ChallengeLevelStartPanel",
                            "ChallengeLevelInGamePanel", "MainMenuPanel", "InGamePanel"}) {
      KelPanelBase* panel = ui().FindPanel(key);
      // Both pointers are captured by value, because the callbacks run long after this loop has
      // ended.
      panel->Opened.Subscribe([this, panel] { opened.push_back(panel->ContextKey()); });
    }
  }

  MainMenuPanel& menu() { return Screen<MainMenuPanel>(); }
  void OpenMenu(LevelType type) {
    ui().OpenPanelWithParameters(
        std::make_shared<MainMenuPanelParameters>(type, [this] { ++firstTouches; }));
    runtime.RunFrames(3);
  }
  // A point on the screen away from the menu's buttons, so a tap here counts as a touch on the
  // game itself.
  engine::Vec2 Playfield() { return {540, 900}; }

  std::vector<std::string> opened;
  int firstTouches = 0;
};

TEST_F(MainMenuPanelTest, EachLevelKindOpensItsStartScreensInOrder) {
  struct Case {
    LevelType type;
    const char* startPanel;  // none for a default level
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {LevelType::Default, nullptr, {"MainMenuPanel", "InGamePanel"}},
      {LevelType::Bonus,
       "BonusLevelStartPanel",
       {"BonusLevelStartPanel", "MainMenuPanel", "InGamePanel"}},
      {LevelType::Challenge,
       "ChallengeLevelStartPanel",
       {"ChallengeLevelStartPanel", "MainMenuPanel", "ChallengeLevelInGamePanel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ui().CloseCurrentPanel();
    runtime.RunFrames(3);
    // Cleared only after the previous case's panel has closed and a few frames have run, so
    // nothing left over from it enters this case's order.
    opened.clear();
    firstTouches = 0;
    // As the level asks: its start panel, and the menu once that has closed.
    if (c.startPanel) {
      ui().OpenPanelWithName(c.startPanel);
      runtime.RunFrames(2);
      // The menu is requested while the start panel is still open. It has to wait its turn, which
      // is why the start panel is expected to be current until it is closed.
      ui().OpenPanelWithParameters(
          std::make_shared<MainMenuPanelParameters>(c.type, [this] { ++firstTouches; }));
      runtime.RunFrames(2);
      EXPECT_EQ(CurrentPanelKey(), c.startPanel);
      ui().CloseCurrentPanel();
      RunUntil([this] { return CurrentPanelKey() == "MainMenuPanel"; }, 2);
    } else {
      OpenMenu(c.type);
    }
    ASSERT_EQ(CurrentPanelKey(), "MainMenuPanel");
    Tap(Playfield());
    // Waits for the expected number of openings and leaves the verdict to the comparison below,
    // which shows the whole recorded order if a panel is missing or wrong.
    RunUntil([&] { return opened.size() == c.expected.size(); }, 2);
    EXPECT_EQ(opened, c.expected);
    EXPECT_EQ(firstTouches, 1);
  }
}

TEST_F(MainMenuPanelTest, TheFirstPressOnThePlayfieldStartsPlayAndOneOnAButtonDoesNot) {
  OpenMenu(LevelType::Default);
  EXPECT_EQ(Find(menu(), "LevelPill/Label").GetComponent<engine::Text>()->GetText(), "Level 1");
  EXPECT_TRUE(Find(menu(), "Tutorial").ActiveSelf());

  Tap(CentreOf(Find(menu(), "SettingsButton")));
  EXPECT_EQ(CurrentPanelKey(), "MainMenuPanel");
  EXPECT_EQ(firstTouches, 0);
  ASSERT_NE(ui().CurrentPopup(), nullptr);
  EXPECT_EQ(ui().CurrentPopup()->ContextKey(), "SettingsPopup");
  // The popup is closed and given time to go, so that the next taps reach the playfield.
  ui().CloseCurrentPopup();
  runtime.RunFrames(20);

  Tap(Playfield());
  // The second tap comes while play is already starting and must not report a first touch again.
  Tap(Playfield());
  runtime.RunFrames(3);
  EXPECT_EQ(CurrentPanelKey(), "InGamePanel");
  EXPECT_EQ(firstTouches, 1);
  EXPECT_FALSE(Find(menu(), "Tutorial").ActiveSelf());
}

TEST_F(MainMenuPanelTest, OnlyButtonsWhoseScreensAreInTheBuildShow) {
  OpenMenu(LevelType::Default);
  EXPECT_TRUE(Find(menu(), "ShopButton").ActiveSelf());  // the shop is in the game
  EXPECT_FALSE(Find(menu(), "MissionButton").ActiveSelf());
  EXPECT_FALSE(Find(menu(), "FreeCoinsButton").ActiveSelf());
  EXPECT_TRUE(Find(menu(), "SettingsButton").ActiveSelf());
}

}  // namespace
}  // namespace vantaro::testing
