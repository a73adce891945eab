/*
 * Shows the player's coins and animates changes while the element is enabled. Enabling writes the
 * current amount at once and subscribes to the record; each later change counts the text towards
 * the new value while the icon pulses. Disabling unsubscribes and stops both tweens.
 */
#include "src/game/ui/elements/coin_container_element.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/game/controllers/vantaro_game_manager.h"
#include "src/utils/integer_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<CoinContainerElement> kCoinContainerElementComponent{"CoinContainerElement"};

void CoinContainerElement::Describe(engine::FieldList<CoinContainerElement>& fields) {
  fields.Add("_coinText", &CoinContainerElement::_coinText)
      .Add("_icon", &CoinContainerElement::_icon);
}

void CoinContainerElement::OnEnable() {
  VantaroGameManager* manager = VantaroGameManager::Instance();
  // Leaving here keeps _manager unset, so OnDisable has no subscription to remove.
  if (!manager || !manager->vantaroPlayerData) return;
  _manager = manager;
  ShowAmount(manager->vantaroPlayerData->MoneyAmount());
  _subscription = manager->vantaroPlayerData->MoneyAmountChanged.Subscribe(
      this, [this](int value) { OnMoneyAmountChanged(value); });
}

void CoinContainerElement::OnDisable() {
  // The record lives and dies with the game manager; its event is gone with it.
  if (VantaroGameManager* manager = _manager.Get(); manager && manager->vantaroPlayerData) {
    manager->vantaroPlayerData->MoneyAmountChanged.UnSubscribe(_subscription);
  }
  _manager.Reset();
  _count.Kill();
  StopPulse();
}

void CoinContainerElement::OnMoneyAmountChanged(int newValue) {
  _count.Kill();
  if (engine::Image* icon = _icon.Get()) {
    // The rest scale is read only when no pulse runs. Reading it in mid-pulse would take the
    // enlarged size as normal, and the icon would grow with every quick change.
    if (!_pulse.IsActive()) _iconRestScale = icon->transform().LocalScale();
    _pulse.Kill();
    _pulse = engine::tweens::Scale(icon->transform(), _iconRestScale + engine::Vec3(PulseGrowth),
                                   PulseSeconds)
                 .SetLoops(-1, engine::LoopType::Yoyo);
  }
  // From what is shown, so a change during a count carries on from there.
  _count = engine::Tween::Value<int>(_shownAmount, newValue, CountSeconds,
                                     [this](const int& v) { ShowAmount(v); })
               .SetTarget(&entity())
               .OnComplete([this] { StopPulse(); });
}

void CoinContainerElement::ShowAmount(int amount) {
  // Updated on each step of the count: if 100 is on its way to 150 and shows 120 when 180 arrives,
  // the new count runs from 120 to 180.
  _shownAmount = amount;
  if (engine::Text* text = _coinText.Get()) text->SetText(IntegerExtensions::ShowWithAbbreviation(amount));
}

void CoinContainerElement::StopPulse() {
  // Without an active pulse the rest scale may never have been read, so the icon is left alone.
  if (!_pulse.IsActive()) return;
  _pulse.Kill();
  if (engine::Image* icon = _icon.Get()) icon->transform().SetLocalScale(_iconRestScale);
}

}  // namespace vantaro
