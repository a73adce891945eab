#pragma once
// Why coins, keys or cars change hands: one row each. A new source or sink (pickups, ads, the
// chest, the shop, missions) adds its row here and goes through the Economy.
#include <string_view>

namespace vantaro {

enum class Currency { Coins, Keys };

enum class EconomyReason {
  RoadCoin,         // a coin picked up on the road, paid as it is picked up
  RoadKey,          // a key picked up on the road, below the most a chest takes
  LevelEnd,         // the coins a won level earned, paid as the end screen closes
  LeftCarProgress,  // the reward of a filled left-car progress bar
  CarProgress,      // the car in progress, once its progress is complete
  InitialCar,       // the car every player starts with (remote "initial car")
  FreeCoinsAd,      // the main menu's free coins, for a watched rewarded ad
  MultiplyAd,       // a won level's coins times the arrow's factor, for a watched rewarded ad
  DebugOptions,     // a developer set the coins through the debug options
};

struct EconomyReasonRow {
  EconomyReason reason;
  std::string_view name;  // as logged
};

inline constexpr EconomyReasonRow kEconomyReasons[] = {
    {EconomyReason::RoadCoin, "road coin"},
    {EconomyReason::RoadKey, "road key"},
    {EconomyReason::LevelEnd, "level end"},
    {EconomyReason::LeftCarProgress, "left-car progress"},
    {EconomyReason::CarProgress, "car progress"},
    {EconomyReason::InitialCar, "initial car"},
    // Named by the rewarded ad's reason, as analytics has it.
    {EconomyReason::FreeCoinsAd, "main_menu_earn_coin"},
    {EconomyReason::MultiplyAd, "game_over_multiply_earning"},
    {EconomyReason::DebugOptions, "debug options"},
};

constexpr std::string_view ReasonName(EconomyReason reason) {
  for (const EconomyReasonRow& row : kEconomyReasons) {
    if (row.reason == reason) return row.name;
  }
  return "unnamed reason";
}

constexpr std::string_view CurrencyName(Currency currency) {
  return currency == Currency::Coins ? "coins" : "keys";
}

}  // namespace vantaro
