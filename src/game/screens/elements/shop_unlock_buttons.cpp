/*
 * Connects the shop's two purchase buttons to actions supplied by the caller. Neither component
 * knows about coins, ads or cars: a press runs the given action, and whether a press is possible
 * is set from outside. Initialize and DeInitialize touch only the listeners and the price text, so
 * the interactable state has to be set separately. An unset button turns each of these calls into
 * a no-op.
 */
#include "src/game/screens/elements/shop_unlock_buttons.h"

#include <string>
#include <utility>

#include "engine/assets/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace vantaro {

static const engine::RegisterComponent<ShopUnlockWithCoinButtonElement>
    kShopUnlockWithCoinButtonElementComponent{"ShopUnlockWithCoinButtonElement"};
static const engine::RegisterComponent<ShopUnlockWithRewardedButtonElement>
    kShopUnlockWithRewardedButtonElementComponent{"ShopUnlockWithRewardedButtonElement"};

void ShopUnlockWithCoinButtonElement::Describe(
    engine::FieldList<ShopUnlockWithCoinButtonElement>& fields) {
  fields.Add("_coinAmountText", &ShopUnlockWithCoinButtonElement::_coinAmountText)
      .Add("_button", &ShopUnlockWithCoinButtonElement::_button);
}

void ShopUnlockWithCoinButtonElement::Initialize(std::function<void()> onClickAction,
                                                 int requiredCoinAmount) {
  // Replacing instead of adding keeps one action per press, however often the shop initializes the
  // button again.
  if (engine::Button* button = _button.Get()) button->ReplaceListeners(std::move(onClickAction));
  // The price is only displayed here; it is neither stored nor compared with the player's coins.
  if (engine::Text* text = _coinAmountText.Get()) text->SetText(std::to_string(requiredCoinAmount));
}

void ShopUnlockWithCoinButtonElement::DeInitialize() {
  // Drops the action but leaves the price text and the interactable state as they are.
  if (engine::Button* button = _button.Get()) button->RemoveAllListeners();
}

void ShopUnlockWithCoinButtonElement::SetInteractable() {
  if (engine::Button* button = _button.Get()) button->SetInteractable(true);
}

void ShopUnlockWithCoinButtonElement::SetNonInteractable() {
  if (engine::Button* button = _button.Get()) button->SetInteractable(false);
}

// Without a button the answer is false, the same as for a disabled one.
bool ShopUnlockWithCoinButtonElement::IsInteractable() const {
  const engine::Button* button = _button.Get();
  return button && button->IsInteractable();
}

void ShopUnlockWithRewardedButtonElement::Describe(
    engine::FieldList<ShopUnlockWithRewardedButtonElement>& fields) {
  fields.Add("_button", &ShopUnlockWithRewardedButtonElement::_button);
}

void ShopUnlockWithRewardedButtonElement::Initialize(std::function<void()> onClickAction) {
  if (engine::Button* button = _button.Get()) button->ReplaceListeners(std::move(onClickAction));
}

void ShopUnlockWithRewardedButtonElement::DeInitialize() {
  // Releases the stored action together with whatever it captured, so a later press cannot reach
  // the caller.
  if (engine::Button* button = _button.Get()) button->RemoveAllListeners();
}

void ShopUnlockWithRewardedButtonElement::SetInteractable(bool on) {
  if (engine::Button* button = _button.Get()) button->SetInteractable(on);
}

}  // namespace vantaro
