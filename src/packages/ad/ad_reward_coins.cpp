#include "src/packages/ad/ad_reward_coins.h"

#include <fmt/format.h>

#include "src/game/controllers/vantaro_game_manager.h"
#include "src/logger/kel_logger.h"

namespace vantaro::AdRewardCoins {

engine::Event<int, const std::string&>& Credited() {
  static engine::Event<int, const std::string&> credited;
  return credited;
}

bool Credit(int amount, std::string_view reason) {
  VantaroGameManager* manager = VantaroGameManager::Instance();
  VantaroPlayerData* player = manager ? manager->vantaroPlayerData.get() : nullptr;
  if (!player) {
    KelLogger::Log(fmt::format("{0} coins for {1} not paid: no progress record", amount, reason),
                   KelLogger::LogType::Warning);
    return false;
  }
  player->ChangeMoneyAmount(amount);
  KelLogger::Log(fmt::format("Rewarded ad paid {0} coins ({1})", amount, reason));
  Credited().Raise(amount, std::string(reason));
  return true;
}

}  // namespace vantaro::AdRewardCoins
