// The content the game ships with: it loads, and every name the game can ask for resolves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "src/game/controllers/vantaro_unlockables_controller.h"
#include "src/game/data/game_config.h"
#include "src/game/data/record_json.h"
#include "src/game/data/text_lists.h"

namespace vantaro {
namespace {

const std::filesystem::path kRecords = std::filesystem::path(VANTARO_SOURCE_DIR) / "assets/Records";

// The level order the game plays when no remote order arrives.
constexpr const char* kDefaultLevelOrder =
    "tutorial_uniqueanddefault,newuniquelevel_1,newuniquelevel_2,newuniquelevel_155,"
    "newuniquelevel_18,bonus_level,newuniquelevel_4,newuniquelevel_142,newuniquelevel_7,"
    "newuniquelevel_133,newuniquelevel_8,newuniquelevel_157,newuniquelevel_9,newuniquelevel_139,"
    "newuniquelevel_11,newuniquelevel_158,bonus_level,newuniquelevel_126,newuniquelevel_12,"
    "newuniquelevel_13,newuniquelevel_148,newuniquelevel_14,newuniquelevel_16,newuniquelevel_17,"
    "newuniquelevel_3,newuniquelevel_116,newuniquelevel_19,bonus_level,newuniquelevel_21,"
    "newuniquelevel_117,newuniquelevel_22,newuniquelevel_125,newuniquelevel_23,newuniquelevel_24,"
    "newuniquelevel_26,newuniquelevel_147,newuniquelevel_27,newuniquelevel_141,bonus_level,"
    "newuniquelevel_28,newuniquelevel_30,newuniquelevel_118,newuniquelevel_31,newuniquelevel_109,"
    "newuniquelevel_33,newuniquelevel_34,newuniquelevel_163,newuniquelevel_35,newuniquelevel_37,"
    "bonus_level,newuniquelevel_38,newuniquelevel_156,newuniquelevel_41,newuniquelevel_42,"
    "newuniquelevel_43,newuniquelevel_140,newuniquelevel_44,newuniquelevel_46,newuniquelevel_164,"
    "newuniquelevel_48,bonus_level,newuniquelevel_49,newuniquelevel_123,newuniquelevel_50,"
    "newuniquelevel_150,newuniquelevel_51,newuniquelevel_52,newuniquelevel_110,newuniquelevel_54,"
    "newuniquelevel_56,newuniquelevel_124,bonus_level,newuniquelevel_57,newuniquelevel_58,"
    "newuniquelevel_142,newuniquelevel_59,newuniquelevel_61,newuniquelevel_132,newuniquelevel_63,"
    "newuniquelevel_64,newuniquelevel_65,newuniquelevel_155,bonus_level,newuniquelevel_66,"
    "newuniquelevel_67,newuniquelevel_69,newuniquelevel_70,newuniquelevel_126,newuniquelevel_74,"
    "newuniquelevel_147,newuniquelevel_75,newuniquelevel_76,newuniquelevel_78,bonus_level,"
    "newuniquelevel_117,newuniquelevel_79,newuniquelevel_80,newuniquelevel_81,newuniquelevel_163,"
    "newuniquelevel_84,newuniquelevel_85,newuniquelevel_86,newuniquelevel_87,newuniquelevel_88,"
    "bonus_level,newuniquelevel_91,newuniquelevel_131,newuniquelevel_92,newuniquelevel_93,"
    "newuniquelevel_149,newuniquelevel_95,newuniquelevel_96,newuniquelevel_115,newuniquelevel_97,"
    "newuniquelevel_100";

// The level templates the level tool is to build, one per layout.
const std::set<std::string> kLevelTemplates = {
    "default_one_lot", "two_lots",     "unique_one_lot",    "loop_road",
    "bonus_lot",       "police_chase", "fire_truck_rescue", "ambulance_rush",
};

std::vector<std::string> DistinctInOrder(const std::vector<std::string>& names) {
  std::vector<std::string> distinct;
  for (const std::string& name : names) {
    if (std::find(distinct.begin(), distinct.end(), name) == distinct.end())
      distinct.push_back(name);
  }
  return distinct;
}

template <class Dictionary>
void ExpectNoRepeatedKey(const Dictionary& dictionary, const char* what) {
  EXPECT_EQ(static_cast<int>(dictionary.keyData.size()), dictionary.Count()) << what;
  EXPECT_EQ(dictionary.keyData.size(), dictionary.valueData.size()) << what;
}

class ShippedContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadGameConfig(config, kRecords);
    unlockables.themeSetData = LoadThemeCatalog(kRecords);
    unlockables.Initialize();
  }

