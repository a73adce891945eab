#pragma once
// Coins a rewarded ad pays, credited to the player's money with the ad's reason, and told to
// whoever counts them (the run report). The money itself goes the one way every credit goes,
// the progress record's ChangeMoneyAmount.
//
//   AdRewardCoins::Credit(200, "main_menu_earn_coin");
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace vantaro::AdRewardCoins {

// False when there is no progress record to pay into.
bool Credit(int amount, std::string_view reason);

// (coins, reason) after each credit.
engine::Event<int, const std::string&>& Credited();

}  // namespace vantaro::AdRewardCoins
