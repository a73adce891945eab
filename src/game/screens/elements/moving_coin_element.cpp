/*
 * Plays a burst of coin widgets and keeps a shine turning. Awake hides the coins; Animate puts
 * each one back at its origin, moves it to a random point nearby, lets it wait and then moves it
 * to the target, where a callback hides it and raises the events for the ends of the list. The
 * same widgets serve every burst, so nothing is created or destroyed here. RadialShineElement
 * works on its own and starts its turn in Awake.
 */
#include "src/game/screens/elements/moving_coin_element.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "src/game/screens/elements/widget_tweens.h"

namespace vantaro {

static const engine::RegisterComponent<MovingCoinElement> kMovingCoinElementComponent{
    "MovingCoinElement"};
static const engine::RegisterComponent<RadialShineElement> kShineRegistration{"RadialShineElement"};

namespace {
constexpr int kScatter = 200;  // the burst's points lie in [-200, 200) on each axis
constexpr float kDelayStep = 0.03f;
constexpr float kFirstDelay = 0.05f;
}  // namespace

void MovingCoinElement::Describe(engine::FieldList<MovingCoinElement>& fields) {
  using E = MovingCoinElement;
  fields.Add("_coins", &E::_coins)
      .Add("_targetPos", &E::_targetPos)
      .Add("_delay", &E::_delay)
      .Add("_constantDelay", &E::_constantDelay)
      .Add("_shortDuration", &E::_shortDuration)
      .Add("_longDuration", &E::_longDuration);
}

void MovingCoinElement::Awake() {
  for (const engine::Ref<engine::RectTransform>& coin : _coins) {
    if (engine::RectTransform* c = coin.Get()) c->entity().SetActive(false);
  }
}

void MovingCoinElement::Animate() {
  engine::RectTransform* target = _targetPos.Get();
  // Replaces whatever the designer set: the first coin leaves after 0.05 + 0.03 = 0.08 s, the
  // second after 0.11 s. An empty entry takes no step.
  _delay = kFirstDelay;
  engine::Ref<MovingCoinElement> self = this;
  for (std::size_t i = 0; i < _coins.size(); ++i) {
    engine::RectTransform* coin = _coins[i].Get();
    if (!coin) continue;
    // The coin may still be flying from an earlier burst; that flight would pull against this one,
    // and its callback would hide the coin midway.
    runtime().GetService<engine::TweenManager>().KillAll(&coin->entity());
    coin->SetLocalPosition({0, 0});
    coin->SetLocalScale({1, 1, 1});
    _delay += kDelayStep;
    coin->entity().SetActive(true);
    const engine::Vec2 burst{static_cast<float>(engine::GlobalRandom().Range(-kScatter, kScatter)),
                             static_cast<float>(engine::GlobalRandom().Range(-kScatter, kScatter))};
    // Measured after the reset above, so the burst spreads from the coin's origin and not from
    // where its last flight ended.
    const engine::Vec2 burstCanvas = coin->CanvasPosition() + burst;
    // Without a target the coin rests at its burst point for the last leg and is then hidden as
    // usual.
    const engine::Vec2 end = target ? target->CanvasPosition() : burstCanvas;
    const bool first = i == 0;
    const bool last = i + 1 == _coins.size();
    engine::Ref<engine::RectTransform> coinRef = coin;
    engine::Sequence flight = engine::Sequence::Create();
    flight.SetTarget(&coin->entity())
        .Append(WidgetTweens::CanvasMove(*coin, burstCanvas, _shortDuration))
        .AppendInterval(_constantDelay)
        .Append(WidgetTweens::CanvasMove(*coin, end, _longDuration).SetEase(engine::Ease::InSine))
        .AppendCallback([self, coinRef, first, last] {
          if (engine::RectTransform* c = coinRef.Get()) c->entity().SetActive(false);
          MovingCoinElement* element = self.Get();
          if (!element) return;
          if (first) element->FirstCoinCollected.Raise();
          if (last) element->LastCoinCollected.Raise();
        });
    flight.SetDelay(_delay);
  }
}

void RadialShineElement::Describe(engine::FieldList<RadialShineElement>& fields) {
  fields.Add("_shineObject", &RadialShineElement::_shineObject)
      .Add("_tweenSpeed", &RadialShineElement::_tweenSpeed);
}

void RadialShineElement::Awake() {
  engine::Entity* shine = _shineObject.Get();
  if (!shine) return;
  // Incremental loops start each turn from the angle where the last one ended, and the linear ease
  // keeps the speed even across the joins.
  engine::tweens::RotateBy(shine->transform(), {0, 0, -360}, _tweenSpeed)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental);
}

}  // namespace vantaro
