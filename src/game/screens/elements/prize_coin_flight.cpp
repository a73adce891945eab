/*
 * Splits a prize among five coin widgets and flies them to a counter. Each share is announced to
 * CoinsInFlight when its coin is made and released by the FlyingPrizeCoin on it, either on arrival
 * or on destruction, so the two amounts match.
 */
#include "src/game/screens/elements/prize_coin_flight.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "src/game/screens/elements/coins_in_flight.h"
#include "src/game/screens/elements/widget_tweens.h"

namespace vantaro::PrizeCoinFlight {
namespace {

// One flying coin with its share of the prize, shown on the counters when it lands.
class FlyingPrizeCoin final : public engine::Component {
 public:
  void Carry(int coins) { _coins = coins; }
  void Land() {
    // The completed flight lands the coin and then destroys it, which calls this again; the zeroed
    // amount makes the second call do nothing.
    if (_coins <= 0) return;
    CoinsInFlight::Of(runtime()).Land(_coins);
    _coins = 0;
  }

 protected:
  void OnDestroy() override { Land(); }

 private:
  int _coins = 0;
};

}  // namespace

void Play(const engine::Asset<engine::Template>& coinTemplate, engine::RectTransform& from,
          engine::RectTransform* target, int coins) {
  if (coins <= 0 || !coinTemplate || !target) return;
  engine::Entity* parent = target->entity().Parent();
  if (!parent) return;
  CoinsInFlight& inFlight = CoinsInFlight::Of(from.runtime());
  const engine::Vec2 start = from.CanvasPosition();
  const engine::Vec2 end = target->CanvasPosition();
  for (int k = 0; k < CoinCount; ++k) {
    // The last coin takes the remainder: 23 coins fly as 4, 4, 4, 4 and 7, and 3 coins as 0, 0, 0,
    // 0 and 3.
    const int share = coins / CoinCount + (k == CoinCount - 1 ? coins % CoinCount : 0);
    engine::Entity* coin = engine::InstantiateTemplate(coinTemplate, parent);
    engine::RectTransform* rect = coin ? engine::RectTransform::Of(*coin) : nullptr;
    // Checked before Launch, so a coin that cannot fly never has its share held back.
    if (!rect) {
      if (coin) coin->runtime().Destroy(coin);
      continue;
    }
    auto* carrier = coin->AddComponent<FlyingPrizeCoin>();
    inFlight.Launch(share);
    carrier->Carry(share);
    rect->SetCanvasPosition(start);
    engine::Ref<FlyingPrizeCoin> carried(carrier);
    WidgetTweens::CanvasMove(*rect, end, CoinFlySeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetDelay(static_cast<float>(k) * CoinInterval)
        .OnComplete([coin, carried] {
          if (FlyingPrizeCoin* c = carried.Get()) c->Land();
          coin->runtime().Destroy(coin);
        });
  }
}

}  // namespace vantaro::PrizeCoinFlight
