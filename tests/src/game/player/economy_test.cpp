/*
 * Checks that coins, keys and cars change hands by one set of rules. Each Economy wraps a player
 * record and passes changes on to it, and the tests read the outcome back from the record, the
 * stored preferences, the change event and the log. A restart is imitated by building a second
 * record over the same preferences.
 */
#include "src/game/player/economy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "src/game/player/vantaro_player_data.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro {
namespace {

using Prefs = KelPlayerDataManager;

// The test framework builds this fixture anew for each test, so balances and logged lines do not
// carry over. Within a test the preferences outlive the records, which lets a second NewRun read
// what the first one stored.
class EconomyTest : public ::testing::Test {
 protected:
  std::unique_ptr<VantaroPlayerData> NewRun() {
    return std::make_unique<VantaroPlayerData>(std::vector<std::string>{"missouri_theme"},
                                               [] { return std::vector<std::string>{}; });
  }

  testing::ScratchPreferences prefs;
  testing::LogCapture log;
};

TEST_F(EconomyTest, CoinsAreStoredAtOnceAnnouncedAndNeverSpentBeyondTheBalance) {
  auto player = NewRun();
  Economy economy(*player);
  std::vector<int> announced;
  player->MoneyAmountChanged.Subscribe([&](int amount) { announced.push_back(amount); });

  economy.Credit(Currency::Coins, 30, EconomyReason::RoadCoin);
  EXPECT_EQ(Prefs::GetIntPlayerPref("moneyAmount", 0), 30);
  // 31 is one more than the 30 held. A spend of -1 is refused as well, since taking away a
  // negative amount would add coins. Neither call shows up among the announced amounts.
  EXPECT_FALSE(economy.TrySpend(Currency::Coins, 31, EconomyReason::LevelEnd));
  EXPECT_FALSE(economy.TrySpend(Currency::Coins, -1, EconomyReason::LevelEnd));
  EXPECT_TRUE(economy.TrySpend(Currency::Coins, 20, EconomyReason::LevelEnd));
  economy.Credit(Currency::Coins, -5, EconomyReason::LevelEnd);  // a debit in disguise
  // The balance is still 10 here, so the sum would pass INT_MAX; it stops there instead of
  // wrapping to a negative balance.
  economy.Credit(Currency::Coins, INT_MAX, EconomyReason::LeftCarProgress);

  EXPECT_EQ(announced, (std::vector<int>{30, 10, INT_MAX}));
  EXPECT_EQ(economy.Balance(Currency::Coins), INT_MAX) << "sums saturate";
  EXPECT_EQ(NewRun()->MoneyAmount(), INT_MAX) << "kept for the next run";
  // Three calls are refused above but a single error is logged, so at least two refusals pass
  // without one.
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(EconomyTest, KeysAreStoredAtOnceAndNeverSpentBeyondTheBalance) {
  auto player = NewRun();
  Economy economy(*player);
  economy.Credit(Currency::Keys, 3, EconomyReason::RoadCoin);
  EXPECT_EQ(Prefs::GetIntPlayerPref("KeyCount", 0), 3);
  EXPECT_FALSE(economy.TrySpend(Currency::Keys, 5, EconomyReason::LevelEnd));
  EXPECT_EQ(player->GetKeyCount(), 3);
  // Spending exactly what is held is allowed and leaves zero.
  EXPECT_TRUE(economy.TrySpend(Currency::Keys, 3, EconomyReason::LevelEnd));
  EXPECT_EQ(player->GetKeyCount(), 0);
  economy.Credit(Currency::Keys, INT_MAX, EconomyReason::RoadCoin);
  economy.Credit(Currency::Keys, 1, EconomyReason::RoadCoin);
  EXPECT_EQ(player->GetKeyCount(), INT_MAX);
}

TEST_F(EconomyTest, ACarIsGivenOnceAndStoredAtOnce) {
  auto player = NewRun();
  Economy economy(*player);
  EXPECT_TRUE(economy.UnlockCar("X", EconomyReason::CarProgress));
  // The second attempt returns false and the stored list stays "X", so a caller can tell a new car
  // from one already owned.
  EXPECT_FALSE(economy.UnlockCar("X", EconomyReason::CarProgress));
  EXPECT_EQ(Prefs::GetStringPlayerPref("UnlockedCars"), "X");
  EXPECT_TRUE(player->IsCarUnlocked("X"));
}

// One line each, naming the amount, what changed hands, the reason and the balance after it.
TEST_F(EconomyTest, EveryTransactionIsLoggedWithItsReason) {
  auto player = NewRun();
  Economy economy(*player);
  economy.Credit(Currency::Coins, 23, EconomyReason::RoadCoin);
  economy.TrySpend(Currency::Coins, 3, EconomyReason::LevelEnd);
  // A refused spend gets its line too, with the amount held in place of a new balance: no keys
  // were credited, so it reads 0.
  economy.TrySpend(Currency::Keys, 1, EconomyReason::LeftCarProgress);
  economy.UnlockCar("X", EconomyReason::CarProgress);
  EXPECT_EQ(log.Count("Economy: +23 coins for road coin, 23 now"), 1);
  EXPECT_EQ(log.Count("Economy: -3 coins for level end, 20 now"), 1);
  EXPECT_EQ(log.Count("Economy: 1 keys for left-car progress not spent, 0 held"), 1);
  EXPECT_EQ(log.Count("Economy: car X given for car progress"), 1);
}

// Every reason has its own name in the log.
TEST(EconomyReasonsTest, EveryRowHasADistinctName) {
  std::vector<std::string_view> names;
  for (const EconomyReasonRow& row : kEconomyReasons) {
    // The lookup has to land on the row it started from, which also catches a reason listed twice
    // under different names.
    EXPECT_EQ(ReasonName(row.reason), row.name);
    // Only the names of earlier rows are in the list yet, so a row is not compared with itself.
    EXPECT_EQ(std::count(names.begin(), names.end(), row.name), 0) << row.name;
    names.push_back(row.name);
  }
}

}  // namespace
}  // namespace vantaro
