/*
 * Pays ad coins into the current progress record and then tells the listeners; without a record it
 * logs a warning and tells nobody.
 */
#include "src/packages/ad/ad_reward_coins.h"

#include <fmt/format.h>

#include "src/game/player/economy.h"
#include "src/game/player/player_record.h"
#include "src/logger/kel_logger.h"

namespace vantaro::AdRewardCoins {

// Made on first use, so subscribing does not depend on the order in which statics are built.
engine::Event<int, const std::string&>& Credited() {
  static engine::Event<int, const std::string&> credited;
  return credited;
}

bool Credit(int amount, EconomyReason reason) {
  VantaroPlayerData* player = PlayerRecord::Current();
  if (!player) {
    KelLogger::Log(
        fmt::format("{0} coins for {1} not paid: no progress record", amount, ReasonName(reason)),
        KelLogger::LogType::Warning);
    return false;
  }
  Economy(*player).Credit(Currency::Coins, amount, reason);
  // The name is a temporary, so a listener that keeps it must copy it.
  Credited().Raise(amount, std::string(ReasonName(reason)));
  return true;
}

}  // namespace vantaro::AdRewardCoins
