/*
 * Opens the level's panels and popup through the UI controller and forwards combo gauge calls to
 * the HUD. Each opening call checks that a controller exists and that the screen is available, and
 * returns false otherwise, which the level reads as a sign to go on by itself. Callbacks travel
 * inside the panel's parameter record and are not called here. Neither class keeps state: the
 * singletons are looked up on each call, so they may come or go while a level runs.
 */
#include "src/game/level/ui_level_screens.h"

#include <utility>

#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/screens/elements/combo_fill_element.h"
#include "src/game/screens/elements/level_outcome_banner.h"
#include "src/game/screens/panels/bonus_level_fail_panel.h"
#include "src/game/screens/panels/bonus_level_start_panel.h"
#include "src/game/screens/panels/challenge_level_fail_panel.h"
#include "src/game/screens/panels/challenge_level_start_panel.h"
#include "src/game/screens/panels/chest_panel.h"
#include "src/game/screens/panels/game_over_panel.h"
#include "src/game/screens/panels/main_menu_panel.h"
#include "src/game/screens/screen_availability.h"
#include "src/ui_frames/kel_ui_controller.h"

namespace vantaro {
namespace {

class UiLevelScreens final : public LevelScreens {
 public:
  // doAfterClosing is moved into the record before Open checks for the panel, so on false it is
  // dropped without being run and the caller must carry on itself, as HandleLevelFrames does.
  bool OpenChallengeLevelStart(VantaroLevelBehaviour& level, ChallengeLevelType type,
                               std::function<void()> doAfterClosing) override {
    return Open<ChallengeLevelStartPanel>(std::make_shared<ChallengeLevelStartPanelParameters>(
        std::move(doAfterClosing), &level, type));
  }
  bool OpenBonusLevelStart(std::function<void()> doAfterClosing) override {
    return Open<BonusLevelStartPanel>(
        std::make_shared<BonusLevelStartPanelParameters>(std::move(doAfterClosing)));
  }
  bool OpenChest(std::function<void()> doAfterClose) override {
    return Open<ChestPanel>(std::make_shared<ChestPanelParameters>(std::move(doAfterClose)));
  }

  bool OpenMainMenu(LevelType levelType, std::function<void()> doAfterFirstTouch) override {
    KelUIController* ui = KelUIController::Instance();
    // doAfterFirstTouch may be empty: the level fills it for challenge levels and passes an empty
    // function for the others.
    if (!ui || !ScreenAvailability::HasPanel("MainMenuPanel")) return false;
    ui->OpenPanelWithParameters(
        std::make_shared<MainMenuPanelParameters>(levelType, std::move(doAfterFirstTouch)));
    return true;
  }

  bool OpenMissionPopup() override {
    KelUIController* ui = KelUIController::Instance();
    if (!ui || !ScreenAvailability::HasPopup(MainMenuPanel::MissionPopupKey)) return false;
    ui->OpenPopupWithName(MainMenuPanel::MissionPopupKey);
    return true;
  }

  void CloseCurrentPanel() override {
    if (KelUIController* ui = KelUIController::Instance()) ui->CloseCurrentPanel();
  }

  bool OpenEndScreen(LevelEndScreen screen, VantaroLevelBehaviour& level, int earnedCoins,
                     bool isSuccess) override {
    switch (screen) {
      case LevelEndScreen::GameOver:
        // GameOver also serves wins, those of bonus and challenge levels included; the last
        // argument tells the panel whether it was a challenge.
        return Open<GameOverPanel>(std::make_shared<GameOverPanelParameters>(
            earnedCoins, isSuccess, &level, level.levelType == LevelType::Challenge));
      case LevelEndScreen::BonusLevelFail:
        return Open<BonusLevelFailPanel>(std::make_shared<BonusLevelFailPanelParameters>(&level));
      case LevelEndScreen::ChallengeLevelFail:
        return Open<ChallengeLevelFailPanel>(
            std::make_shared<ChallengeLevelFailPanelParameters>(&level, level._challengeLevelType));
    }
    return false;
  }

  void ShowOutcome(const std::string& headline) override {  // a keyword
    if (LevelOutcomeBanner* banner = LevelOutcomeBanner::Instance()) banner->Show(headline);
  }

  void ResetComboGauge() override {
    if (ComboFillElement* combo = ComboFillElement::Instance()) combo->ResetProgress();
  }

 private:
  // Opens the panel of the record when the game has it.
  template <class TPanel>
  static bool Open(std::shared_ptr<KelFrameParameterBase> parameters) {
    // The key comes from the panel type, so a new panel needs a FrameKeyOf that agrees with the
    // name ScreenAvailability knows; under another key it counts as absent and false is returned.
    KelUIController* ui = KelUIController::Instance();
    if (!ui || !ScreenAvailability::HasPanel(FrameKeyOf<TPanel>())) return false;
    ui->OpenPanelWithParameters(std::move(parameters));
    return true;
  }
};

// Made anew for each lot's combo. While the HUD element is missing its calls do nothing,
// Initialize included, whose onClick is then dropped.
class HudComboGauge final : public ComboGauge {
 public:
  void Hide() override {
    if (ComboFillElement* combo = ComboFillElement::Instance()) combo->Hide();
  }
  void Initialize(std::function<void()> onClick, int currentProgress) override {
    if (ComboFillElement* combo = ComboFillElement::Instance())
      combo->Initialize(std::move(onClick), currentProgress);
  }
  void SetProgress(float currentProgress) override {
    if (ComboFillElement* combo = ComboFillElement::Instance()) combo->SetProgress(currentProgress);
  }
  void ResetProgress() override {
    if (ComboFillElement* combo = ComboFillElement::Instance()) combo->ResetProgress();
  }
};

}  // namespace

std::shared_ptr<LevelScreens> MakeUiLevelScreens() { return std::make_shared<UiLevelScreens>(); }

std::shared_ptr<ComboGauge> MakeHudComboGauge() { return std::make_shared<HudComboGauge>(); }

}  // namespace vantaro
