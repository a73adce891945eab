#pragma once
// The one place that pays and charges the player: every credit and debit of coins and keys, and
// every car given, goes through here with its reason. Each is stored at once by the record
// (which raises its change events) and logged in one line. Flying coins on screen are only a
// picture; the credit is made here.
//
//   Economy(*player).Credit(Currency::Coins, earned, EconomyReason::LevelEnd);
//   if (Economy(*player).TrySpend(Currency::Coins, price, EconomyReason::...)) ...
#include <string>

#include "src/game/player/economy_reasons.h"

namespace vantaro {

class VantaroPlayerData;

class Economy {
 public:
  explicit Economy(VantaroPlayerData& player) : _player(player) {}

  // Adds a non-negative amount (sums saturate at the int range). A negative amount is a debit
  // in disguise: refused with an error, nothing changes.
  void Credit(Currency currency, int amount, EconomyReason reason);
  // Takes the amount when the balance covers it; false, changing nothing, when it does not or
  // the amount is negative.
  bool TrySpend(Currency currency, int amount, EconomyReason reason);
  // Gives the car; false, changing nothing, when the player owns it already.
  bool UnlockCar(const std::string& carName, EconomyReason reason);

  int Balance(Currency currency) const;

 private:
  VantaroPlayerData& _player;
};

}  // namespace vantaro
