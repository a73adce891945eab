#pragma once
// What the bonus and the challenge fail panels share (they are twins): after a lost bonus or
// challenge level the player may try the level again for a rewarded advertisement, or skip
// it, which completes it as a success so play moves on. A ring on the try-again button runs
// down the `_skipButtonCooldownInSeconds`; when it is out the level is skipped. The skip button
// grows in after 1 s and can be used once it has grown (1.2 s).
//
// The level is completed once per opening: by the skip, by the rewarded try-again (as a
// failure, so the same level loads again), or, when neither happened, by the close callback.
// A reward acts only on the opening and the level its ad was started for; while the ad runs
// the buttons stay off, and they come back when it has ended or could not show. Without
// rewarded ads the try-again button is hidden.
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "src/game/screens/elements/buttons_back_on_timer.h"
#include "src/gamecycle/kel_level_behaviour_base.h"
#include "src/packages/ad/rewarded_ad_session.h"
#include "src/ui_frames/kel_panel_base.h"

namespace engine {
class Button;
class Image;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class LevelFailPanel : public KelPanelBase {
 public:
  static constexpr float SkipButtonDelay = 1.0f;
  static constexpr float SkipButtonGrowSeconds = 0.2f;
  static constexpr float SkipShrinkScale = 0.5f;
  static constexpr float SkipShrinkSeconds = 0.1f;
  static constexpr float WaitBeforeCompleting = 0.1f;

  // Designer-set.
  engine::Ref<engine::Button> _skipLevelButton;
  engine::Ref<engine::Button> _tryAgainButton;
  float _skipButtonCooldownInSeconds = 5;

  // Run when the panel has closed.
  std::function<void()> doAfterClosing;

  template <class Self>
  static void Describe(engine::FieldList<Self>& fields);

  void Initialize() override;
  void OnSkipLevelButtonClicked();

  // For the screen's own checks.
  bool IsCountdownRunning() const { return _skipButtonRoutine.IsRunning(); }
  bool IsSkipUsable() const { return _skipUsable; }
  bool IsWaitingRewardedAdResult() const { return _waitingRewardedAdResult; }

 protected:
  LevelFailPanel() = default;

  // The try-again handler of each twin.
  void TryAgainForRewardedAd();
  virtual engine::Image* CountdownFill() const = 0;
  virtual std::string TryAgainReason() const = 0;
  virtual KelLevelBehaviourBase* ParametersLevel() const = 0;

  void DoBeforeOpening() override;
  void DoAfterOpening() override;
  void DoAfterClosing() override;
  void ResetFrame() override;
  void OnDestroy() override;

 private:
  void StartCountdown();
  void StopCountdown();
  void GrowSkipButton();
  void Skip();
  void ToggleButtons(bool isEnabled, bool keepOffUntilAdEnds = false);
  void CompleteLevel(const engine::Ref<KelLevelBehaviourBase>& level, bool isSuccess);
  void OnAdStarted(int opening);
  void OnRewardEarned(int opening, const engine::Ref<KelLevelBehaviourBase>& level);
  void OnAdEnded(int opening);
  bool IsOpening(int opening) const;

  engine::Routine SkipCountdown();
  engine::Routine SkipAfterShrinking();

  engine::Tween _fillTween;
  engine::RoutineHandle _skipButtonRoutine;
  engine::RoutineHandle _skipRoutine;
  ButtonsBackOnTimer _buttonsBackOn;
  RewardedAdSession _tryAgainAd;
  bool _waitingRewardedAdResult = false;
  bool _buttonsOn = true;
  bool _skipUsable = false;
  bool _leaving = false;
  int _opening = 0;  // counts the openings; a reward belongs to the one it was started in
};

}  // namespace vantaro
