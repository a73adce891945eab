#pragma once
// The ranges of the whole numbers the progress record keeps: balances and counters never go
// below 0, the rank below 1. At start each is checked (StoredIntRepair), so a balance stored as
// text is read, not silently restarted at 0 and overwritten by the next coin.
#include <climits>
#include <span>

#include "src/game/player/vantaro_player_data.h"
#include "src/playerdata/stored_int_repair.h"

namespace vantaro {

inline std::span<const StoredIntRule> StoredRecordRules() {
  using P = VantaroPlayerData;
  static constexpr StoredIntRule kRules[] = {
      {P::MoneyPlayerPrefKey, 0, INT_MAX, P::MoneyPlayerPrefDefaultValue},
      {P::KeyCountKey, 0, INT_MAX, 0},
      {P::PurchasedCarCountKey, 0, INT_MAX, 0},
      {P::CurrentCarProgressKey, 0, INT_MAX, 0},
      {P::CurrentComboProgressKey, 0, INT_MAX, 0},
      {P::LeaderboardScoreKey, 0, INT_MAX, 0},
      {P::LeaderboardRankKey, 1, INT_MAX, P::LeaderboardRankDefaultValue},
      {P::LeftCarCountInThisVersionKey, 0, INT_MAX, 0},
      {P::LeftCarProgressVersionKey, 0, INT_MAX, 0},
      {P::LeftCarCountOfLastLevelKey, 0, INT_MAX, 0},
      {P::ThemeProgressLevelKey, 0, INT_MAX, 0},
  };
  return kRules;
}

}  // namespace vantaro
