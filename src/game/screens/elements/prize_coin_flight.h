#pragma once
// The coins of a prize flying to a coin counter: five coins leave the prize's widget 0.15 s
// apart and each reaches the counter in 0.75 s (ease-out cubic). The prize is credited before
// they leave; the counters hold its coins back until each coin lands (or is destroyed on the
// way, when the screen closes), so the shown balance climbs as they arrive.
//
//   Economy(*player).Credit(Currency::Coins, prize, reason);   // first
//   PrizeCoinFlight::Play(coinTemplate, *buttonRect, counterRect, prize);
#include "engine/assets/asset.h"
#include "engine/assets/template.h"

namespace engine {
class RectTransform;
}

namespace vantaro::PrizeCoinFlight {

inline constexpr int CoinCount = 5;
inline constexpr float CoinInterval = 0.15f;
inline constexpr float CoinFlySeconds = 0.75f;

// Nothing flies without a template or a target; the coins are then shown at once.
void Play(const engine::Asset<engine::Template>& coinTemplate, engine::RectTransform& from,
          engine::RectTransform* target, int coins);

}  // namespace vantaro::PrizeCoinFlight
