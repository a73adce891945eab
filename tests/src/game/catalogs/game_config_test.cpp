/*
 * Checks how the game's configuration answers for a level, a purchase count or a data version,
 * above all outside the range its lists cover. Level lists answer from their own entry while the
 * level is within them and by a random usable entry past the end; prices and progress steps stay
 * at the last entry instead. Where nothing usable is left, the lookup throws rather than drawing
 * on without end. The tests fill the lists by hand on a fresh GameConfig and seed the shared
 * random generator, so the draws repeat.
 */
#include "src/game/catalogs/game_config.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/src/game/data/held_record.h"

namespace vantaro {
namespace {

// A single {0, 0} pair counts as a placeholder: it is handed out for its own level but skipped
// when an entry is drawn for a later one.
const EmptySpaceDistribution kPlaceholder{DistributionVector{{0, 0}}};
const EmptySpaceDistribution kWide{DistributionVector{{3, 0}, {4, 0.5f}}};
const EmptySpaceDistribution kTight{DistributionVector{{1, 0}, {2, 0.5f}}};

class GameConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GlobalRandom().Seed(7);
    // Just these two records are filled in. The level data stays unnamed, which the test of
    // unnamed records depends on.
    config._vantaroShopData = testing::Held<VantaroShopData>();
    config._leftCarProgressAbDataSet = testing::Held<LeftCarProgressABDataSet>();
  }

  // The runtime must stay declared before config, because members are initialised in this order
  // and config is created from the runtime.
  engine::Runtime runtime;
  GameConfig& config = *runtime.CreateEntity("GameConfig")->AddComponent<GameConfig>();
};

// The three distribution lists follow one rule; each is checked on its own list.
struct DistributionList {
  const char* name;
  // Pointers to members pair a list with the getter that reads it, so one test body can run over
  // all three pairs.
  std::vector<EmptySpaceDistribution> GameConfig::*list;
  DistributionVector (GameConfig::*get)(int) const;
};
const DistributionList kDistributionLists[] = {
    {"_emptySpaceDistributions", &GameConfig::_emptySpaceDistributions,
     &GameConfig::GetEmptySpaceDistributionVector},
    {"_emptySpaceDistributionsType2", &GameConfig::_emptySpaceDistributionsType2,
     &GameConfig::GetEmptySpaceDistribution2Vector},
    {"_emptySpaceDistributionsType3", &GameConfig::_emptySpaceDistributionsType3,
     &GameConfig::GetEmptySpaceDistribution3Vector},
};

TEST_F(GameConfigTest, ALevelWithinTheListGetsItsEntryEvenAPlaceholder) {
  for (const DistributionList& l : kDistributionLists) {
    config.*l.list = {kPlaceholder, kWide};
    // Levels count from 1, so level 1 reads the first entry.
    EXPECT_EQ((config.*l.get)(1), kPlaceholder.EmptySpaces) << l.name;
    EXPECT_EQ((config.*l.get)(2), kWide.EmptySpaces) << l.name;
  }
}

TEST_F(GameConfigTest, ALevelPastTheListGetsAUsableEntryDrawnAtRandom) {
  for (const DistributionList& l : kDistributionLists) {
    config.*l.list = {kPlaceholder, kWide, kPlaceholder, kTight};
    int wide = 0;
    for (int i = 0; i < 200; ++i) {
      // The list has four entries, so level 5 is the first past its end.
      const DistributionVector picked = (config.*l.get)(5 + i);
      ASSERT_TRUE(picked == kWide.EmptySpaces || picked == kTight.EmptySpaces) << l.name;
      wide += picked == kWide.EmptySpaces;
    }
    // Two usable entries should share 200 draws about evenly. The margin of 30 is some four
    // standard deviations, wide enough for chance but not for a draw that favours one entry.
    EXPECT_NEAR(wide, 100, 30) << l.name;
  }
}

