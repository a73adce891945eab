/*
 * Sets up a mission row's prize button and turns a press into a claim. Initialize fixes the look,
 * the listener and whether it can be pressed; a normal press raises Clicked at once, while the
 * rewarded row goes through an ad session whose callbacks block the button, claim or free it.
 * Either claim removes the listeners, so Initialize must run again before the button can claim
 * anew.
 */
#include "src/game/screens/elements/prize_button_element.h"

#include <string>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/game/screens/elements/mission_texts.h"
#include "src/game/screens/elements/prize_coin_flight.h"

namespace vantaro {

static const engine::RegisterComponent<PrizeButtonElement> kPrizeButtonElementComponent{
    "PrizeButtonElement"};

void PrizeButtonElement::Describe(engine::FieldList<PrizeButtonElement>& fields) {
  using P = PrizeButtonElement;
  fields.Add("_canvasGroup", &P::_canvasGroup)
      .Add("_selfButton", &P::_selfButton)
      .Add("_prizeText", &P::_prizeText)
      .Add("_coinRewardText", &P::_coinRewardText)
      .Add("_rewardedImage", &P::_rewardedImage)
      .Add("_missionImage", &P::_missionImage)
      .Add("_coinIcon", &P::_coinIcon)
      .Add("_coinTarget", &P::_coinTarget);
}

void PrizeButtonElement::Initialize(bool isInteractable, bool isRewarded, int coinReward,
                                    int missionId) {
  _missionId = missionId;
  _coinReward = coinReward;
  _isRewarded = isRewarded;
  if (engine::Text* text = _coinRewardText.Get()) text->SetText(std::to_string(coinReward));
  if (engine::Entity* rewarded = _rewardedImage.Get()) rewarded->SetActive(isRewarded);
  if (engine::Entity* mission = _missionImage.Get()) mission->SetActive(!isRewarded);
  // The rewarded row can be pressed even when isInteractable is false; with both flags false the
  // row is dimmed and gets no listener.
  const bool pressable = isInteractable || isRewarded;
  if (engine::Text* label = _prizeText.Get()) {
    label->SetKeyword(pressable ? MissionTexts::Collect : MissionTexts::Prize);
  }
  if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(pressable ? 1 : DimmedAlpha);
  if (engine::Button* button = _selfButton.Get()) {
    // The row is set up repeatedly; without this, one press would run the listeners of earlier
    // setups too.
    button->RemoveAllListeners();
    if (pressable) {
      button->AddListener([this] { _isRewarded ? OnRewardedClick() : OnNormalClick(); });
    }
  }
  _pressableAgain.Stop(*this);  // a new setup decides, not a wait left from the last ad
  SetPressable(pressable);
}

// A row that is unfinished or already claimed is not interactable, so the button's own state
// answers for both.
bool PrizeButtonElement::CanBeCollected() const {
  const engine::Button* button = _selfButton.Get();
  return !_isRewarded && button && button->IsInteractable();
}

void PrizeButtonElement::SetPressable(bool pressable) {
  if (engine::Button* button = _selfButton.Get()) button->SetInteractable(pressable);
}

void PrizeButtonElement::OnNormalClick() {
  // One claim a setup: the popup sets the row up again with the mission that follows.
  SetPressable(false);
  if (engine::Button* button = _selfButton.Get()) button->RemoveAllListeners();
  // Raised last, because a handler may set this row up for the next mission right away; disabling
  // the button afterwards would undo that setup.
  Clicked.Raise(_missionId);
}

void PrizeButtonElement::OnRewardedClick() {
  engine::Ref<PrizeButtonElement> self(this);
  // Kept from the moment of the press, so the claim names the mission the ad was started for even
  // if the row changes meanwhile.
  const int missionId = _missionId;
  _rewardedAd.Start(RewardedAdReason, {.started =
                                           [self] {
                                             if (self) self->SetPressableWhileAdRuns(false);
                                           },
                                       .rewarded =
                                           [self, missionId] {
                                             if (!self) return;
                                             // Stops the waiting timer from making a claimed
                                             // button pressable again.
                                             self->_pressableAgain.Stop(*self.Get());
                                             // The ended callback may still make the button
                                             // interactable, but without a listener a press then
                                             // claims nothing.
                                             if (engine::Button* b = self->_selfButton.Get())
                                               b->RemoveAllListeners();
                                             Clicked.Raise(missionId);
                                           },
                                       .ended =
                                           [self] {
                                             if (self) self->SetPressableWhileAdRuns(true);
                                           }});
}

void PrizeButtonElement::SetPressableWhileAdRuns(bool pressable) {
  SetPressable(pressable);
  if (pressable) {
    _pressableAgain.Stop(*this);
  } else {
    // The way back if the ad's end is not reported: the timer frees the button by itself. A
    // reported end, a reward or a new setup stops it first.
    _pressableAgain.Start(*this, [this] { SetPressable(true); });
  }
}

void PrizeButtonElement::PlayCoinFlyIn(int coins) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(entity())) {
    PrizeCoinFlight::Play(_coinIcon, *rect, _coinTarget.Get(), coins);
  }
}

}  // namespace vantaro
