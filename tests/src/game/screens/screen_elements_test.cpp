/*
 * Checks the smaller pieces of the screens: the loading bar and caption, the multiplier bar, the
 * theme strip, the leftover car prize, the settings and the menu colours. Most tests open a
 * shipped screen, drive it by events or taps, let frames pass, and read the result back from its
 * widgets and from the stored preferences. The multiplier and theme strip are plain calculations,
 * so they are called directly without any screen. Waits run on game time, which moves only when
 * the runtime ticks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/feedback/sound_controller.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/progression/vantaro_unlockables_controller.h"
#include "src/game/screens/elements/left_lot_car_progress_element.h"
#include "src/game/screens/elements/loading_text_element.h"
#include "src/game/screens/elements/multiplier_bar.h"
#include "src/game/screens/elements/theme_progress_element.h"
#include "src/game/screens/elements/theme_tint.h"
#include "src/game/screens/panels/game_over_panel.h"
#include "src/game/screens/panels/loading_panel.h"
#include "src/game/screens/panels/main_menu_panel.h"
#include "src/game/screens/popups/settings_popup.h"
#include "src/game/screens/privacy_policy.h"
#include "src/localization/kel_localization_controller.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/game/data/held_record.h"
#include "tests/src/game/screens/screens_fixture.h"

namespace vantaro::testing {
namespace {

using ScreenElementsTest = ScreensFixture;

// The car covers 920 units, from 80 to 1000, and a tyre turns once every 81.64 of them. At
// progress 0.5 it stands at 80 + 460 = 540 after about 5.63 turns.
TEST_F(ScreenElementsTest, TheLoadingCarDrivesAlongTheBarAndTurnsItsTyres) {
  ui().OpenPanelWithName("LoadingPanel");
  runtime.RunFrames(2);
  auto& loading = Screen<LoadingPanel>();
  struct Case {
    float progress;
    float carX;
    float turns;
  };
  for (const Case& c :
       {Case{0, 80, 0}, Case{0.5f, 540, 460 / 81.64f}, Case{1, 1000, 920 / 81.64f}}) {
    manager->InitializationPercentage.Raise(c.progress);
    EXPECT_NEAR(loading.progressCar->AnchoredPosition().x, c.carX, 1e-3) << c.progress;
    EXPECT_NEAR(loading.progressBarFillImage->FillAmount(), c.progress, 1e-6);
    // Driving to the right turns the tyre clockwise, which is a negative angle.
    const float degrees = -360 * c.turns;
    const float shown = loading.progressCarBackTire->ZRotation();
    // The shown angle may be wrapped, so only the difference to the nearest full turn counts. At
    // 0.5 the expected -2028.4 degrees and a shown 131.6 differ by 2160, which is six whole turns
    // and leaves 0.
    EXPECT_NEAR(std::remainder(shown - degrees, 360.0f), 0, 0.05) << c.progress;
  }
  ui().CloseCurrentPanel();
  runtime.RunFrames(2);
  manager->InitializationPercentage.Raise(0.25f);  // no longer listened to
  // Were the closed panel still listening, 0.25 would have moved the car to 80 + 230 = 310.
  EXPECT_NEAR(loading.progressCar->AnchoredPosition().x, 1000, 1e-3);
}

TEST_F(ScreenElementsTest, TheLoadingCaptionCyclesEveryFifthOfASecond) {
  ui().OpenPanelWithName("LoadingPanel");
  engine::Text& caption = *Find(Screen<LoadingPanel>(), "Caption").GetComponent<engine::Text>();
  std::vector<std::string> seen;
  for (int step = 0; step < 6; ++step) {
    // The caption is read before the wait, so the first entry is the text at opening. Six readings
    // cover the four captions and the wrap back to the plain word.
    seen.push_back(caption.GetText());
    Seconds(LoadingTextElement::StepSeconds);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...",
                                            "Loading", "Loading."}));
}

TEST(MultiplierBarTest, TheArrowsPlaceGivesTheFactor) {
  // The pairs sit on both sides of the band edges. An edge belongs to the band with the higher
  // factor: 50 already gives 3 on the way in, and 360 still gives 3 on the way out, while 360.1
  // gives 2.
  const std::pair<float, int> cases[] = {
      {0, 2},      {49.9f, 2}, {50, 3},     {111.9f, 3}, {112, 5},    {173, 10}, {236, 10},
      {236.1f, 5}, {298, 5},   {298.1f, 3}, {360, 3},    {360.1f, 2}, {410, 2}};
  for (const auto& [x, factor] : cases) EXPECT_EQ(MultiplierBar::MultiplierAt(x), factor) << x;
}

// Themes of 3 and 2 levels repeat every 5 levels; the level name lookup marks bonus levels.
class ThemeStripTest : public ::testing::Test {
 protected:
  ThemeStripTest() {
    unlockables = runtime.CreateEntity("Unlockables")->AddComponent<VantaroUnlockablesController>();
    unlockables->themeSetData = Held<VantaroThemeCatalog>();
    int order = 0;
    // Meadow comes first with levels 1 to 3, harbour follows with 4 and 5, and the round starts
    // again at level 6.
    for (const auto& [key, length] : {std::pair<std::string, int>{"meadow", 3}, {"harbour", 2}}) {
      VantaroThemeData theme;
      theme.name = key;
      theme.levelCount = length;
      theme.order = order++;
      theme.filledIcon = "theme_icon_" + key;
      unlockables->ThemeSetData().vantaroThemeDictionary.Set(key, theme);
    }
    // Initialize comes last, when both themes are in the catalogue.
    unlockables->Initialize();
  }
  engine::Runtime runtime;
  ScratchPreferences prefs;
  VantaroUnlockablesController* unlockables = nullptr;
};

TEST_F(ThemeStripTest, TheStripShowsThisRunOfTheThemeAlsoAfterTheCycleWrapped) {
  using Type = ThemeProgressBarElement::ThemeProgressBarLevelType;
  struct Case {
    int level;
    int bonusLevel;  // the level number whose name says BONUS
    // In each slot the first flag marks a level already passed and the second marks the current
    // one. A level still ahead has neither.
    std::vector<ThemeStrip::Slot> slots;
    int firstLevelNumber;
  };
  // Level 10 is the last of the second round. Meadow's second run takes levels 6 to 8, so
  // harbour's starts at 9, which gives two slots with 9 passed and 10 current.
  const Case cases[] = {
      {3,
       3,
       {{Type::Default, true, false}, {Type::Default, true, false}, {Type::Bonus, false, true}},
       1},
      // Level 7 is the second level of the meadow's second run: its slots are levels 6, 7, 8.
      {7,
       8,
       {{Type::Default, true, false}, {Type::Default, false, true}, {Type::Bonus, false, false}},
       6},
      {10, 9, {{Type::Bonus, true, false}, {Type::Default, false, true}}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const ThemeStrip strip =
        BuildThemeStrip(c.level, *unlockables, [&c](int n) -> std::optional<std::string> {
          // Just one level number gets a bonus name, so a strip that looked up numbers from the
          // wrong run would put the bonus in the wrong slot or miss it.
          return n == c.bonusLevel ? "BONUS_level" : "plain_" + std::to_string(n);
        });
    EXPECT_EQ(strip.slots, c.slots);
    EXPECT_EQ(strip.firstLevelNumber, c.firstLevelNumber);
  }
}

class LeftCarPrizeTest : public ScreensFixture {
 protected:
  LeftLotCarProgressElement& element() {
    return *Find(Screen<GameOverPanel>(), "Card/Success/LeftCars")
                .GetComponent<LeftLotCarProgressElement>();
  }
  // Builds a second player object from the stored preferences, so the checks see what was saved
  // and not what the manager's live object holds.
  VantaroPlayerData Reread() {
    return VantaroPlayerData({}, [] { return std::vector<std::string>{}; });
  }
};

// 8 of 10 cars were in the bar and the last level cleared 5: the bar fills, pays 100 coins,
// and the 3 cars left over start the next step. The coins are the player's at once: leaving in
// the middle of the coin flight loses nothing, and waiting for it pays nothing more.
TEST_F(LeftCarPrizeTest, TheCoinsOfAFullBarArePaidOnceWhenTheBarIsCountedEvenIfThePlayerLeaves) {
  for (const bool leaveDuringTheFlight : {true, false}) {
    SCOPED_TRACE(leaveDuringTheFlight ? "left during the flight" : "watched it land");
    // Read anew in each pass, because the second pass starts with the coins the first one paid.
    const int moneyBefore = player().MoneyAmount();
    const int versionBefore = 0;  // its step: 10 cars for 100 coins
    // The first pass moves the player on to the next step, so each pass puts the version back to 0
    // before it begins.
    KelPlayerDataManager::SetIntPlayerPref(VantaroPlayerData::LeftCarProgressVersionKey,
                                           versionBefore);
    player().ResetLeftCarProgressCountOfThisVersion();
    // 13 is the 8 cars from before plus the 5 of the last level, so the total already includes the
    // 5 set below.
    player().IncreaseLeftCarProgressCountOfThisVersion(13);
    player().SetLeftCarCountOfLastLevel(5);
    const LeftCarProgressItem step =
        GameConfig::Instance()->GetLeftCarProgressDataAt(versionBefore);
    ASSERT_EQ(step.RequiredCarCount, 10);

    ui().OpenPanelWithParameters(std::make_shared<GameOverPanelParameters>(0, true, level()));
    runtime.RunFrames(30);
    // The element is set up by hand with a total of 13, a need of 10, 5 new cars and the step's
    // coins, so the animation runs from known numbers.
    element().Initialize(13, step.RequiredCarCount, 5, step.CoinRewardAmount);
    element().Toggle(true);
    element().StartAnimation(nullptr);

    // No frame has run since the animation was started, so the payment and the new step must
    // already be saved by the calls above. The count left over is 13 - 10 = 3.
    VantaroPlayerData stored = Reread();
    EXPECT_EQ(stored.GetMoneyAmount(), moneyBefore + step.CoinRewardAmount);
    EXPECT_EQ(stored.GetLeftCarProgressVersion(), versionBefore + 1);
    EXPECT_EQ(stored.GetLeftCarProgressCountOfThisVersion(), 13 - step.RequiredCarCount);

    if (leaveDuringTheFlight) {
      Seconds(1.4);  // the bar has filled; the coins are in the air
      // Destroying the whole UI root in mid-flight plays the part of the player leaving. The game
      // manager and its player data live outside it and carry on.
      runtime.Destroy(uiRoot);
      runtime.RunFrames(2);
      EXPECT_EQ(Reread().GetMoneyAmount(), moneyBefore + step.CoinRewardAmount);
      // The next pass needs a UI again, so the root is rebuilt with the one panel it opens. The
      // controller is a component of the root, so the new one has to be initialized too.
      uiRoot = engine::InstantiateTemplate("Templates/UI/UIRoot");
      engine::InstantiateTemplate(std::string(kScreens) + "GameOverPanel", uiRoot->Find("Panels"));
      ui().Initialize();
    } else {
      Seconds(4);
      EXPECT_FALSE(element().IsAnimating());
      EXPECT_EQ(player().MoneyAmount(), moneyBefore + step.CoinRewardAmount);
      // Once the coins have landed the bar must have moved on to the next step, and so ask for
      // that step's number of cars.
      EXPECT_EQ(
          element().RequiredCarCount(),
          GameConfig::Instance()->GetLeftCarProgressDataAt(versionBefore + 1).RequiredCarCount);
      ui().CloseCurrentPanel();
      runtime.RunFrames(30);
    }
  }
}

TEST_F(ScreenElementsTest, SettingsSwitchSoundAndVibrationAndOpenThePrivacyPolicy) {
  std::vector<std::string> opened;
  // The opener records the address instead of leaving the game. It holds a reference to a local
  // variable and is set on the class, so it has to be taken out again before the test returns.
  PrivacyPolicy::SetUrlOpener([&opened](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  SoundController::Instance()->Initialize();
  ui().OpenPopupWithName("SettingsPopup");
  runtime.RunFrames(30);
  auto& settings = Screen<SettingsPopup>();
  auto state = [&](const char* row) {
    return Find(settings, row).GetComponent<engine::Text>()->GetText();
  };
  EXPECT_EQ(state("Card/Sound/Toggle/State"), "ON");
  EXPECT_EQ(state("Card/Vibration/Toggle/State"), "ON");

  Tap(CentreOf(Find(settings, "Card/Sound/Toggle")));
  Tap(CentreOf(Find(settings, "Card/Vibration/Toggle")));
  EXPECT_EQ(state("Card/Sound/Toggle/State"), "OFF");
  EXPECT_EQ(state("Card/Vibration/Toggle/State"), "OFF");
  EXPECT_FALSE(SoundController::Instance()->SoundsEnabled());
  // The fallback is true, so false can only come from a value that the tap stored.
  EXPECT_FALSE(KelPlayerDataManager::GetBooleanPlayerPref(SettingsPopup::VibrationEnabled, true));
  EXPECT_FALSE(Find(settings, "Card/Sound/Toggle/On").ActiveSelf());

  Tap(CentreOf(Find(settings, "Card/Privacy")));
  EXPECT_EQ(opened, std::vector<std::string>{PrivacyPolicy::Address()});
  PrivacyPolicy::SetUrlOpener(nullptr);

  Tap(CentreOf(Find(settings, "Card/Close")));
  runtime.RunFrames(30);
  EXPECT_EQ(ui().CurrentPopup(), nullptr);
}

}  // namespace
}  // namespace vantaro::testing

namespace vantaro::testing {
namespace {

TEST_F(ScreenElementsTest, TheLanguageRowGoesOnToTheNextLanguageAndEveryShownTextFollows) {
  ui().OpenPanelWithParameters(
      std::make_shared<MainMenuPanelParameters>(LevelType::Default, nullptr));
  ui().OpenPopupWithName("SettingsPopup");
  runtime.RunFrames(30);
  auto& settings = Screen<SettingsPopup>();
  auto shown = [&](engine::Component& screen, const char* path) {
    return Find(screen, path).GetComponent<engine::Text>()->GetText();
  };
  EXPECT_EQ(shown(settings, "Card/Language/Choice/Name"), "English");
  Tap(CentreOf(Find(settings, "Card/Language/Choice")));
  runtime.RunFrames(1);
  // The chosen language is a code, while the row shows the language's own name for itself.
  EXPECT_EQ(KelLocalizationController::Instance()->SelectedLanguage(), "es");
  EXPECT_EQ(shown(settings, "Card/Language/Choice/Name"), "Español");
  EXPECT_EQ(shown(settings, "Card/Header/Title"), "AJUSTES");
  EXPECT_EQ(shown(settings, "Card/Sound/Toggle/State"), "SÍ");
  // The panel under the popup, its words from the template and from code alike.
  EXPECT_EQ(shown(Screen<MainMenuPanel>(), "LevelPill/Label"), "Nivel 1");
  EXPECT_EQ(shown(Screen<MainMenuPanel>(), "ShopButton/Label"), "Tienda");
  // The choice is stored as well, under the key the localization controller uses.
  EXPECT_EQ(
      KelPlayerDataManager::GetStringPlayerPref(KelLocalizationController::SelectedLanguagePrefKey),
      "es");
  // The last language goes round to the first.
  for (int tap = 0; tap < 7; ++tap) Tap(CentreOf(Find(settings, "Card/Language/Choice")));
  // One tap earlier and seven here make eight steps, which lead from English through the list and
  // back to it.
  EXPECT_EQ(shown(settings, "Card/Language/Choice/Name"), "English");
}

TEST_F(ScreenElementsTest, TheMenuTakesTheColoursOfTheSelectedTheme) {
  engine::Color city;
  // The lookup is asserted first, since a theme without a colour would leave nothing meaningful to
  // compare with below.
  ASSERT_TRUE(ThemeTint::TryGetColor("City", ThemeTint::Role::Main, city));
  // The theme is changed before the menu opens, so the menu has to pick up the colour as it is
  // shown.
  player().ChangeTheme("City");
  ui().OpenPanelWithParameters(
      std::make_shared<MainMenuPanelParameters>(LevelType::Default, nullptr));
  runtime.RunFrames(2);
  EXPECT_EQ(
      Find(Screen<MainMenuPanel>(), "Strip/Current").GetComponent<engine::Image>()->GetColor(),
      city);
}

}  // namespace
}  // namespace vantaro::testing
