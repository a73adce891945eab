#pragma once
// The shop's unlock orders and coin prices (the record "VantaroShopData").
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/field_list.h"

namespace vantaro {

struct VantaroShopData {
  std::vector<std::string> _orderOfCarsUnlockByProgress;  // progress cars, in offer order
  std::vector<std::string> _orderOfCarsUnlockByCurrency;  // coin cars, in display order
  int _baseCoinAmountToUnlockRandomCar = 0;               // carried, not read
  int _coinRewardOfRewardedAd = 0;                        // coins for a rewarded ad in the shop
  float _randomCarUnlockCostMultiplier = 0;               // carried, not read
  std::vector<int> _pricesForUnlockableCarsWithCash;      // price of the n-th car bought

  const std::vector<std::string>& OrderOfCarsUnlockByProgress() const {
    return _orderOfCarsUnlockByProgress;
  }
  const std::vector<std::string>& OrderOfCarsUnlockByCurrency() const {
    return _orderOfCarsUnlockByCurrency;
  }
  int CoinRewardOfRewardedAd() const { return _coinRewardOfRewardedAd; }
  const std::vector<int>& PricesForUnlockableCarsWithCash() const {
    return _pricesForUnlockableCarsWithCash;
  }
  void SetPricesForUnlockableCarsWithCash(std::vector<int> prices) {
    _pricesForUnlockableCarsWithCash = std::move(prices);
  }

  // Swaps the car with the first one of the coin order. A car that is not in the order throws
  // std::invalid_argument and leaves the order as it was.
  void MakeThisCarFirstInOrder(std::string_view carName);

  static void Describe(engine::FieldList<VantaroShopData>& fields) {
    using S = VantaroShopData;
    fields.Add("_orderOfCarsUnlockByProgress", &S::_orderOfCarsUnlockByProgress)
        .Add("_orderOfCarsUnlockByCurrency", &S::_orderOfCarsUnlockByCurrency)
        .Add("_baseCoinAmountToUnlockRandomCar", &S::_baseCoinAmountToUnlockRandomCar)
        .Add("_coinRewardOfRewardedAd", &S::_coinRewardOfRewardedAd)
        .Add("_randomCarUnlockCostMultiplier", &S::_randomCarUnlockCostMultiplier)
        .Add("_pricesForUnlockableCarsWithCash", &S::_pricesForUnlockableCarsWithCash);
  }
};

}  // namespace vantaro
