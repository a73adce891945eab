// What the closed chests hold, over tables that would have kept a draw "until not a car"
// going for ever: only the prizes a chest may hold are drawn among.
#include "src/game/catalogs/chest_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace vantaro {
namespace {

// Shorthand for table entries. A car entry has amount 0 and no name, as the name of the car comes
// from the carToWin argument of the draw.
ChestEntry Coin(float chance, int amount) { return {ChestItemType::Coin, chance, amount}; }
ChestEntry Car(float chance) { return {ChestItemType::Car, chance, 0}; }

TEST(ChestDrawTest, EveryTableFillsTheChestsWithAtMostOneCarAndOnlyItsAllowedPrizes) {
  struct Case {
    const char* what;
    std::vector<ChestEntry> withCar;
    std::vector<ChestEntry> withoutCar;
    std::string carToWin;       // empty: no locked car left, or the one drawn is owned
    // The two tables use different amounts, so a coin prize also tells which table it was drawn
    // from.
    std::set<int> coinAmounts;  // the amounts a coin chest may hold
    // Holds where a car is sure or as good as sure: with weights of 100 against 0.001, nine chests
    // without a car are practically impossible. Once the car is drawn, the other eight have to be
    // coins.
    bool alwaysACar;
    // Expected when the table without cars lists one. That entry is passed over and the draw still
    // succeeds, so this is a warning and not a problem.
    bool warned;
  };
  const Case cases[] = {
      {"coins only, a car to win",
       {Coin(1, 10), Coin(1, 20)},
       {Coin(1, 30)},
       "Taxi_01",
       {10, 20},
       false,
       false},
      {"cars only, a car to win",
       {Car(1), Car(2)},
       {Coin(1, 30), Coin(1, 40)},
       "Taxi_01",
       {30, 40},
       true,
       false},
      {"a car among coins",
       {Car(100), Coin(0.001f, 10)},
       {Coin(1, 30)},
       "Taxi_01",
       {10},
       true,
       false},
      {"no locked car left",
       {Car(100), Coin(1, 10)},
       {Coin(1, 30), Coin(2, 40)},
       "",
       {30, 40},
       false,
       false},
      {"a car where none belongs", {Car(1)}, {Car(50), Coin(1, 30)}, "", {30}, false, true},
  };
  // A fixed seed makes the same draws come up in each run, so a failure can be repeated.
  engine::GlobalRandom().Seed(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChestData data;
    data._possibleRewardsWithCar = c.withCar;
    data._possibleRewardsWithoutCar = c.withoutCar;
    for (int round = 0; round < 50; ++round) {
      const ChestDraw draw = DrawChests(data, 9, c.carToWin);
      // Stops the test here on a problem, since the prizes are then empty and the checks below
      // would say nothing useful.
      ASSERT_TRUE(draw.problem.empty()) << draw.problem;
      ASSERT_EQ(draw.prizes.size(), 9u);
      EXPECT_EQ(!draw.warning.empty(), c.warned);
      const auto cars = std::ranges::count_if(
          draw.prizes, [](const ChestPrize& p) { return p.type == ChestItemType::Car; });
      EXPECT_LE(cars, 1);
      if (c.alwaysACar) EXPECT_EQ(cars, 1);
      if (c.carToWin.empty()) EXPECT_EQ(cars, 0);
      for (const ChestPrize& prize : draw.prizes) {
        if (prize.type == ChestItemType::Car) {
          EXPECT_EQ(prize.carName, c.carToWin);
        } else {
          EXPECT_TRUE(c.coinAmounts.contains(prize.coins)) << prize.coins;
        }
      }
    }
  }
}

// Each case leaves chests that nothing can fill. With cars only, one of the four could hold the
// car but the other three need coins. With no car to win, the coin of 10 in the first table does
// not help, as the second table is the one in use.
TEST(ChestDrawTest, ATableWithNothingAChestMayHoldIsAProblemNotAHang) {
  struct Case {
    const char* what;
    std::vector<ChestEntry> withCar;
    std::vector<ChestEntry> withoutCar;
    std::string carToWin;
  };
  const Case cases[] = {
      {"cars only everywhere", {Car(1)}, {Car(1)}, "Taxi_01"},
      {"empty tables", {}, {}, ""},
      {"no car to win and no coins", {Coin(1, 10)}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChestData data;
    data._possibleRewardsWithCar = c.withCar;
    data._possibleRewardsWithoutCar = c.withoutCar;
    const ChestDraw draw = DrawChests(data, 4, c.carToWin);
    EXPECT_FALSE(draw.problem.empty());
    // A failed draw gives no prizes at all, not a partly filled set.
    EXPECT_TRUE(draw.prizes.empty());
  }
}

// The rarest entry is the one with the lowest chance. In the first table the car and the 300 coins
// tie at 5, and the car stands first; in the second, 400 and 500 tie at 10 and 400 wins. An empty
// table has no best prize and gives null.
TEST(ChestDrawTest, TheBestPrizeIsTheRarestEntryOfTheTableInUse) {
  ChestData data;
  data._possibleRewardsWithCar = {Coin(40, 50), Car(5), Coin(5, 300)};
  data._possibleRewardsWithoutCar = {Coin(45, 50), Coin(10, 400), Coin(10, 500)};
  ASSERT_NE(BestPrizeOf(data, true), nullptr);
  EXPECT_EQ(BestPrizeOf(data, true)->ItemType, ChestItemType::Car);
  ASSERT_NE(BestPrizeOf(data, false), nullptr);
  EXPECT_EQ(BestPrizeOf(data, false)->Amount, 400);  // ties keep the earlier entry
  EXPECT_EQ(BestPrizeOf(ChestData{}, false), nullptr);
}

}  // namespace
}  // namespace vantaro
