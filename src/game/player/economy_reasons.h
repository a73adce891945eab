#pragma once
// Why coins, keys or cars change hands: one row each. A new source or sink (pickups, ads, the
// chest, the shop, missions) adds its row here and goes through the Economy.
#include <string_view>

namespace vantaro {

enum class Currency { Coins, Keys };

enum class EconomyReason {
  RoadCoin,              // a coin picked up on the road, paid as it is picked up
  RoadKey,               // a key picked up on the road, below the most a chest takes
  LevelEnd,              // the coins a won level earned, paid as the end screen closes
  LeftCarProgress,       // the reward of a filled left-car progress bar
  CarProgress,           // the car in progress, once its progress is complete
  InitialCar,            // the car every player starts with (remote "initial car")
  FreeCoinsAd,           // the main menu's free coins, for a watched rewarded ad
  MultiplyAd,            // a won level's coins times the arrow's factor, for a watched rewarded ad
  ChestOpened,           // the key that opens a chest
  ChestCoins,            // the coins a chest holds
  ChestCar,              // the locked coin car a chest holds
  ChestKeysAd,           // the chest panel's 3 more keys, for a watched rewarded ad
  ShopPurchase,          // a random locked coin car bought in the shop, and its price
  ShopCoinsAd,           // the shop's coins, for a watched rewarded ad
  MissionPrize,          // a finished mission's prize, paid as it is claimed
  RewardedMission,       // the rewarded mission's prize, for a watched rewarded ad
  CompletedMissionsBar,  // the prize of ten claimed missions
  DebugOptions,          // a developer set or added coins or keys through the debug options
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
    {EconomyReason::ChestOpened, "chest opened"},
    {EconomyReason::ChestCoins, "chest coins"},
    {EconomyReason::ChestCar, "chest car"},
    {EconomyReason::ChestKeysAd, "Rewarded button of chest panel clicked."},
    {EconomyReason::ShopPurchase, "shop purchase"},
    {EconomyReason::ShopCoinsAd, "Shop coin rewarded button"},
    {EconomyReason::MissionPrize, "mission prize"},
    {EconomyReason::RewardedMission, "rewarded_mission"},
    {EconomyReason::CompletedMissionsBar, "completed missions bar"},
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
