#include "src/game/screens/elements/moving_collected_elements.h"

#include <utility>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/screens/elements/coins_in_flight.h"
#include "src/game/screens/elements/combo_fill_element.h"
#include "src/game/screens/elements/widget_tweens.h"

namespace vantaro {

static const engine::RegisterComponent<MovingCollectedCoinElement> kCoinRegistration{
    "MovingCollectedCoinElement"};
static const engine::RegisterComponent<MovingCollectedKeyElement> kKeyRegistration{
    "MovingCollectedKeyElement"};
static const engine::RegisterComponent<MovingCollectedComboItemElement> kComboRegistration{
    "MovingCollectedComboItemElement"};

void MovingCollected::FlyAndDestroy(engine::Component& element, engine::Vec2 targetCanvasPosition,
                                    float seconds, std::function<void()> onArrival) {
  engine::Entity* entity = &element.entity();
  engine::RectTransform* rect = engine::RectTransform::Of(*entity);
  auto arrive = [entity, onArrival = std::move(onArrival)] {
    if (onArrival) onArrival();
    entity->runtime().Destroy(entity);
  };
  if (!rect) {
    arrive();
    return;
  }
  WidgetTweens::CanvasMove(*rect, targetCanvasPosition, seconds).OnComplete(std::move(arrive));
}

void MovingCollectedCoinElement::Describe(engine::FieldList<MovingCollectedCoinElement>& fields) {
  fields.Add("_moveDuration", &MovingCollectedCoinElement::_moveDuration);
}

void MovingCollectedCoinElement::MoveAndDestroyAfterMovementFinished(engine::Vec2 target,
                                                                     int collectableCoin) {
  // Credited at the pickup; the counter holds the coins back until this one lands.
  _coinsInFlight = collectableCoin;
  CoinsInFlight::Of(runtime()).Launch(_coinsInFlight);
  engine::Ref<MovingCollectedCoinElement> self(this);
  MovingCollected::FlyAndDestroy(*this, target, _moveDuration, [self] {
    if (MovingCollectedCoinElement* coin = self.Get()) coin->Land();
  });
}

void MovingCollectedCoinElement::Land() {
  if (_coinsInFlight <= 0) return;
  CoinsInFlight::Of(runtime()).Land(_coinsInFlight);
  _coinsInFlight = 0;
}

void MovingCollectedCoinElement::OnDestroy() { Land(); }

void MovingCollectedKeyElement::Describe(engine::FieldList<MovingCollectedKeyElement>& fields) {
  fields.Add("_moveDuration", &MovingCollectedKeyElement::_moveDuration);
}

void MovingCollectedKeyElement::MoveAndDestroyAfterMovementFinished(
    engine::Vec2 target, std::function<void()> completedCallback) {
  MovingCollected::FlyAndDestroy(*this, target, _moveDuration, std::move(completedCallback));
}

void MovingCollectedComboItemElement::Describe(
    engine::FieldList<MovingCollectedComboItemElement>& fields) {
  fields.Add("_moveDuration", &MovingCollectedComboItemElement::_moveDuration);
}

void MovingCollectedComboItemElement::MoveAndDestroyAfterMovementFinished(engine::Vec2 target) {
  engine::tweens::Scale(transform(), ArrivalScale, _moveDuration);
  MovingCollected::FlyAndDestroy(*this, target, _moveDuration, [] {
    ComboFillElement* combo = ComboFillElement::Instance();
    VantaroPlayerData* player = PlayerRecord::Current();
    if (combo && player) combo->SetProgress(static_cast<float>(player->GetComboProgress()));
  });
}

}  // namespace vantaro
