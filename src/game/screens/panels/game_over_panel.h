#pragma once
// The end of a default or bonus level (and of a won challenge). After a win it hands out the
// level's coins while an arrow sweeps a multiplier bar, shows the progress toward the next car
// and the left-car prize, then offers to continue; after a loss it offers to continue at once
// and continues by itself when its countdown runs out. Leaving tells the level how it ended
// (Complete), which loads the next level or the same one again.
//
// Two rewarded ads: after a win the multiply button stops the arrow, and once its ad has been
// watched the arrow's multiplier times the earned coins is paid (instead of the coins alone);
// after a loss the skip button's ad completes the level as won. While an ad runs the buttons
// are off; they come back when it ends without a reward or cannot show, and at the latest 2
// seconds after they went off. A reward pays once, and only while the panel is open. What the
// player must see (the failure countdown, the payout, the skip's leaving) waits while a
// full-screen ad covers the panel.
//
// Leaving runs once per opening, whichever way it comes (the button, the countdown, both in
// the same frame, the payout, the skip): it stops the countdown first and ignores every later
// request. The level is held weakly; a level that is gone by then is not completed.
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "src/game/screens/elements/buttons_back_on_timer.h"
#include "src/gamecycle/kel_level_behaviour_base.h"
#include "src/packages/ad/rewarded_ad_session.h"
#include "src/ui_frames/kel_frame_parameter_base.h"
#include "src/ui_frames/kel_panel_base.h"

namespace engine {
class Button;
class Entity;
class Image;
class RectTransform;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class CarProgressElement;
class GameOverPanel;
class LeftLotCarProgressElement;
class MovingCoinElement;

class GameOverPanelParameters : public KelFrameParameters<GameOverPanel> {
 public:
  GameOverPanelParameters(int earnedMoney, bool completedWithSuccess,
                          KelLevelBehaviourBase* endedLevel, bool challengeLevel = false)
      : EarnedMoney(earnedMoney),
        isLevelCompletedWithSuccess(completedWithSuccess),
        level(endedLevel),
        isChallengeLevel(challengeLevel) {}
  int EarnedMoney = 0;  // before any multiplier
  bool isLevelCompletedWithSuccess = false;
  engine::Ref<KelLevelBehaviourBase> level;
  bool isChallengeLevel = false;  // a won challenge does not climb the leaderboard
};

class GameOverPanel : public KelPanelBase {
 public:
  static constexpr float ContinueShrinkSeconds = 0.1f;
  static constexpr float ContinueShrinkScale = 0.5f;
  static constexpr float GroupShrinkDelay = 0.1f;
  static constexpr float GroupShrinkSeconds = 0.2f;
  static constexpr float WaitBeforeClosing = 0.1f;
  static constexpr float FailContinueDelay = 1.0f;
  static constexpr float LeftCarOffContinueDelay = 1.0f;
  static constexpr float PayoutShowSeconds = 0.5f;
  static constexpr float PayoutWaitBeforeClosing = 0.5f;
  static constexpr const char* MultiplyRewardedAdReason = "game_over_multiply_earning";
  static constexpr const char* SkipRewardedAdReason = "game_over_revive";

  // Opens the progress-car offer with (car icon, car name, what to run when it has closed);
  // false when there is no offer to show. The offer's screen registers it; without one the
  // panel goes straight on.
  using ProgressCarOfferOpener =
      std::function<bool(const std::string& carIcon, const std::string& carName,
                         std::function<void()> callbackOnPopupClose)>;
  static void SetProgressCarOfferOpener(ProgressCarOfferOpener opener);

  // Designer-set.
  engine::Ref<engine::Entity> levelMessageTextSuccess;
  engine::Ref<engine::Entity> levelMessageTextFail;
  engine::Ref<engine::Entity> _withMultiplierContainer;     // the success group
  engine::Ref<engine::Entity> _withoutMultiplierContainer;  // the failure group
  engine::Ref<engine::Text> _withRewardAmountText;
  engine::Ref<engine::RectTransform> _multiplierArrow;
  engine::Ref<CarProgressElement> _carProgressElement;
  engine::Ref<LeftLotCarProgressElement> _leftLotCarProgressElement;
  engine::Ref<engine::Button> _rewardButton;
  engine::Ref<engine::Button> _withRewardContinue;
  engine::Ref<engine::Button> _withoutRewardContinue;
  engine::Ref<engine::Button> _skipButton;
  engine::Ref<engine::Image> _revieveButtonFillImage;  // the countdown
  engine::Ref<engine::Text> _earnedAmountIndicator;
  engine::Ref<engine::Text> _youEarnedText;
  float _skipButtonCooldownInSeconds = 5;
  engine::Ref<MovingCoinElement> _movingCoinElement;  // optional burst when the coins are paid

  static void Describe(engine::FieldList<GameOverPanel>& fields);

  void Initialize() override;
  // Both continue buttons.
  void OnNoThanksClicked();
  void OnRewardedMultiplyButtonClick();
  void OnRewardedSkipButtonClick();

  // For the screen's own checks.
  int EarningMoney() const { return _earningMoney; }
  bool IsLeaving() const { return _isLeaving; }
  bool IsCountdownRunning() const { return _skipButtonRoutine.IsRunning(); }
  bool IsPayingOut() const { return _decideRoutine.IsRunning(); }
  // Where the arrow is on the multiplier bar (what the player sees).
  float ArrowX() const;

 protected:
  void DoBeforeOpening() override;
  void DoAfterOpening() override;
  void DoBeforeClosing() override;
  void DoAfterClosing() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<GameOverPanelParameters> Parameters() const {
    return FrameParameters<GameOverPanelParameters>();
  }
  bool Succeeded() const;
  int EarnedMoney() const;

  void SetUp();
  void SetUpAfterFailure();
  void SetUpAfterSuccess();
  void StartArrow();
  void StartCarProgress(std::function<void()> next);
  void RunOfferCheck(const std::string& carName, std::function<void()> next);
  void RunLeftCarStep();
  void StartFailureCountdown();
  void StopCountdown();
  void ToggleButtons(bool isEnabled);
  void CloseGameOverPanel(std::function<void()> doAfterClosing);
  void CompleteLevel(bool success);
  void StopGroupTweens();
  void LeaveAsWon();
  engine::Routine LeaveAsWonOnceUncovered();
  engine::Routine DecideRoutine(int payout);

  engine::Routine ShowAfter(float seconds, engine::Ref<engine::Button> button);
  engine::Routine SkipCountdown();

  engine::Tween _arrowTween;
  engine::Tween _skipFillTween;
  engine::Sequence _leaving;
  engine::RoutineHandle _skipButtonRoutine;
  ButtonsBackOnTimer _buttonsBackOn;
  engine::RoutineHandle _failContinueRoutine;
  engine::RoutineHandle _leftCarOffRoutine;
  engine::RoutineHandle _decideRoutine;
  RewardedAdSession _rewardedAd;
  bool _isArrowRotating = false;
  bool _isLeaving = false;
  int _earningMoney = 0;
};

}  // namespace vantaro