TEST_F(GameConfigTest, AListWithNothingUsableFailsNamingItInsteadOfDrawingForEver) {
  for (const DistributionList& l : kDistributionLists) {
    // An empty list and one of placeholders alone both leave nothing to draw from.
    for (const auto& list : {std::vector<EmptySpaceDistribution>{},
                             std::vector<EmptySpaceDistribution>{kPlaceholder, kPlaceholder}}) {
      config.*l.list = list;
      try {
        (config.*l.get)(3);
        // Reached only if the call above returned instead of throwing.
        ADD_FAILURE() << l.name;
      } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(l.name), std::string::npos) << error.what();
      }
    }
  }
  config._spawnSequenceTexts = {"", ""};
  EXPECT_THROW(config.GetSpawnSequenceText(3), std::runtime_error);
}

TEST_F(GameConfigTest, LevelNumbersStartAtOne) {
  config._emptySpaceDistributions = {kWide};
  config._spawnSequenceTexts = {"1-0"};
  // A level below 1 is the caller's mistake and has its own exception type, apart from the
  // runtime_error for a list without usable entries.
  EXPECT_THROW(config.GetEmptySpaceDistributionVector(0), std::out_of_range);
  EXPECT_THROW(config.GetSpawnSequenceText(-1), std::out_of_range);
}

TEST_F(GameConfigTest, SpawnTextsWithinTheListAsStoredAndPastItNeverEmpty) {
  config._spawnSequenceTexts = {"", "1-0", ""};
  // Within the list even an empty text is returned as stored. From level 4 on the draw skips the
  // empty ones, which leaves "1-0".
  EXPECT_EQ(config.GetSpawnSequenceText(1), "");
  EXPECT_EQ(config.GetSpawnSequenceText(2), "1-0");
  for (int level = 4; level < 40; ++level) EXPECT_EQ(config.GetSpawnSequenceText(level), "1-0");
}

TEST_F(GameConfigTest, CoinPriceFollowsThePurchasesAndThenStaysAtTheLast) {
  engine::testing::ScratchDirectory dir;
  auto store = engine::PreferenceStore::OpenInDirectory(dir.Path());
  // Purchases are written to a store in a scratch directory, made current for this test alone. The
  // three locals end in reverse order, so the store is no longer current by the time it goes away.
  engine::ScopedCurrentPreferences current(*store);
  config.ShopData().SetPricesForUnlockableCarsWithCash({300, 450, 600, 1000});
  // The purchase count is the index into the prices: 1 gives 450 and 3 gives 1000. A count of 9 is
  // past the four prices and stays at the last.
  const std::pair<int, int> purchasesAndPrice[] = {{0, 300}, {1, 450}, {3, 1000}, {9, 1000}};
  for (const auto& [purchased, price] : purchasesAndPrice) {
    KelPlayerDataManager::SetIntPlayerPref("PurchasedCarCount", purchased);
    EXPECT_EQ(config.CurrentRequiredCoinForShopCarUnlock(), price) << purchased;
  }
  config.ShopData().SetPricesForUnlockableCarsWithCash({});
  EXPECT_THROW(config.CurrentRequiredCoinForShopCarUnlock(), std::logic_error);
}

TEST_F(GameConfigTest, ALockedCarIsDrawnFromTheWholeCoinOrderHoweverLong) {
  std::vector<std::string>& order = config.ShopData()._orderOfCarsUnlockByCurrency;
  for (int i = 0; i < 40; ++i) order.push_back("car_" + std::to_string(i));
  // Two of the locked cars stand near the end of the 40, so a search that covered just the first
  // part of the order would miss them. With three candidates and 100 draws, even draws turn up all
  // of them.
  const std::set<std::string> locked = {"car_3", "car_35", "car_39"};
  auto isUnlocked = [&](const std::string& name) { return !locked.contains(name); };
  std::set<std::string> drawn;
  for (int i = 0; i < 100; ++i) {
    std::string name;
    ASSERT_TRUE(config.TryGetRandomLockedCarName(isUnlocked, name));
    drawn.insert(name);
  }
  EXPECT_EQ(drawn, locked);
}

