/*
 * Plays the last level's cars filling a prize bar, and moves the player's record on for each bar
 * they fill. Awake stores the layout of the cars' picture, Initialize resets the bar to its state
 * before the level, and StartAnimation works from the counts Initialize left. StartAnimation does
 * two jobs in one loop: record changes happen at once, while tweens and callbacks are queued on
 * _sequence to play later. The flying coins run on their own sequence, beside the bar.
 */
#include "src/game/screens/elements/left_lot_car_progress_element.h"

#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/player/economy.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/game/screens/elements/widget_tweens.h"
#include "src/logger/kel_logger.h"

namespace vantaro {

static const engine::RegisterComponent<LeftLotCarProgressElement>
    kLeftLotCarProgressElementComponent{"LeftLotCarProgressElement"};

namespace {
void SetLabel(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}
std::string ProgressText(long long owned, int required) {
  return fmt::format("{0}/{1}", owned, required);
}
// A step that requires no cars shows an empty bar rather than dividing by zero.
float Share(int owned, int required) {
  return required > 0 ? static_cast<float>(owned) / static_cast<float>(required) : 0.0f;
}
}  // namespace

void LeftLotCarProgressElement::Describe(engine::FieldList<LeftLotCarProgressElement>& fields) {
  using E = LeftLotCarProgressElement;
  fields.Add("_progressFill", &E::_progressFill)
      .Add("_progressText", &E::_progressText)
      .Add("_leftCarCountLastLevelText", &E::_leftCarCountLastLevelText)
      .Add("_coinRewardAmountText", &E::_coinRewardAmountText)
      .Add("_leftCarsParent", &E::_leftCarsParent)
      .Add("_leftCarsParentTarget", &E::_leftCarsParentTarget)
      .Add("_coinIcon", &E::_coinIcon)
      .Add("_coinIconTarget", &E::_coinIconTarget)
      .Add("_flyingCoinTemplate", &E::_flyingCoinTemplate);
}

// Keeps the designed place of the cars' picture before any flight moves it, so that Initialize can
// put it back.
void LeftLotCarProgressElement::Awake() {
  if (engine::RectTransform* cars = _leftCarsParent.Get()) {
    _leftCarsParentOriginalPos = cars->AnchoredPosition();
    _leftCarsParentOriginalAnchorMin = cars->AnchorMin();
    _leftCarsParentOriginalAnchorMax = cars->AnchorMax();
  }
}

void LeftLotCarProgressElement::Initialize(int ownedCarCount, int requiredCarCount,
                                           int leftCarCountLastLevel, int coinReward) {
  // An animation still running would go on writing to the bar and labels set below.
  _sequence.Kill();
  // The bar has to start where it stood before the level: 13 owned cars with 5 from the last level
  // start it at 8, and the animation adds the 5.
  _ownedCarCount = ownedCarCount - leftCarCountLastLevel;
  _requiredCarCount = requiredCarCount;
  _leftCarCountLastLevel = leftCarCountLastLevel;
  SetLabel(_coinRewardAmountText, std::to_string(coinReward));
  if (engine::RectTransform* cars = _leftCarsParent.Get()) {
    cars->SetAnchors(_leftCarsParentOriginalAnchorMin, _leftCarsParentOriginalAnchorMax);
    cars->SetAnchoredPosition(_leftCarsParentOriginalPos);
  }
  SetLabel(_leftCarCountLastLevelText, std::to_string(leftCarCountLastLevel));
  ShowProgress(_ownedCarCount, _requiredCarCount);
}

void LeftLotCarProgressElement::Toggle(bool open) {
  entity().SetActive(open);
  // The cars' picture is switched separately from this entity. Opening also brings it back after a
  // flight, which ends by hiding it.
  if (engine::RectTransform* cars = _leftCarsParent.Get()) cars->entity().SetActive(open);
}

void LeftLotCarProgressElement::ShowProgress(int owned, int required) {
  SetLabel(_progressText, ProgressText(owned, required));
  if (engine::Image* fill = _progressFill.Get()) fill->SetFillAmount(Share(owned, required));
}

// Needs Initialize first, for the counts. When no bar fills, the record is left untouched, because
// the owned count passed to Initialize already holds the last level's cars.
void LeftLotCarProgressElement::StartAnimation(std::function<void()> callbackOnFinish) {
  _sequence.Kill();
  _sequence = engine::Sequence::Create();
  _sequence.SetTarget(&entity()).SetDelay(StartDelay);

  engine::RectTransform* cars = _leftCarsParent.Get();
  engine::RectTransform* carsTarget = _leftCarsParentTarget.Get();
  if (cars && carsTarget) {
    engine::Ref<engine::RectTransform> carsRef = cars;
    _sequence.Append(WidgetTweens::CanvasMove(*cars, carsTarget->CanvasPosition(), CarsFlySeconds)
                         .OnComplete([carsRef] {
                           if (engine::RectTransform* c = carsRef.Get())
                             c->entity().SetActive(false);
                         }));
  } else {
    // With either end of the flight unset, an equal pause keeps the later steps at their usual
    // time.
    _sequence.AppendInterval(CarsFlySeconds);
  }

  VantaroPlayerData* player = PlayerRecord::Current();
  GameConfig* config = GameConfig::Instance();
  // With no cars from the last level the loop is skipped, and only the opening flight and the
  // final callback play.
  if (player && config && _leftCarCountLastLevel > 0) {
    LeftCarProgressItem data =
        config->GetLeftCarProgressDataAt(player->GetLeftCarProgressVersion());
    int used = 0;
    // One turn per car. With 8 owned, 10 required and 5 new cars, the counts run 9, 10 (full),
    // then 1, 2, 3 on the next step. A large number of cars can fill several bars in one call.
    for (int i = 0; i < _leftCarCountLastLevel; ++i) {
      // `used` is the number of new cars spent on bars already filled. In the example above it is
      // 2 after the first bar, so the third car (i = 2) gives 0 + 2 - 2 + 1 = 1.
      const int count = _ownedCarCount + i - used + 1;
      const int required = data.RequiredCarCount;
      // The queued lambdas hold a reference and look the element up when they run, since it may
      // have been destroyed by then.
      engine::Ref<LeftLotCarProgressElement> self = this;
      auto showNotch = [self, required](const float& share) {
        LeftLotCarProgressElement* element = self.Get();
        if (!element) return;
        if (engine::Image* f = element->_progressFill.Get()) f->SetFillAmount(share);
        // The label follows the moving bar instead of the target count: a share of 0.43 of 10
        // reads "4/10". nearbyint does the rounding and llround only turns the result into an
        // integer.
        SetLabel(element->_progressText,
                 ProgressText(std::llround(std::nearbyint(share * static_cast<float>(required))),
                              required));
      };
      _sequence.Append(engine::Tween::To<float>(
                           [self] {
                             LeftLotCarProgressElement* e = self.Get();
                             engine::Image* f = e ? e->_progressFill.Get() : nullptr;
                             return f ? f->FillAmount() : 0.0f;
                           },
                           showNotch, Share(count, required), NotchSeconds)
                           .SetEase(engine::Ease::OutCirc));
      if (count < required) continue;

      // The bar is full: the record moves on now, whatever becomes of the animation.
      player->ResetLeftCarProgressCountOfThisVersion();
      player->IncreaseLeftCarProgressVersion();
      player->IncreaseLeftCarProgressCountOfThisVersion(_leftCarCountLastLevel - (i + 1));
      // Pays the reward of the step just finished, so it must come before `data` becomes the next
      // step.
      Economy(*player).Credit(Currency::Coins, data.CoinRewardAmount,
                              EconomyReason::LeftCarProgress);
      // Read after the version has moved on, so this is the new step.
      const LeftCarProgressItem next =
          config->GetLeftCarProgressDataAt(player->GetLeftCarProgressVersion());
      // Must be added up before _ownedCarCount is cleared: 10 - 8 = 2 cars finished this bar.
      // Later bars start from zero and use up their full requirement.
      used += required - _ownedCarCount;
      _ownedCarCount = 0;
      _requiredCarCount = next.RequiredCarCount;
      // Runs during playback, when the full bar is seen. It carries its own copy of `next`, as
      // `data` may have moved on several steps by then.
      _sequence.AppendCallback([self, next] {
        LeftLotCarProgressElement* element = self.Get();
        if (!element) return;
        SetLabel(element->_coinRewardAmountText, std::to_string(next.CoinRewardAmount));
        SetLabel(element->_progressText, ProgressText(0, next.RequiredCarCount));
        element->StartCoinFlight();
      });
      // Drains the bar so that the next step's notches rise from empty.
      _sequence.Append(engine::Tween::To<float>(
                           [self] {
                             LeftLotCarProgressElement* e = self.Get();
                             engine::Image* f = e ? e->_progressFill.Get() : nullptr;
                             return f ? f->FillAmount() : 0.0f;
                           },
                           [self](const float& share) {
                             LeftLotCarProgressElement* e = self.Get();
                             if (engine::Image* f = e ? e->_progressFill.Get() : nullptr)
                               f->SetFillAmount(share);
                           },
                           0.0f, EmptySeconds)
                           .SetEase(engine::Ease::OutQuint));
      data = next;
    }
  } else if (_leftCarCountLastLevel > 0) {
    // Only the counting is dropped here; the opening flight and the final callback still play.
    KelLogger::Log(
        "LeftLotCarProgressElement: no progress record or game config; the cars are not counted.",
        KelLogger::LogType::Error);
  }
  // Queued last on every path, so the caller is also told when nothing was counted. An empty
  // callback is allowed.
  _sequence.AppendCallback([callback = std::move(callbackOnFinish)] {
    if (callback) callback();
  });
}

// Only shows the payment: the coins were credited in StartAnimation, so returning early for an
// unset icon, target or template costs the player nothing.
void LeftLotCarProgressElement::StartCoinFlight() {
  engine::RectTransform* from = _coinIcon.Get();
  engine::RectTransform* to = _coinIconTarget.Get();
  if (!from || !to || !_flyingCoinTemplate) return;
  engine::Ref<engine::Entity> parent = to->entity().Parent();
  const engine::Vec2 start = from->CanvasPosition();
  const engine::Vec2 end = to->CanvasPosition();
  // One set of coins is scheduled at a time; another full bar replaces the one before it.
  _coinFlight.Kill();
  _coinFlight = engine::Sequence::Create();
  _coinFlight.SetTarget(&entity());
  const engine::Asset<engine::Template> coinTemplate = _flyingCoinTemplate;
  // Five coins, launched at 0, 0.15, 0.3, 0.45 and 0.6 s. Each launch checks that the parent still
  // exists, and each coin is destroyed when it lands.
  for (int k = 0; k < FlyingCoinCount; ++k) {
    _coinFlight.InsertCallback(
        static_cast<float>(k) * CoinInterval, [coinTemplate, parent, start, end] {
          if (!parent) return;
          engine::Entity* coin = engine::InstantiateTemplate(coinTemplate, parent.Get());
          engine::RectTransform* rect = coin ? engine::RectTransform::Of(*coin) : nullptr;
          if (!rect) return;
          rect->SetCanvasPosition(start);
          WidgetTweens::CanvasMove(*rect, end, CoinFlySeconds)
              .SetEase(engine::Ease::OutCubic)
              .OnComplete([coin] { coin->runtime().Destroy(coin); });
        });
  }
  _coinFlight.AppendInterval(static_cast<float>(FlyingCoinCount - 1) * CoinInterval +
                             CoinFlySeconds);
}

}  // namespace vantaro
