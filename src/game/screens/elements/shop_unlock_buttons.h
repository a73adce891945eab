#pragma once
// The shop's two purchase buttons: a random locked coin car for its price in coins, and coins
// for a rewarded ad. Initialize replaces whatever the button did before; DeInitialize leaves
// it doing nothing.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class ShopUnlockWithCoinButtonElement : public engine::Component {
 public:
  // Designer-set.
  engine::Ref<engine::Text> _coinAmountText;
  engine::Ref<engine::Button> _button;

  static void Describe(engine::FieldList<ShopUnlockWithCoinButtonElement>& fields);

  void Initialize(std::function<void()> onClickAction, int requiredCoinAmount);
  void DeInitialize();
  void SetInteractable();
  void SetNonInteractable();
  bool IsInteractable() const;
};

class ShopUnlockWithRewardedButtonElement : public engine::Component {
 public:
  engine::Ref<engine::Button> _button;  // designer-set

  static void Describe(engine::FieldList<ShopUnlockWithRewardedButtonElement>& fields);

  void Initialize(std::function<void()> onClickAction);
  void DeInitialize();
  void SetInteractable(bool on);
};

}  // namespace vantaro
