/*
 * Runs the end screen of a level, from showing the outcome to paying the player and completing the
 * level. After a win it chains steps through callbacks: car progress, a possible car offer, the
 * left cars, then the continue button. After a loss a countdown leaves by itself unless the player
 * acts first. The ways out are continue, the multiply ad and the skip ad; each raises _isLeaving,
 * which turns later taps and late steps away, and each ends in CloseGameOverPanel and
 * CompleteLevel. The panel is reused, so DoBeforeOpening and SetUp must undo what the last showing
 * left behind.
 */
#include "src/game/screens/panels/game_over_panel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/player/economy.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/screens/elements/car_progress_element.h"
#include "src/game/screens/elements/left_lot_car_progress_element.h"
#include "src/game/screens/elements/moving_coin_element.h"
#include "src/game/screens/elements/multiplier_bar.h"
#include "src/game/screens/elements/widget_tweens.h"
#include "src/game/screens/screen_availability.h"
#include "src/leaderboard/kel_leaderboard_controller.h"
#include "src/packages/ad/ad_reward_coins.h"
#include "src/packages/ad/ad_screen_cover.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/ui_frames/kel_ui_frame_fields.h"
#include "src/utils/saturating_arithmetic.h"

namespace vantaro {

static const engine::RegisterComponent<GameOverPanel> kGameOverPanelComponent{"GameOverPanel"};

namespace {

// A function-local static is built on first use, so an opener can be registered from another
// file's static initialiser whatever the order of initialisation.
GameOverPanel::ProgressCarOfferOpener& OfferOpener() {
  static GameOverPanel::ProgressCarOfferOpener opener;
  return opener;
}

// These helpers accept empty references, since a panel layout may leave out some of the widgets.
void Show(const engine::Ref<engine::Entity>& entity, bool shown) {
  if (engine::Entity* e = entity.Get()) e->SetActive(shown);
}
void Show(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->entity().SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}
void KillTweensOf(engine::Entity* entity) {
  if (entity) entity->runtime().GetService<engine::TweenManager>().KillAll(entity);
}
// Running tweens are killed before the scale is written; a live one would overwrite it on its next
// step.
void SetScale(engine::Entity* entity, float scale) {
  if (!entity) return;
  KillTweensOf(entity);
  entity->transform().SetLocalScale(engine::Vec3(scale));
}
engine::Entity* EntityOf(const engine::Ref<engine::Button>& button) {
  engine::Button* b = button.Get();
  return b ? &b->entity() : nullptr;
}

}  // namespace

void GameOverPanel::SetProgressCarOfferOpener(ProgressCarOfferOpener opener) {
  OfferOpener() = std::move(opener);
}

void GameOverPanel::Describe(engine::FieldList<GameOverPanel>& fields) {
  KelPanelBase::Describe(fields);
  using P = GameOverPanel;
  fields.Add("levelMessageTextSuccess", &P::levelMessageTextSuccess)
      .Add("levelMessageTextFail", &P::levelMessageTextFail)
      .Add("_withMultiplierContainer", &P::_withMultiplierContainer)
      .Add("_withoutMultiplierContainer", &P::_withoutMultiplierContainer)
      .Add("_withRewardAmountText", &P::_withRewardAmountText)
      .Add("_multiplierArrow", &P::_multiplierArrow)
      .Add("_carProgressElement", &P::_carProgressElement)
      .Add("_leftLotCarProgressElement", &P::_leftLotCarProgressElement)
      .Add("_rewardButton", &P::_rewardButton)
      .Add("_withRewardContinue", &P::_withRewardContinue)
      .Add("_withoutRewardContinue", &P::_withoutRewardContinue)
      .Add("_skipButton", &P::_skipButton)
      .Add("_revieveButtonFillImage", &P::_revieveButtonFillImage)
      .Add("_earnedAmountIndicator", &P::_earnedAmountIndicator)
      .Add("_youEarnedText", &P::_youEarnedText)
      .Add("_skipButtonCooldownInSeconds", &P::_skipButtonCooldownInSeconds)
      .Add("_movingCoinElement", &P::_movingCoinElement);
}

void GameOverPanel::Initialize() {
  KelPanelBase::Initialize();
  // Both continue buttons share one handler, which asks Succeeded for the outcome. Replacing the
  // listeners keeps a second Initialize from doubling a tap.
  for (const engine::Ref<engine::Button>& button : {_withRewardContinue, _withoutRewardContinue}) {
    if (engine::Button* b = button.Get()) b->ReplaceListeners([this] { OnNoThanksClicked(); });
  }
  if (engine::Button* b = _rewardButton.Get())
    b->ReplaceListeners([this] { OnRewardedMultiplyButtonClick(); });
  if (engine::Button* b = _skipButton.Get())
    b->ReplaceListeners([this] { OnRewardedSkipButtonClick(); });
}

// A panel without parameters counts as lost, and EarnedMoney is then 0.
bool GameOverPanel::Succeeded() const {
  const auto parameters = Parameters();
  return parameters && parameters->isLevelCompletedWithSuccess;
}

int GameOverPanel::EarnedMoney() const {
  const auto parameters = Parameters();
  return parameters ? parameters->EarnedMoney : 0;
}

void GameOverPanel::DoBeforeOpening() {
  // A leaving sequence, payout or ad request from the last showing must not act on the new one, so
  // all of them are ended before the base starts to open the panel.
  _isLeaving = false;
  _leaving.Kill();
  StopCoroutine(_decideRoutine);
  _rewardedAd.Cancel();
  KelPanelBase::DoBeforeOpening();
  ToggleButtons(true);
  Show(levelMessageTextSuccess, Succeeded());
  Show(levelMessageTextFail, !Succeeded());
  // The group of this outcome from the first frame of the opening on (the panel is reused, and
  // would otherwise open with the last outcome's group); the set-up shows it again after.
  Show(_withMultiplierContainer, Succeeded());
  Show(_withoutMultiplierContainer, !Succeeded());
  // Both continue buttons start hidden; a later step brings back the one that fits the outcome.
  Show(_withRewardContinue, false);
  Show(_withoutRewardContinue, false);
  SetText(_earnedAmountIndicator, std::to_string(EarnedMoney()));
}

void GameOverPanel::DoAfterOpening() {
  KelPanelBase::DoAfterOpening();
  ToggleButtons(true);
  SetUp();
  // Only a lost level leaves by itself; after a win the panel waits for the player.
  if (!Succeeded()) StartFailureCountdown();
}

// Resets all that both outcomes share, then branches. The groups are hidden here and the branch
// shows its own one again.
void GameOverPanel::SetUp() {
  if (engine::Image* fill = _revieveButtonFillImage.Get()) fill->SetFillAmount(1);
  Show(_skipButton, ScreenAvailability::RewardedAdsAvailable());
  Show(_rewardButton, ScreenAvailability::RewardedAdsAvailable());
  Show(_withRewardContinue, false);
  Show(_withoutRewardContinue, false);
  // The last leaving shrank a group to 0 and the continue buttons with it; without this they would
  // be switched on but remain too small to see.
  StopGroupTweens();
  Show(_withMultiplierContainer, false);
  Show(_withoutMultiplierContainer, false);
  // Starts at the plain amount; after a win Update replaces it with the multiplied one.
  _earningMoney = EarnedMoney();
  SetText(_withRewardAmountText, std::to_string(_earningMoney));
  if (engine::Text* t = _youEarnedText.Get()) t->SetKeyword("game_over.you_earned");
  if (Succeeded()) {
    SetUpAfterSuccess();
  } else {
    SetUpAfterFailure();
  }
}

void GameOverPanel::SetUpAfterFailure() {
  Show(_withoutMultiplierContainer, true);
  if (LeftLotCarProgressElement* leftCars = _leftLotCarProgressElement.Get())
    leftCars->Toggle(false);
  if (CarProgressElement* car = _carProgressElement.Get()) car->Disable();
  // The countdown started in DoAfterOpening runs alongside this delay.
  _failContinueRoutine = StartCoroutine(ShowAfter(FailContinueDelay, _withoutRewardContinue));
}

// Starts the arrow and the chain of progress steps. The left-car element gets its figures now but
// stays hidden until RunLeftCarStep, which comes last in the chain.
void GameOverPanel::SetUpAfterSuccess() {
  Show(_withMultiplierContainer, true);
  StartArrow();
  _isArrowRotating = true;

  const RemoteDataAccessController* remote = RemoteDataAccessController::Instance();
  const bool leftCarsOn = remote && remote->GetLeftCarProgressVersion() != 0;
  VantaroPlayerData* player = PlayerRecord::Current();
  GameConfig* config = GameConfig::Instance();
  if (LeftLotCarProgressElement* leftCars = _leftLotCarProgressElement.Get()) {
    if (leftCarsOn && player && config) {
      // The player's own version picks the entry, which supplies the number of cars required and
      // the coin reward.
      const LeftCarProgressItem data =
          config->GetLeftCarProgressDataAt(player->GetLeftCarProgressVersion());
      leftCars->Initialize(player->GetLeftCarProgressCountOfThisVersion(), data.RequiredCarCount,
                           player->GetLeftCarCountOfLastLevel(), data.CoinRewardAmount);
    }
    leftCars->Toggle(false);  // shown at its step
  }
  StartCarProgress([this] { RunLeftCarStep(); });
}

// Puts the arrow back at the start of the bar, keeping its height, and lets it sweep to and fro
// until the tween is killed. The old tween goes first so that two do not pull at the same arrow.
void GameOverPanel::StartArrow() {
  _arrowTween.Kill();
  engine::RectTransform* arrow = _multiplierArrow.Get();
  if (!arrow) return;
  arrow->SetAnchoredPosition({MultiplierBar::ArrowStartX, arrow->AnchoredPosition().y});
  _arrowTween = WidgetTweens::AnchoredMoveX(*arrow, MultiplierBar::ArrowEndX,
                                            MultiplierBar::ArrowSweepSeconds)
                    .SetEase(engine::Ease::InOutQuad)
                    .SetLoops(-1, engine::LoopType::Yoyo);
}

float GameOverPanel::ArrowX() const {
  const engine::RectTransform* arrow = _multiplierArrow.Get();
  return arrow ? arrow->AnchoredPosition().x : 0;
}

// Turns the arrow's position into the amount on offer, frame by frame. Once the arrow's tween is
// killed the position no longer moves, so the amount stays put as well and can be used as the
// payout.
void GameOverPanel::Update() {
  if (!_isArrowRotating || !Parameters()) return;
  const engine::RectTransform* arrow = _multiplierArrow.Get();
  if (!arrow) return;
  // Multiplies the level's earnings afresh, not the last result, so nothing builds up over the
  // frames: with 50 earned and a multiplier of 3 it stays 150. The saturating product stops at the
  // limit of int where a plain one would overflow.
  _earningMoney =
      SaturatingMultiply(EarnedMoney(), MultiplierBar::MultiplierAt(arrow->AnchoredPosition().x));
  SetText(_withRewardAmountText, std::to_string(_earningMoney));
}

// Animates the progress of the car being unlocked, then goes on to the offer check. When a piece
// is missing or no car is in progress, the element is disabled and `next` runs at once, so the
// chain does not stall.
void GameOverPanel::StartCarProgress(std::function<void()> next) {
  CarProgressElement* element = _carProgressElement.Get();
  VantaroPlayerData* player = PlayerRecord::Current();
  const GameConfig* config = GameConfig::Instance();
  std::string carName;
  if (!element || !player || !config || !player->TryGetCarInProgressName(carName)) {
    if (element) element->Disable();
    next();
    return;
  }
  const CarData& car = config->CarData().GetCarData(carName);
  // At least 1, because it is the divisor below.
  const float required = static_cast<float>(std::max(car.RequiredLevelsToUnlock, 1));
  const float progress = static_cast<float>(player->GetCarUnlockProgress());
  // The bar runs from the state before this level to the one after it: progress 3 of 5 moves from
  // 0.4 to 0.6. The clamp covers progress 0, where the earlier state would be -0.2, and progress
  // beyond the requirement.
  const float previous = std::clamp((progress - 1) / required, 0.0f, 1.0f);
  const float current = std::clamp(progress / required, 0.0f, 1.0f);
  engine::Ref<GameOverPanel> self = this;
  // The animation may end after the panel has gone; the reference is then empty and the chain
  // stops there.
  element->Initialize(car.CarIcon, previous, current, [self, carName, next = std::move(next)] {
    if (GameOverPanel* panel = self.Get()) panel->RunOfferCheck(carName, next);
  });
}

// Offers the car once its progress is full, and otherwise passes straight on. `next` has one owner
// at a time: an opener that returns true takes it over, and in the other cases it runs here.
void GameOverPanel::RunOfferCheck(const std::string& carName, std::function<void()> next) {
  if (_isLeaving) return;
  VantaroPlayerData* player = PlayerRecord::Current();
  const GameConfig* config = GameConfig::Instance();
  if (Succeeded() && player && config && OfferOpener()) {
    const CarData& car = config->CarData().GetCarData(carName);
    const float required = static_cast<float>(std::max(car.RequiredLevelsToUnlock, 1));
    // Compares with 0.99 instead of testing floats for equality with 1: 5 of 5 gives 1 and is
    // offered, 4 of 5 gives 0.8 and is not. The opener is asked only after the ratio has passed.
    if (static_cast<float>(player->GetCarUnlockProgress()) / required > 0.99f &&
        OfferOpener()(car.CarIcon, carName, next)) {
      return;  // the offer runs `next` when it closes
    }
  }
  next();
}

void GameOverPanel::RunLeftCarStep() {
  // An offer may close long after the step before it, by which time the panel can be leaving or
  // already closed.
  if (_isLeaving || State() == FrameState::Inactive) return;
  const RemoteDataAccessController* remote = RemoteDataAccessController::Instance();
  const GameConfig* config = GameConfig::Instance();
  const bool leftCarsOn = remote && remote->GetLeftCarProgressVersion() != 0 && config &&
                          config->HasLeftCarProgressData();
  LeftLotCarProgressElement* leftCars = _leftLotCarProgressElement.Get();
  if (!leftCarsOn || !leftCars) {
    // Nothing to count: the continue button comes after the time the cars would have flown.
    if (leftCars) leftCars->Toggle(false);
    _leftCarOffRoutine = StartCoroutine(ShowAfter(LeftCarOffContinueDelay, _withRewardContinue));
    return;
  }
  // The figures were handed over in SetUpAfterSuccess; here the element only becomes visible and
  // plays.
  leftCars->Toggle(true);
  engine::Ref<GameOverPanel> self = this;
  leftCars->StartAnimation([self] {
    // Checked again at the end of the animation, since the player may have taken the ad in the
    // meantime.
    if (GameOverPanel* panel = self.Get(); panel && !panel->_isLeaving) {
      Show(panel->_withRewardContinue, true);
    }
  });
}

// The button reference is taken by value: the coroutine keeps its own copy across the wait, after
// the caller's arguments have gone. A panel that began to leave during the wait shows no button.
engine::Routine GameOverPanel::ShowAfter(float seconds, engine::Ref<engine::Button> button) {
  co_await engine::WaitForSeconds{seconds};
  if (!_isLeaving) Show(button, true);
}

// Ends a countdown that is still running and refills the ring, so there is one countdown at a time
// and it starts full.
void GameOverPanel::StartFailureCountdown() {
  StopCountdown();
  if (engine::Image* fill = _revieveButtonFillImage.Get()) fill->SetFillAmount(1);
  _skipButtonRoutine = StartCoroutine(SkipCountdown());
}

engine::Routine GameOverPanel::SkipCountdown() {
  // Behind an interstitial the countdown would run out unseen: it starts once the ad has gone.
  engine::WaitUntil uncovered{[] { return !AdScreenCover::IsCovered(); }};
  co_await uncovered;
  if (engine::Image* fill = _revieveButtonFillImage.Get()) {
    // The ring empties over the same time as the wait below, so it reaches 0 as the countdown
    // ends.
    _skipFillTween =
        WidgetTweens::Fill(*fill, 0, _skipButtonCooldownInSeconds).SetEase(engine::Ease::Linear);
  }
  co_await engine::WaitForSeconds{_skipButtonCooldownInSeconds};
  Show(_skipButton, false);
  // Running out of time is treated as a tap on continue: the level ends as lost.
  OnNoThanksClicked();
}

void GameOverPanel::StopCountdown() {
  _skipFillTween.Kill();
  StopCoroutine(_skipButtonRoutine);  // also safe from inside the countdown itself
}

// Turning the buttons off also gives _buttonsBackOn the task of turning them on again, so they may
// become clickable while the panel is leaving. The click handlers therefore test _isLeaving
// themselves and do not rely on the buttons being off.
void GameOverPanel::ToggleButtons(bool isEnabled) {
  for (const engine::Ref<engine::Button>& button :
       {_rewardButton, _withRewardContinue, _withoutRewardContinue, _skipButton}) {
    if (engine::Button* b = button.Get()) b->SetInteractable(isEnabled);
  }
  if (!isEnabled) _buttonsBackOn.Start(*this, [this] { ToggleButtons(true); });
}

// Rewarded ads.

void GameOverPanel::OnRewardedMultiplyButtonClick() {
  // The pending check keeps a second tap from starting another ad before the first has ended.
  if (_isLeaving || State() != FrameState::Open || _rewardedAd.IsPending()) return;
  _arrowTween.Kill();  // the multiplier stays where the arrow stopped
  engine::Ref<GameOverPanel> self = this;
  _rewardedAd.Start(MultiplyRewardedAdReason,
                    {.started =
                         [self] {
                           if (self) self->ToggleButtons(false);
                         },
                     .rewarded =
                         [self] {
                           GameOverPanel* panel = self.Get();
                           // Either check is enough to refuse a second payout: the routine is
                           // already running, or the panel is leaving by some other way.
                           if (!panel || panel->_isLeaving || panel->_decideRoutine.IsRunning())
                             return;
                           // The amount is handed over by value at this moment, so later changes
                           // to _earningMoney do not alter the payout.
                           panel->_decideRoutine =
                               panel->StartCoroutine(panel->DecideRoutine(panel->_earningMoney));
                         },
                     .ended =
                         [self] {
                           if (self) self->ToggleButtons(true);
                         }});
}

void GameOverPanel::OnRewardedSkipButtonClick() {
  if (_isLeaving || State() != FrameState::Open || _rewardedAd.IsPending()) return;
  // Without this the countdown could run out during the ad and end the level as lost before the
  // reward came.
  StopCountdown();
  engine::Ref<GameOverPanel> self = this;
  _rewardedAd.Start(SkipRewardedAdReason, {.started =
                                               [self] {
                                                 if (self) self->ToggleButtons(false);
                                               },
                                           .rewarded =
                                               [self] {
                                                 if (self) self->LeaveAsWon();
                                               },
                                           .ended =
                                               [self] {
                                                 if (self) self->ToggleButtons(true);
                                               }});
}

// Skipping completes the level as won but pays no coins; it is refused when another way out has
// already begun.
void GameOverPanel::LeaveAsWon() {
  if (_isLeaving || State() != FrameState::Open) return;
  _decideRoutine = StartCoroutine(LeaveAsWonOnceUncovered());
}

engine::Routine GameOverPanel::LeaveAsWonOnceUncovered() {
  _isLeaving = true;
  StopCountdown();
  ToggleButtons(false);
  // The reward comes as the ad ends; the panel leaves once the player is back in front of it.
  engine::WaitUntil uncovered{[] { return !AdScreenCover::IsCovered(); }};
  co_await uncovered;
  engine::Ref<GameOverPanel> self = this;
  // The parameters still say the level was lost, so a skipped level takes the direct way through
  // CloseGameOverPanel and not the one over the leaderboard.
  CloseGameOverPanel([self] {
    if (GameOverPanel* panel = self.Get()) panel->CompleteLevel(true);
  });
}

// Pays out the multiplied amount and leaves. It first waits for the ad to go, shows the amount,
// then builds a sequence: the group shrinks, the coins are credited with their burst, and after a
// further wait the panel closes. The payout already contains the level's earnings, so the credit
// in OnNoThanksClicked must not run as well; raising _isLeaving first sees to that.
engine::Routine GameOverPanel::DecideRoutine(int payout) {
  _isLeaving = true;  // the payout is the way out now: continue pays nothing more
  StopCountdown();
  ToggleButtons(false);
  // The player watches the payout once the ad has gone.
  engine::WaitUntil uncovered{[] { return !AdScreenCover::IsCovered(); }};
  co_await uncovered;
  if (engine::Text* t = _youEarnedText.Get()) t->SetKeyword("game_over.reward_amount");
  SetText(_earnedAmountIndicator, std::to_string(payout));
  co_await engine::WaitForSeconds{PayoutShowSeconds};
  Show(_withRewardContinue, false);
  _leaving.Kill();
  _leaving = engine::Sequence::Create();
  // Ties the sequence to the panel's entity, so killing the tweens of that entity ends it too.
  _leaving.SetTarget(&entity());
  if (engine::Entity* group = _withMultiplierContainer.Get()) {
    _leaving.Insert(GroupShrinkDelay,
                    engine::tweens::Scale(group->transform(), 0.0f, GroupShrinkSeconds));
  }
  engine::Ref<GameOverPanel> self = this;
  _leaving.InsertCallback(GroupShrinkDelay + GroupShrinkSeconds, [self, payout] {
    // The credit stands outside the panel check: only the coin burst needs the panel.
    AdRewardCoins::Credit(payout, EconomyReason::MultiplyAd);
    if (GameOverPanel* panel = self.Get()) {
      if (MovingCoinElement* burst = panel->_movingCoinElement.Get()) burst->Animate();
    }
  });
  _leaving.InsertCallback(GroupShrinkDelay + GroupShrinkSeconds + PayoutWaitBeforeClosing, [self] {
    if (GameOverPanel* panel = self.Get()) {
      panel->CloseGameOverPanel([self] {
        if (GameOverPanel* p = self.Get()) p->CompleteLevel(true);
      });
    }
  });
}

// Leaving.

void GameOverPanel::OnNoThanksClicked() {
  if (_isLeaving || State() != FrameState::Open) return;
  _isLeaving = true;
  StopCountdown();
  ToggleButtons(false);
  // Outcome and amount are read now and copied into the callbacks, which run later and so do not
  // depend on the parameters still being there.
  const bool success = Succeeded();
  const int earned = EarnedMoney();

  _leaving.Kill();
  _leaving = engine::Sequence::Create();
  _leaving.SetTarget(&entity());
  for (const engine::Ref<engine::Button>& button : {_withRewardContinue, _withoutRewardContinue}) {
    if (engine::Entity* e = EntityOf(button)) {
      _leaving.Insert(
          0, engine::tweens::Scale(e->transform(), ContinueShrinkScale, ContinueShrinkSeconds));
    }
  }
  if (engine::Entity* group =
          (success ? _withMultiplierContainer : _withoutMultiplierContainer).Get()) {
    // Placed at a fixed time in the sequence, not appended, so the group can start to shrink while
    // the button is still moving.
    _leaving.Insert(GroupShrinkDelay,
                    engine::tweens::Scale(group->transform(), 0.0f, GroupShrinkSeconds));
  }
  engine::Ref<GameOverPanel> self = this;
  _leaving.InsertCallback(ContinueShrinkSeconds, [self, success, earned] {
    GameOverPanel* panel = self.Get();
    // A lost level pays nothing here, whatever amount the panel showed.
    if (!panel || !success) return;
    if (VantaroPlayerData* player = PlayerRecord::Current()) {
      Economy(*player).Credit(Currency::Coins, earned, EconomyReason::LevelEnd);
    }
    if (MovingCoinElement* burst = panel->_movingCoinElement.Get()) burst->Animate();
  });
  // Its time counts from the start of the sequence, so the closing follows the credit by
  // WaitBeforeClosing.
  _leaving.InsertCallback(ContinueShrinkSeconds + WaitBeforeClosing, [self, success] {
    if (GameOverPanel* panel = self.Get()) {
      panel->CloseGameOverPanel([self, success] {
        if (GameOverPanel* p = self.Get()) p->CompleteLevel(success);
      });
    }
  });
}

// Closes the panel and sees that the given callback is run, either by the leaderboard popup or
// directly. The two ways differ in order: with the popup the panel starts closing first, without
// it the callback comes first.
void GameOverPanel::CloseGameOverPanel(std::function<void()> doAfterClosing) {
  // A won level climbs the leaderboard first; the level goes on once its popup has closed.
  const auto parameters = Parameters();
  // The popup must exist before the callback is entrusted to it, or nothing would complete the
  // level. Challenge levels and lost levels go the direct way too.
  if (parameters && parameters->isLevelCompletedWithSuccess && !parameters->isChallengeLevel &&
      KelLeaderboardController::IsActive() &&
      ScreenAvailability::HasPopup(KelLeaderboardPopupParameters::kFrameKey)) {
    Close();
    KelLeaderboardController::OpenLeaderboardPopup(std::move(doAfterClosing));
    return;
  }
  // Otherwise the level is completed before the panel starts closing, and the next level's
  // first screen waits in the UI controller's queue until it has closed.
  if (doAfterClosing) doAfterClosing();
  Close();
}

// The outcome is passed in and not read from the parameters, because the skip ad turns a lost
// level into a won one.
void GameOverPanel::CompleteLevel(bool success) {
  const auto parameters = Parameters();
  if (!parameters) return;
  // A level that is gone (or going) has nobody left to tell.
  if (parameters->level.Alive()) parameters->level->Complete(success);
}

void GameOverPanel::DoBeforeClosing() {
  KelPanelBase::DoBeforeClosing();
  // The sweep has no end of its own, so closing has to stop it.
  _arrowTween.Kill();
  // A reward that still comes pays nothing once the panel has gone.
  _rewardedAd.Cancel();
}

void GameOverPanel::DoAfterClosing() {
  StopCountdown();
  KelPanelBase::DoAfterClosing();
}

// Covers the widgets that the leaving sequences shrink: both groups and both continue buttons.
// Missing ones are null here and SetScale skips them.
void GameOverPanel::StopGroupTweens() {
  for (engine::Entity* e : {_withMultiplierContainer.Get(), _withoutMultiplierContainer.Get(),
                            EntityOf(_withRewardContinue), EntityOf(_withoutRewardContinue)}) {
    SetScale(e, 1);
  }
}

void GameOverPanel::OnDestroy() {
  // Tweens on these widgets belong to the tween manager, not to the panel, so they are ended here
  // when the panel is destroyed.
  for (engine::Entity* e : {_withMultiplierContainer.Get(), _withoutMultiplierContainer.Get(),
                            EntityOf(_withRewardContinue), EntityOf(_withoutRewardContinue)}) {
    KillTweensOf(e);
  }
}

}  // namespace vantaro
