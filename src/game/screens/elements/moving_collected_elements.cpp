/*
 * Starts the HUD flights of picked-up coins, keys and combo items and does what is due when each
 * lands. A move method stores what the arrival will need and hands the widget to HudFlights;
 * Arrive later updates the counter, key slot or combo display. Since widgets are reused, state
 * from one flight must be cleared before the next.
 */
#include "src/game/screens/elements/moving_collected_elements.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/screens/elements/coins_in_flight.h"
#include "src/game/screens/elements/combo_fill_element.h"
#include "src/game/screens/elements/hud_flights.h"
#include "src/game/screens/elements/key_display_element.h"

namespace vantaro {

static const engine::RegisterComponent<MovingCollectedCoinElement> kCoinRegistration{
    "MovingCollectedCoinElement"};
static const engine::RegisterComponent<MovingCollectedKeyElement> kKeyRegistration{
    "MovingCollectedKeyElement"};
static const engine::RegisterComponent<MovingCollectedComboItemElement> kComboRegistration{
    "MovingCollectedComboItemElement"};

void MovingCollectedCoinElement::Describe(engine::FieldList<MovingCollectedCoinElement>& fields) {
  fields.Add("_moveDuration", &MovingCollectedCoinElement::_moveDuration);
}

void MovingCollectedCoinElement::MoveAndDestroyAfterMovementFinished(engine::Vec2 target,
                                                                     int collectableCoin) {
  // If 25 coins are still flying when 10 more are launched, the 25 are landed first; overwriting
  // the amount would leave them held back for good.
  Land();  // a widget flies one coin amount at a time
  // Credited at the pickup; the counter holds the coins back until this one lands.
  _coinsInFlight = collectableCoin;
  CoinsInFlight::Of(runtime()).Launch(_coinsInFlight);
  HudFlights::Of(runtime()).Launch(*this, target, _moveDuration);
}

// Clearing the amount makes a second call harmless: a coin that has arrived and is destroyed later
// is not landed twice.
void MovingCollectedCoinElement::Land() {
  if (_coinsInFlight <= 0) return;
  CoinsInFlight::Of(runtime()).Land(_coinsInFlight);
  _coinsInFlight = 0;
}

// A coin destroyed on the way must still release its amount, or the counter would stay short of
// the real balance.
void MovingCollectedCoinElement::OnDestroy() { Land(); }

void MovingCollectedKeyElement::Describe(engine::FieldList<MovingCollectedKeyElement>& fields) {
  fields.Add("_moveDuration", &MovingCollectedKeyElement::_moveDuration);
}

void MovingCollectedKeyElement::MoveAndDestroyAfterMovementFinished(KeyDisplayElement& keys,
                                                                    engine::RectTransform& slot) {
  _keys = &keys;
  _slot = &slot;
  HudFlights::Of(runtime()).Launch(*this, slot.CanvasPosition(), _moveDuration);
}

void MovingCollectedKeyElement::Arrive() {
  // The display is held by a reference because it may be gone by the time the key lands; the
  // arrival then only clears the references.
  if (KeyDisplayElement* keys = _keys.Get()) keys->OnMoveTweenCompleted(_slot.Get());
  _keys.Reset();
  _slot.Reset();
}

void MovingCollectedComboItemElement::Describe(
    engine::FieldList<MovingCollectedComboItemElement>& fields) {
  fields.Add("_moveDuration", &MovingCollectedComboItemElement::_moveDuration);
}

void MovingCollectedComboItemElement::MoveAndDestroyAfterMovementFinished(engine::Vec2 target) {
  HudFlights::Of(runtime()).Launch(*this, target, _moveDuration, engine::Vec3(ArrivalScale));
}

void MovingCollectedComboItemElement::Arrive() {
  ComboFillElement* combo = ComboFillElement::Instance();
  // Progress is read at landing, not at pickup, so a late item shows the value stored by then and
  // not an outdated one.
  VantaroPlayerData* player = PlayerRecord::Current();
  if (combo && player) combo->SetProgress(static_cast<float>(player->GetComboProgress()));
}

}  // namespace vantaro
