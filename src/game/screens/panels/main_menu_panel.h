#pragma once
// The screen before every level: the level number, the theme strip, the pulsing hand, and the
// settings, shop and missions buttons. The player's first press outside the buttons starts
// play: the menu closes and the in-game HUD of the level's kind takes its place.
//
// The shop and missions buttons show only when the build has their screens; the free-coins
// button (a rewarded ad for 200 coins) shows while rewarded ads can be asked for. While its ad
// runs the menu's buttons are off; they come back when the ad ends without a reward or cannot
// show, and at the latest 2 seconds after they went off.
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/game/data/enumerations.h"
#include "src/game/screens/elements/buttons_back_on_timer.h"
#include "src/gamecycle/kel_level_behaviour_base.h"
#include "src/packages/ad/rewarded_ad_session.h"
#include "src/ui_frames/kel_frame_parameter_base.h"
#include "src/ui_frames/kel_panel_base.h"

namespace engine {
class Button;
class Entity;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class MainMenuPanel;
class ThemeProgressElement;
class TutorialElement;

class MainMenuPanelParameters : public KelFrameParameters<MainMenuPanel> {
 public:
  MainMenuPanelParameters(LevelType levelType, std::function<void()> doAfterFirstTouch)
      : _levelType(levelType), _doAfterFirstTouch(std::move(doAfterFirstTouch)) {}
  LevelType levelType() const { return _levelType; }
  // May be empty; a challenge level starts its countdown here.
  const std::function<void()>& doAfterFirstTouch() const { return _doAfterFirstTouch; }

 private:
  LevelType _levelType;
  std::function<void()> _doAfterFirstTouch;
};

class MainMenuPanel : public KelPanelBase {
 public:
  static constexpr int FreeCoinRewardedAdRewardAmount = 200;
  static constexpr const char* FreeCoinRewardedAdReason = "main_menu_earn_coin";
  static constexpr const char* SettingsPopupKey = "SettingsPopup";
  static constexpr const char* MissionPopupKey = "MissionPopup";
  static constexpr const char* ShopPanelKey = "ShopPanel";

  // The record of the HUD that follows the menu for a level kind. Every kind gets the in-game
  // panel's record unless its own HUD has registered a maker (the challenge HUD does).
  using InGameParametersMaker =
      std::function<std::shared_ptr<KelFrameParameterBase>(KelLevelBehaviourBase* level)>;
  static void SetInGameParametersMaker(LevelType levelType, InGameParametersMaker maker);
  static std::shared_ptr<KelFrameParameterBase> MakeInGameParameters(LevelType levelType,
                                                                     KelLevelBehaviourBase* level);

  // Designer-set.
  engine::Ref<TutorialElement> tutorialElement;
  engine::Ref<engine::Text> levelText;
  engine::Ref<ThemeProgressElement> progressElement;
  engine::Ref<engine::Button> settingsButton;
  engine::Ref<engine::Button> shopButton;
  engine::Ref<engine::Button> _missionButton;
  engine::Ref<engine::Button> _freeCoinsButton;
  engine::Ref<engine::Entity> _missionBadge;  // on the missions button: prizes to collect
  engine::Ref<engine::Text> _missionBadgeText;

  static void Describe(engine::FieldList<MainMenuPanel>& fields);

  void Initialize() override;

  void OnSettingsButtonClicked();
  void OnShopButtonClicked();
  void OnMissionButtonClicked();
  void FreeMoneyClicked();
  // A press of the input controller (viewport position, over the UI).
  void OnPressStarted(engine::Vec2 position, bool isOnUI);

 protected:
  void DoBeforeOpening() override;
  void DoAfterOpening() override;
  void DoBeforeClosing() override;

 private:
  void ToggleButtons(bool isEnabled);
  // The number of finished missions on the missions button, hidden at none.
  void RefreshMissionBadge(bool missionsOn);

  // The level cycle's current level, when there is one.
  KelLevelBehaviourBase* CurrentLevel() const;

  bool _playStarted = false;
  RewardedAdSession _freeCoinsAd;
  ButtonsBackOnTimer _buttonsBackOn;
};

}  // namespace vantaro
