/*
 * Shows the player's money less the coins still in flight, and animates each change. OnEnable
 * writes the current amount at once, then subscribes to the player's money and to the coins in
 * flight; both events lead through ShownBalance to OnMoneyAmountChanged. That starts a count of
 * the number and a pulse of the icon, and the end of the count stops the pulse. OnDisable drops
 * both subscriptions and both tweens.
 */
#include "src/game/screens/elements/coin_container_element.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/screens/elements/coins_in_flight.h"
#include "src/utils/integer_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<CoinContainerElement> kCoinContainerElementComponent{
    "CoinContainerElement"};

void CoinContainerElement::Describe(engine::FieldList<CoinContainerElement>& fields) {
  fields.Add("_coinText", &CoinContainerElement::_coinText)
      .Add("_icon", &CoinContainerElement::_icon);
}

void CoinContainerElement::OnEnable() {
  const std::shared_ptr<VantaroPlayerData> player = PlayerRecord::Held().lock();
  if (!player) return;
  _player = player;
  ShowAmount(ShownBalance(player->MoneyAmount()));
  _subscription = player->MoneyAmountChanged.Subscribe(
      this, [this](int value) { OnMoneyAmountChanged(ShownBalance(value)); });
  _flightSubscription = CoinsInFlight::Of(runtime()).Changed.Subscribe(this, [this] {
    if (const std::shared_ptr<VantaroPlayerData> held = _player.lock()) {
      OnMoneyAmountChanged(ShownBalance(held->MoneyAmount()));
    }
  });
}

int CoinContainerElement::ShownBalance(int money) {
  // With 120 coins held and 3 in flight the counter shows 117, and each landing of one coin raises
  // it by 1.
  return money - CoinsInFlight::Of(runtime()).Total();
}

void CoinContainerElement::OnDisable() {
  // A record gone with its owner took its event along.
  if (const std::shared_ptr<VantaroPlayerData> player = _player.lock()) {
    player->MoneyAmountChanged.UnSubscribe(_subscription);
  }
  CoinsInFlight::Of(runtime()).Changed.UnSubscribe(_flightSubscription);
  _player.reset();
  _count.Kill();
  StopPulse();
}

void CoinContainerElement::OnMoneyAmountChanged(int newValue) {
  // Stopped before the comparison, or a count towards an outdated balance would run on. With 117
  // shown, a credit starts a count to 118; the launch of that coin brings the target back to 117,
  // and the count ends here.
  _count.Kill();
  if (newValue == _shownAmount) {  // a coin credited and set off at once: nothing to count yet
    StopPulse();
    return;
  }
  if (engine::Image* icon = _icon.Get()) {
    // Read only while no pulse runs: a scale taken in mid-pulse would become the new rest scale,
    // and the icon would grow a little with each change.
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
  _shownAmount = amount;
  if (engine::Text* text = _coinText.Get())
    text->SetText(IntegerExtensions::ShowWithAbbreviation(amount));
}

void CoinContainerElement::StopPulse() {
  // Without a running pulse there is nothing to restore, and _iconRestScale may not have been read
  // from the icon yet.
  if (!_pulse.IsActive()) return;
  _pulse.Kill();
  if (engine::Image* icon = _icon.Get()) icon->transform().SetLocalScale(_iconRestScale);
}

}  // namespace vantaro
