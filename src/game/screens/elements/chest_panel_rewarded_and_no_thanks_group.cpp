/*
 * Offers a rewarded ad or a way to decline it, as one group that Toggle opens and closes. Toggle
 * stores the reward callback, rewires both buttons and starts the delay that brings in the
 * no-thanks button. A click on the rewarded button goes to the ad session, whose callbacks turn
 * the button off, hand on the reward and turn the button on again. The _open flag is checked at
 * the click and again at the reward, since the group can close in between.
 */
#include "src/game/screens/elements/chest_panel_rewarded_and_no_thanks_group.h"

#include <utility>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "src/game/screens/screen_availability.h"

namespace vantaro {

static const engine::RegisterComponent<ChestPanelRewardedAndNoThanksGroup>
    kChestPanelRewardedAndNoThanksGroupComponent{"ChestPanelRewardedAndNoThanksGroup"};

namespace {

void ShowGroupButton(engine::Button* button, bool shown) {
  if (button) button->entity().SetActive(shown);
}

}  // namespace

void ChestPanelRewardedAndNoThanksGroup::Describe(
    engine::FieldList<ChestPanelRewardedAndNoThanksGroup>& fields) {
  using G = ChestPanelRewardedAndNoThanksGroup;
  fields.Add("_rewardedButton", &G::_rewardedButton)
      .Add("_noThanksButton", &G::_noThanksButton)
      .Add("_noThanksButtonOpenDelay", &G::_noThanksButtonOpenDelay)
      .Add("_outOfKeysText", &G::_outOfKeysText);
}

void ChestPanelRewardedAndNoThanksGroup::Toggle(bool open, std::function<void()> onRewardedEarned,
                                                std::function<void()> onNoThanksClicked) {
  // A delay still running from an earlier Toggle would show the no-thanks button in a group that
  // has since closed, or too early in one reopened.
  StopCoroutine(_noThanksDelay);
  _open = open;
  _rewardEarnedCallback = std::move(onRewardedEarned);
  engine::Button* noThanks = _noThanksButton.Get();
  engine::Button* rewarded = _rewardedButton.Get();
  if (noThanks) noThanks->ReplaceListeners(std::move(onNoThanksClicked));
  if (rewarded) rewarded->ReplaceListeners([this] { OnRewardedButtonClicked(); });
  ShowGroupButton(rewarded, open && ScreenAvailability::RewardedAdsAvailable());
  // With an ad still pending the button keeps its state; the session's ended callback or the timer
  // turns it on.
  if (rewarded && open && !_ad.IsPending()) rewarded->SetInteractable(true);
  if (engine::Entity* caption = _outOfKeysText.Get()) caption->SetActive(open);
  ShowGroupButton(noThanks, false);
  if (open && entity().ActiveInHierarchy()) _noThanksDelay = StartCoroutine(ShowNoThanksLater());
}

engine::Routine ChestPanelRewardedAndNoThanksGroup::ShowNoThanksLater() {
  co_await engine::WaitForSeconds{_noThanksButtonOpenDelay};
  ShowGroupButton(_noThanksButton.Get(), true);
}

void ChestPanelRewardedAndNoThanksGroup::OnRewardedButtonClicked() {
  if (!_open) return;
  // The callbacks hold this reference and test it before use, so one that fires after the
  // component is gone does nothing.
  engine::Ref<ChestPanelRewardedAndNoThanksGroup> self = this;
  _ad.Start(RewardedAdReason, {.started =
                                   [self] {
                                     if (self) self->SetRewardedInteractable(false);
                                   },
                               .rewarded =
                                   [self] {
                                     if (!self || !self->_open) return;
                                     if (self->_rewardEarnedCallback) self->_rewardEarnedCallback();
                                   },
                               .ended =
                                   [self] {
                                     if (self) self->SetRewardedInteractable(true);
                                   }});
}

void ChestPanelRewardedAndNoThanksGroup::SetRewardedInteractable(bool on) {
  if (engine::Button* rewarded = _rewardedButton.Get()) rewarded->SetInteractable(on);
  if (on) {
    _buttonsBack.Stop(*this);
  } else {
    // Going off arms the timer, and the timer's own call comes back with true, which stops it. The
    // button thus returns even if the session reports no end.
    _buttonsBack.Start(*this, [this] { SetRewardedInteractable(true); });
  }
}

void ChestPanelRewardedAndNoThanksGroup::CancelAd() { _ad.Cancel(); }

void ChestPanelRewardedAndNoThanksGroup::OnDisable() { _ad.Cancel(); }

}  // namespace vantaro
