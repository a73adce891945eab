#include "src/game/screens/panels/level_fail_panel.h"

#include "engine/core/entity.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/game/screens/elements/widget_tweens.h"
#include "src/game/screens/screen_availability.h"
#include "src/packages/ad/ad_screen_cover.h"

namespace vantaro {
namespace {

engine::Entity* ButtonEntity(const engine::Ref<engine::Button>& button) {
  engine::Button* b = button.Get();
  return b ? &b->entity() : nullptr;
}

void ScaleNow(engine::Entity* entity, float scale) {
  if (!entity) return;
  entity->runtime().GetService<engine::TweenManager>().KillAll(entity);
  entity->transform().SetLocalScale(engine::Vec3(scale));
}

}  // namespace

void LevelFailPanel::Initialize() {
  KelPanelBase::Initialize();
  if (engine::Button* skip = _skipLevelButton.Get())
    skip->ReplaceListeners([this] { OnSkipLevelButtonClicked(); });
  if (engine::Button* retry = _tryAgainButton.Get())
    retry->ReplaceListeners([this] { TryAgainForRewardedAd(); });
}

bool LevelFailPanel::IsOpening(int opening) const {
  return opening == _opening && State() == FrameState::Open;
}

void LevelFailPanel::DoBeforeOpening() {
  _leaving = false;
  engine::Ref<KelLevelBehaviourBase> level = ParametersLevel();
  doAfterClosing = [this, level] { CompleteLevel(level, false); };
  KelPanelBase::DoBeforeOpening();
}

void LevelFailPanel::ResetFrame() {
  KelPanelBase::ResetFrame();
  if (engine::Entity* skip = ButtonEntity(_skipLevelButton)) skip->SetActive(true);
}

void LevelFailPanel::DoAfterOpening() {
  KelPanelBase::DoAfterOpening();
  ++_opening;
  _skipUsable = false;
  ToggleButtons(true);
  if (engine::Image* fill = CountdownFill()) fill->SetFillAmount(1);
  // Trying again costs an advertisement: without ads there is only the skip.
  if (engine::Entity* retry = ButtonEntity(_tryAgainButton))
    retry->SetActive(ScreenAvailability::RewardedAdsAvailable());
  ScaleNow(ButtonEntity(_skipLevelButton), 0);
  // Whatever an earlier opening was waiting for is not this opening's.
  _tryAgainAd.Cancel();
  _waitingRewardedAdResult = false;
  StartCountdown();
  GrowSkipButton();
}

void LevelFailPanel::GrowSkipButton() {
  engine::Entity* skip = ButtonEntity(_skipLevelButton);
  if (!skip) return;
  engine::Ref<LevelFailPanel> self = this;
  engine::tweens::Scale(skip->transform(), 1.0f, SkipButtonGrowSeconds)
      .SetEase(engine::Ease::Linear)
      .SetDelay(SkipButtonDelay)
      .OnStart([self] {
        if (LevelFailPanel* panel = self.Get()) panel->_skipUsable = false;
      })
      .OnComplete([self] {
        if (LevelFailPanel* panel = self.Get()) {
          panel->_skipUsable = true;
          panel->ToggleButtons(panel->_buttonsOn);
        }
      });
}

void LevelFailPanel::StartCountdown() {
  StopCountdown();
  if (engine::Image* fill = CountdownFill()) fill->SetFillAmount(1);
  _skipButtonRoutine = StartCoroutine(SkipCountdown());
}

void LevelFailPanel::StopCountdown() {
  _fillTween.Kill();
  StopCoroutine(_skipButtonRoutine);
}

engine::Routine LevelFailPanel::SkipCountdown() {
  // Behind the level's interstitial the countdown would run out unseen: it starts once the ad
  // has gone.
  engine::WaitUntil uncovered{[] { return !AdScreenCover::IsCovered(); }};
  co_await uncovered;
  if (engine::Image* fill = CountdownFill()) {
    _fillTween =
        WidgetTweens::Fill(*fill, 0, _skipButtonCooldownInSeconds).SetEase(engine::Ease::Linear);
  }
  co_await engine::WaitForSeconds{_skipButtonCooldownInSeconds};
  _skipButtonRoutine.Reset();
  if (engine::Entity* skip = ButtonEntity(_skipLevelButton)) skip->SetActive(false);
  Skip();
}

void LevelFailPanel::OnSkipLevelButtonClicked() {
  if (!_skipUsable || !_buttonsOn) return;  // still growing in, or an ad is running
  Skip();
}

void LevelFailPanel::Skip() {
  if (_leaving || State() != FrameState::Open) return;
  _leaving = true;
  StopCountdown();
  ToggleButtons(false);
  if (engine::Entity* skip = ButtonEntity(_skipLevelButton)) {
    engine::tweens::Scale(skip->transform(), SkipShrinkScale, SkipShrinkSeconds);
  }
  _skipRoutine = StartCoroutine(SkipAfterShrinking());
}

engine::Routine LevelFailPanel::SkipAfterShrinking() {
  co_await engine::WaitForSeconds{SkipShrinkSeconds};
  _skipRoutine.Reset();  // closing stops the panel's routines, this one no more
  // Skipped: play moves on. The close callback's failure that follows finds the level
  // complete already.
  CompleteLevel(ParametersLevel(), true);
  Close();
  ScaleNow(ButtonEntity(_skipLevelButton), 1);
}

void LevelFailPanel::TryAgainForRewardedAd() {
  if (_leaving || State() != FrameState::Open || !_buttonsOn || _tryAgainAd.IsPending()) return;
  StopCountdown();
  const int opening = _opening;
  engine::Ref<KelLevelBehaviourBase> level = ParametersLevel();
  engine::Ref<LevelFailPanel> self = this;
  _tryAgainAd.Start(TryAgainReason(), {.started =
                                           [self, opening] {
                                             if (LevelFailPanel* p = self.Get())
                                               p->OnAdStarted(opening);
                                           },
                                       .rewarded =
                                           [self, opening, level] {
                                             if (LevelFailPanel* p = self.Get())
                                               p->OnRewardEarned(opening, level);
                                           },
                                       .ended =
                                           [self, opening] {
                                             if (LevelFailPanel* p = self.Get())
                                               p->OnAdEnded(opening);
                                           }});
}

void LevelFailPanel::OnAdStarted(int opening) {
  if (!IsOpening(opening)) return;
  _waitingRewardedAdResult = true;
  ToggleButtons(false, /*keepOffUntilAdEnds=*/true);
}

void LevelFailPanel::OnRewardEarned(int opening, const engine::Ref<KelLevelBehaviourBase>& level) {
  if (!IsOpening(opening) || !_waitingRewardedAdResult) return;
  if (level.Get() != ParametersLevel()) return;  // opened for another level since
  _waitingRewardedAdResult = false;
  _leaving = true;
  // The same level is played again.
  doAfterClosing = [this, level] { CompleteLevel(level, false); };
  ToggleButtons(true);
  Close();
}

void LevelFailPanel::OnAdEnded(int opening) {
  if (!IsOpening(opening)) return;
  // Without the reward the panel waits, its buttons usable and its countdown stopped.
  ToggleButtons(true);
}

void LevelFailPanel::ToggleButtons(bool isEnabled, bool keepOffUntilAdEnds) {
  _buttonsOn = isEnabled;
  if (engine::Button* retry = _tryAgainButton.Get()) retry->SetInteractable(isEnabled);
  if (engine::Button* skip = _skipLevelButton.Get())
    skip->SetInteractable(isEnabled && _skipUsable);
  if (isEnabled || keepOffUntilAdEnds) {
    // With the ad's end to bring them back, a timer could bring them back while it still runs.
    _buttonsBackOn.Stop(*this);
  } else {
    _buttonsBackOn.Start(*this, [this] { ToggleButtons(true); });
  }
}

void LevelFailPanel::CompleteLevel(const engine::Ref<KelLevelBehaviourBase>& level,
                                   bool isSuccess) {
  // A level that is gone (or going) has nobody left to tell.
  if (level.Alive()) level->Complete(isSuccess);
}

void LevelFailPanel::DoAfterClosing() {
  _fillTween.Kill();
  // Nothing an ad still reports belongs to the panel once it has closed.
  _tryAgainAd.Cancel();
  _waitingRewardedAdResult = false;
  std::function<void()> afterClosing = std::move(doAfterClosing);
  doAfterClosing = nullptr;
  if (afterClosing) afterClosing();
  KelPanelBase::DoAfterClosing();
  StopCountdown();
  StopCoroutine(_skipRoutine);
  _buttonsBackOn.Stop(*this);
}

void LevelFailPanel::OnDestroy() {
  if (engine::Entity* skip = ButtonEntity(_skipLevelButton)) {
    skip->runtime().GetService<engine::TweenManager>().KillAll(skip);
  }
}

}  // namespace vantaro
