/*
 * Runs the menu between levels and hands over to play. Opening first sets what is shown (buttons,
 * badge, level number, theme strip), and only once open does it listen for presses and mission
 * claims. The first press off the UI closes the menu, asks for the HUD whose record fits the level
 * type, and then runs the callback from the menu's own record. The free-coins ad runs beside this:
 * it switches the buttons off and on through its callbacks and is cancelled when the menu starts
 * to close.
 */
#include "src/game/screens/panels/main_menu_panel.h"

#include <map>
#include <string>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/game/screens/elements/theme_progress_element.h"
#include "src/game/screens/elements/tutorial_element.h"
#include "src/game/screens/panels/in_game_panel.h"
#include "src/game/screens/screen_availability.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/input/kel_input_controller.h"
#include "src/missions/mission_controller.h"
#include "src/packages/ad/ad_reward_coins.h"
#include "src/ui_frames/kel_ui_controller.h"
#include "src/ui_frames/kel_ui_frame_fields.h"

namespace vantaro {

static const engine::RegisterComponent<MainMenuPanel> kMainMenuPanelComponent{"MainMenuPanel"};

namespace {

// Built on the first call, so a maker registered during static initialization finds the map
// whatever order the source files are initialized in.
std::map<LevelType, MainMenuPanel::InGameParametersMaker>& InGameMakers() {
  static std::map<LevelType, MainMenuPanel::InGameParametersMaker> makers;
  return makers;
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->entity().SetActive(shown);
}

void Connect(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
  if (engine::Button* b = button.Get()) b->ReplaceListeners(std::move(handler));
}

}  // namespace

void MainMenuPanel::SetInGameParametersMaker(LevelType levelType, InGameParametersMaker maker) {
  // One maker per level type: a later registration replaces the earlier one.
  InGameMakers()[levelType] = std::move(maker);
}

std::shared_ptr<KelFrameParameterBase> MainMenuPanel::MakeInGameParameters(
    LevelType levelType, KelLevelBehaviourBase* level) {
  // Looked up with find, since operator[] would add an empty entry for each type asked about. An
  // entry holding an empty function is treated like a missing one, because calling it would throw.
  const auto found = InGameMakers().find(levelType);
  if (found != InGameMakers().end() && found->second) return found->second(level);
  return std::make_shared<InGamePanelParameters>(level);
}

void MainMenuPanel::Describe(engine::FieldList<MainMenuPanel>& fields) {
  KelPanelBase::Describe(fields);
  using P = MainMenuPanel;
  fields.Add("tutorialElement", &P::tutorialElement)
      .Add("levelText", &P::levelText)
      .Add("progressElement", &P::progressElement)
      .Add("settingsButton", &P::settingsButton)
      .Add("shopButton", &P::shopButton)
      .Add("_missionButton", &P::_missionButton)
      .Add("_freeCoinsButton", &P::_freeCoinsButton)
      .Add("_missionBadge", &P::_missionBadge)
      .Add("_missionBadgeText", &P::_missionBadgeText);
}

void MainMenuPanel::Initialize() {
  KelPanelBase::Initialize();
  Connect(settingsButton, [this] { OnSettingsButtonClicked(); });
  Connect(shopButton, [this] { OnShopButtonClicked(); });
  Connect(_missionButton, [this] { OnMissionButtonClicked(); });
  Connect(_freeCoinsButton, [this] { FreeMoneyClicked(); });
}

void MainMenuPanel::DoBeforeOpening() {
  KelPanelBase::DoBeforeOpening();
  // Reset on each opening; left true from the last play, it would make the menu ignore every
  // press.
  _playStarted = false;
  const bool missionsOn =
      MissionController::IsSystemOn() && ScreenAvailability::HasPopup(MissionPopupKey);
  ShowButton(_missionButton, missionsOn);
  // Runs even when the button is hidden, so that a badge from an earlier opening is cleared.
  RefreshMissionBadge(missionsOn);
  ShowButton(shopButton, ScreenAvailability::HasPanel(ShopPanelKey));
  ShowButton(_freeCoinsButton, ScreenAvailability::RewardedAdsAvailable());
  if (engine::Text* text = levelText.Get()) {
    text->SetKeyword("common.level", {std::to_string(KelGameController::CurrentLevelValue())});
  }
  if (ThemeProgressElement* strip = progressElement.Get()) strip->UpdateView();
}

void MainMenuPanel::DoAfterOpening() {
  KelPanelBase::DoAfterOpening();
  if (TutorialElement* tutorial = tutorialElement.Get()) tutorial->PlayTutorial();
  // Subscribed only after the opening, so a press made while the menu is still coming in does not
  // start play.
  SubscribeWhileOpen(
      nullptr, KelInputController::OnPressStarted,
      [this](engine::Vec2 position, bool isOnUI) { OnPressStarted(position, isOnUI); });
  // Buttons an ad had switched off before the last closing come back here, and the pending timer
  // is stopped.
  ToggleButtons(true);
  // A claim lowers the number of prizes waiting, so the badge is counted again while the menu
  // stays open.
  SubscribeWhileOpen(nullptr, MissionController::MissionClaimed,
                     [this](int, int) { RefreshMissionBadge(MissionController::IsSystemOn()); });
}

void MainMenuPanel::DoBeforeClosing() {
  // An ad still running pays nothing once the menu has gone.
  _freeCoinsAd.Cancel();
  KelPanelBase::DoBeforeClosing();
}

void MainMenuPanel::FreeMoneyClicked() {
  if (State() != FrameState::Open) return;
  engine::Ref<MainMenuPanel> self = this;
  // The button callbacks hold a Ref and test it, because the ad may report after the panel has
  // been destroyed. The reward callback captures nothing, so the credit does not depend on the
  // panel.
  _freeCoinsAd.Start(FreeCoinRewardedAdReason, {.started =
                                                    [self] {
                                                      if (self) self->ToggleButtons(false);
                                                    },
                                                .rewarded =
                                                    [] {
                                                      AdRewardCoins::Credit(
                                                          FreeCoinRewardedAdRewardAmount,
                                                          EconomyReason::FreeCoinsAd);
                                                    },
                                                .ended =
                                                    [self] {
                                                      if (self) self->ToggleButtons(true);
                                                    }});
}

void MainMenuPanel::ToggleButtons(bool isEnabled) {
  for (const engine::Ref<engine::Button>& button :
       {settingsButton, shopButton, _missionButton, _freeCoinsButton}) {
    if (engine::Button* b = button.Get()) b->SetInteractable(isEnabled);
  }
  // Switching off arms a timer that switches the buttons on again, in case the ad never reports
  // its end. Switching on stops it, so an old timer cannot cut short a later switch-off.
  if (isEnabled) {
    _buttonsBackOn.Stop(*this);
  } else {
    _buttonsBackOn.Start(*this, [this] { ToggleButtons(true); });
  }
}

void MainMenuPanel::OnPressStarted(engine::Vec2 /*position*/, bool isOnUI) {
  // A press on a button must not also start play, and a second press must not request a second
  // HUD.
  if (isOnUI || _playStarted || State() != FrameState::Open) return;
  _playStarted = true;
  if (TutorialElement* tutorial = tutorialElement.Get()) tutorial->ResetElement();
  // Without a record the menu still works: the level counts as a default one and no callback runs.
  const auto parameters = FrameParameters<MainMenuPanelParameters>();
  const LevelType levelType = parameters ? parameters->levelType() : LevelType::Default;
  KelUIController* controller = KelUIController::Instance();
  if (controller) {
    // Closing drops the press subscription; the HUD opens once the menu has closed.
    controller->CloseCurrentPanel();
    // A type with no registered maker gets the in-game panel's record. The level may be null here
    // when there is no level cycle.
    controller->OpenPanelWithParameters(MakeInGameParameters(levelType, CurrentLevel()));
  } else {
    Close();
  }
  // Comes after the close and the HUD request, and also runs when there is no controller. The
  // first pair of brackets fetches the function, the second calls it.
  if (parameters && parameters->doAfterFirstTouch()) parameters->doAfterFirstTouch()();
}

void MainMenuPanel::OnSettingsButtonClicked() {
  if (KelUIController* controller = KelUIController::Instance()) {
    controller->OpenPopupWithName(SettingsPopupKey);
  }
}

void MainMenuPanel::RefreshMissionBadge(bool missionsOn) {
  // With missions off the count is taken as 0, which hides the badge; with three prizes waiting it
  // shows "3".
  const int collectable = missionsOn ? MissionController::CollectableMissionCount() : 0;
  if (engine::Entity* badge = _missionBadge.Get()) badge->SetActive(collectable > 0);
  if (engine::Text* text = _missionBadgeText.Get()) text->SetText(std::to_string(collectable));
}

void MainMenuPanel::OnMissionButtonClicked() {
  if (KelUIController* controller = KelUIController::Instance()) {
    controller->OpenPopupWithName(MissionPopupKey);
  }
}

void MainMenuPanel::OnShopButtonClicked() {
  if (KelUIController* controller = KelUIController::Instance()) {
    controller->OpenPanelWithName(ShopPanelKey);
    controller->CloseCurrentPanel();
  }
}

KelLevelBehaviourBase* MainMenuPanel::CurrentLevel() const {
  const KelGameController* cycle = KelGameController::Instance();
  return cycle ? cycle->CurrentLevel() : nullptr;
}

}  // namespace vantaro
