#pragma once
// Coins a rewarded ad pays: credited through the economy with the ad's reason, and told to
// whoever counts them (the run report).
//
//   AdRewardCoins::Credit(200, EconomyReason::FreeCoinsAd);
#include <string>

#include "engine/core/event.h"
#include "src/game/player/economy_reasons.h"

namespace vantaro::AdRewardCoins {

// False when there is no progress record to pay into.
bool Credit(int amount, EconomyReason reason);

// (coins, reason name) after each credit.
engine::Event<int, const std::string&>& Credited();

}  // namespace vantaro::AdRewardCoins