TEST_F(GameConfigTest, NoLockedCarGivesFalseAndAnEmptyName) {
  config.ShopData()._orderOfCarsUnlockByCurrency = {"a", "b"};
  // Starts with a leftover value to show that a failed search clears the name.
  std::string name = "stale";
  EXPECT_FALSE(config.TryGetRandomLockedCarName([](const std::string&) { return true; }, name));
  EXPECT_EQ(name, "");
}

TEST_F(GameConfigTest, ARecordLeftUnnamedIsNamedWhenAskedFor) {
  try {
    config.LevelData();
    ADD_FAILURE();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "GameConfig._vantaroLevelData names no record");
  }
}

class LeftCarProgressTest : public GameConfigTest {
 protected:
  const std::vector<LeftCarProgressItem> kVersion1 = {{10, 100}, {15, 150}};
  const std::vector<LeftCarProgressItem> kVersion2 = {{20, 250}};
  // Version 2 is present in both setups; the flag decides whether there is a version 1 to fall
  // back to.
  void WithDataSets(bool withVersion1) {
    auto& sets = config._leftCarProgressAbDataSet->_leftCarProgressAbData;
    if (withVersion1) sets.push_back({kVersion1, 1});
    sets.push_back({kVersion2, 2});
  }
  engine::testing::LoggedErrors errors;
};

TEST_F(LeftCarProgressTest, AVersionWithADataSetBecomesTheActiveTable) {
  WithDataSets(true);
  config.ChangeLeftCarProgressData(2);
  EXPECT_EQ(config._leftCarProgressData, kVersion2);
  EXPECT_TRUE(errors.Messages().empty());
}

TEST_F(LeftCarProgressTest, AMissingVersionFallsBackToVersionOne) {
  WithDataSets(true);
  // One version below and one above those present: both take version 1, and no error is logged for
  // it.
  for (int version : {0, 7}) {
    config.ChangeLeftCarProgressData(version);
    EXPECT_EQ(config._leftCarProgressData, kVersion1) << version;
  }
  EXPECT_TRUE(config.HasLeftCarProgressData());
  EXPECT_TRUE(errors.Messages().empty());
}

TEST_F(LeftCarProgressTest, WithoutVersionOneTheProgressIsHiddenWithAnError) {
  WithDataSets(false);
  // Neither 7 nor 1 exists. Version 2 is not taken in their place; the table is left empty and one
  // error names the missing version 1.
  config.ChangeLeftCarProgressData(7);
  EXPECT_FALSE(config.HasLeftCarProgressData());
  ASSERT_EQ(errors.Messages().size(), 1u);
  EXPECT_NE(errors.Messages()[0].find("version 1"), std::string::npos);
  EXPECT_THROW(config.GetLeftCarProgressDataAt(0), std::out_of_range);
}

TEST_F(LeftCarProgressTest, StepsPastTheEndRepeatTheLastAndAnEmptyTableLoadsVersionOne) {
  WithDataSets(true);
  // Nothing has chosen a version yet, so the first lookup has to load version 1 itself.
  ASSERT_TRUE(config._leftCarProgressData.empty());
  EXPECT_EQ(config.GetLeftCarProgressDataAt(0), kVersion1[0]);
  EXPECT_EQ(config.GetLeftCarProgressDataAt(1), kVersion1[1]);
  // Version 1 has two steps, so step 5 gives the second one, {15, 150}. A negative step is refused
  // rather than moved up to the first.
  EXPECT_EQ(config.GetLeftCarProgressDataAt(5), kVersion1[1]);
  EXPECT_THROW(config.GetLeftCarProgressDataAt(-1), std::out_of_range);
}

}  // namespace
}  // namespace vantaro