  const VantaroLevelData& levels() const { return config.LevelData(); }

  engine::Runtime runtime;
  GameConfig& config = *runtime.CreateEntity("GameConfig")->AddComponent<GameConfig>();
  VantaroUnlockablesController& unlockables =
      *runtime.CreateEntity("Unlockables")->AddComponent<VantaroUnlockablesController>();
};

TEST_F(ShippedContentTest, EveryNameOfTheDefaultLevelOrderResolvesToALayoutATemplateAndARecord) {
  const auto order = TextLists::Split(kDefaultLevelOrder, ',');
  ASSERT_EQ(order.size(), 115u);
  ASSERT_EQ(DistinctInOrder(order).size(), 100u);
  for (const std::string& name : order) {
    const std::string& layout = levels().GetLayoutNameOf(name);
    EXPECT_TRUE(kLevelTemplates.contains(levels().GetTemplateNameOf(layout))) << name;
    EXPECT_TRUE(levels().GetLevelData(layout, name).IsInitialized()) << name;
  }
}

TEST_F(ShippedContentTest, TheCatalogUsesTheKnownTemplatesAndCoversEveryChallengeKind) {
  std::set<std::string> used;
  for (const auto& [layout, templateName] : levels()._levelTemplates) used.insert(templateName);
  EXPECT_EQ(used, kLevelTemplates);
  for (const auto& kind : EnumNames<ChallengeLevelType>::kEntries) {
    EXPECT_GT(levels().GetChallengeLevelData(kind.value).coinRewardAmount, 0) << kind.name;
  }
}

TEST_F(ShippedContentTest, EveryLevelFitsItsLayoutAndKeepsLotCarsWithinEight) {
  for (const auto& [layout, list] : levels()._levelData) {
    const std::size_t lots = list.StopDistanceBackwards.size();
    ASSERT_GT(lots, 0u) << layout;
    for (const auto* distances :
         {&list.StopDistanceBackwardsBicycle, &list.RoadJoinDistanceBackwards,
          &list.StopDistanceBackwardsReverse, &list.StopDistanceBackwardsBicycleReverse,
          &list.RoadJoinDistanceBackwardsReverse}) {
      EXPECT_EQ(distances->size(), lots) << layout;
    }
    for (const LevelData& level : list.Levels) {
      EXPECT_EQ(level.CarCount.size(), lots) << level.LevelName;
      for (int cars : level.CarCount) EXPECT_GT(cars, 0) << level.LevelName;
      EXPECT_GT(level.MaxMovementSpeed, 0) << level.LevelName;
      EXPECT_LE(level.MaxMovementSpeed, 8) << level.LevelName;
      EXPECT_GT(level.MaxMoveBackSpeed, 0) << level.LevelName;
      EXPECT_LE(level.MaxMoveBackSpeed, 8) << level.LevelName;
      EXPECT_GT(level.TrafficFlowSpeed, 0) << level.LevelName;
    }
  }
}

TEST_F(ShippedContentTest, LevelsGetHarderOverTheDefaultOrder) {
  int previousCars = 0;
  float previousSpeed = 0;
  for (const std::string& name : DistinctInOrder(TextLists::Split(kDefaultLevelOrder, ','))) {
    if (name == "bonus_level") continue;
    const LevelData level = levels().GetLevelData(levels().GetLayoutNameOf(name), name);
    EXPECT_GE(level.CarCount.front(), previousCars) << name;
    EXPECT_GE(level.TrafficFlowSpeed, previousSpeed) << name;
    previousCars = level.CarCount.front();
    previousSpeed = level.TrafficFlowSpeed;
  }
}

TEST_F(ShippedContentTest, LayoutNamesNeverContainOneAnotherAndEachFindsItsScenery) {
  const std::vector<std::string> layouts = levels()._levelData.Keys();
  for (const std::string& a : layouts) {
    for (const std::string& b : layouts) {
      if (a == b) continue;
      EXPECT_EQ(b.find(a), std::string::npos) << a << " is part of " << b;
    }
    const std::string& environment = unlockables.ThemeSetData().GetThemeKeyOfLayout(a);
    const auto listed =
        TextLists::Split(unlockables.ThemeSetData().levelLayoutsDictionary[environment], ',');
    EXPECT_NE(std::find(listed.begin(), listed.end(), a), listed.end()) << a;
    EXPECT_EQ(unlockables.ForeachEnvironmentOf(environment).size(), 5u) << a;
  }
}

TEST_F(ShippedContentTest, FiveThemesFromMissouriWithTheDefaultChangeLevels) {
  const std::vector<std::string> expectedOrder = {"missouri_theme", "City", "desert_theme",
                                                  "snow_theme", "forest_theme"};
  EXPECT_EQ(unlockables.OrderedThemeList(), expectedOrder);
  const auto lengths = [&] {
    std::vector<int> counts;
    for (const std::string& key : unlockables.OrderedThemeList()) {
      counts.push_back(unlockables.ThemeSetData().vantaroThemeDictionary[key].levelCount);
    }
    return counts;
  };
  EXPECT_EQ(lengths(), (std::vector<int>{8, 10, 10, 15, 15}));
  ASSERT_TRUE(unlockables.ApplyEnvironmentChangeLevels({8, 18, 28, 43, 58}));
  EXPECT_EQ(lengths(), (std::vector<int>{8, 10, 10, 15, 15}));
}

TEST_F(ShippedContentTest, CarsShopAndPrices) {
  EXPECT_GE(config.CarData().Cars().size(), 8u);
  const VantaroShopData& shop = config.ShopData();
  const auto& coinOrder = shop.OrderOfCarsUnlockByCurrency();
  EXPECT_NE(std::find(coinOrder.begin(), coinOrder.end(), "RoundyCar_01"), coinOrder.end());
  for (const std::string& name : coinOrder) {
    EXPECT_FALSE(config.CarData().GetCarData(name).UnlockByProgress) << name;
  }
  for (const std::string& name : shop.OrderOfCarsUnlockByProgress()) {
    EXPECT_TRUE(config.CarData().GetCarData(name).UnlockByProgress) << name;
  }
  EXPECT_EQ(coinOrder.size() + shop.OrderOfCarsUnlockByProgress().size(),
            config.CarData().Cars().size());
  EXPECT_EQ(config.CarData().UnlockByCurrencyCarCount(), static_cast<int>(coinOrder.size()));
  EXPECT_EQ(shop.PricesForUnlockableCarsWithCash(), (std::vector<int>{300, 450, 600, 1000}));
}

TEST_F(ShippedContentTest, ChestTablesScoresAndProgress) {
  const ChestData& chest = config.ChestData().ChestData();
  EXPECT_EQ(chest.GetRarestEntryFromCarDropTable().ItemType, ChestItemType::Car);
  EXPECT_EQ(chest.GetRandomNonCarEntryFromCarDropTable().ItemType, ChestItemType::Coin);
  for (const ChestEntry& entry : chest._possibleRewardsWithoutCar) {
    EXPECT_EQ(entry.ItemType, ChestItemType::Coin);
  }
  EXPECT_EQ(config.RoadJoinScoreConfig().ConsecutiveCarJoinScores,
            (std::vector<int>{10, 20, 30, 50}));
  EXPECT_EQ(config.RoadJoinScoreConfig().MaxSecondsToAcceptJoinAsConsecutiveJoin, 2.0f);
  config.ChangeLeftCarProgressData(1);
  EXPECT_TRUE(config.HasLeftCarProgressData());
  EXPECT_GT(config.MaxCollectableKeyCount(), 0);
  // Past the per-level lists every level still gets traffic.
  EXPECT_FALSE(config.GetEmptySpaceDistributionVector(500).empty());
  EXPECT_FALSE(config.GetEmptySpaceDistribution2Vector(500).empty());
  EXPECT_FALSE(config.GetEmptySpaceDistribution3Vector(500).empty());
  EXPECT_FALSE(config.GetSpawnSequenceText(500).empty());
}

TEST_F(ShippedContentTest, NoKeyedTableRepeatsAKey) {
  ExpectNoRepeatedKey(levels()._levelData, "_levelData");
  ExpectNoRepeatedKey(levels()._levelTemplates, "_levelTemplates");
  ExpectNoRepeatedKey(levels()._challengeLevelTypeDataDictionary, "challenges");
  const VantaroThemeCatalog& themes = unlockables.ThemeSetData();
  ExpectNoRepeatedKey(themes.vantaroThemeDictionary, "themes");
  ExpectNoRepeatedKey(themes.levelLayoutsDictionary, "levelLayoutsDictionary");
  for (const auto& [key, theme] : themes.vantaroThemeDictionary) {
    ExpectNoRepeatedKey(theme.environmentSet, key.c_str());
  }
  std::set<std::string> levelNames;
  for (const auto& [layout, list] : levels()._levelData) {
    for (const LevelData& level : list.Levels) {
      EXPECT_TRUE(levelNames.insert(level.LevelName).second) << level.LevelName;
    }
  }
}

}  // namespace
}  // namespace vantaro
