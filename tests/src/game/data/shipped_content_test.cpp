// The content the game ships with: it loads, and every name the game can ask for resolves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/progression/vantaro_unlockables_controller.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/remote_keys.h"
#include "src/packages/remoteconfig/remote_value_text.h"

namespace vantaro {
namespace {

// The content is read straight from the source tree, whose path the build passes in as a macro.
const std::filesystem::path kAssets = std::filesystem::path(VANTARO_SOURCE_DIR) / "assets";

// What the game plays with when no remote value arrives.
const std::string& RemoteDefault(std::string_view key) {
  // The lookup result is used at once, so the key must be one that has a default.
  return RemoteDataAccessController::DefaultRemoteValuesDictionary().find(key)->second;
}
std::vector<std::string> DefaultLevelOrder() {
  return RemoteValueText::Split(RemoteDefault(RemoteKeys::kLevelOrder), ',');
}
std::vector<int> DefaultIntList(std::string_view key) {
  // The parsed list is dereferenced directly, so the default text under this key must parse as
  // integers throughout.
  return *RemoteValueText::ParseList<int>(RemoteDefault(key), &RemoteValueText::ParseInt);
}

// The level templates the level tool is to build, one per layout.
const std::set<std::string> kLevelTemplates = {
    "default_one_lot", "two_lots",     "unique_one_lot",    "loop_road",
    "bonus_lot",       "police_chase", "fire_truck_rescue", "ambulance_rush",
};

// Keeps the first appearance of each name and drops later ones: a, b, a, c becomes a, b, c. The
// default order plays some levels more than once, and the tests want them at their first play.
std::vector<std::string> DistinctInOrder(const std::vector<std::string>& names) {
  std::vector<std::string> distinct;
  for (const std::string& name : names) {
    if (std::find(distinct.begin(), distinct.end(), name) == distinct.end())
      distinct.push_back(name);
  }
  return distinct;
}

// Compares the entries as listed with the number of keys the dictionary counts. Keys a, b, a would
// give three entries in keyData against a count of two. Keys and values are parallel lists, so
// their lengths must agree as well.
template <class Dictionary>
void ExpectNoRepeatedKey(const Dictionary& dictionary, const char* what) {
  EXPECT_EQ(static_cast<int>(dictionary.keyData.size()), dictionary.Count()) << what;
  EXPECT_EQ(dictionary.keyData.size(), dictionary.valueData.size()) << what;
}

// Loads the two controllers from their shipped templates, afresh for each test (the start-up
// rewrites some of what they hold).
class ShippedContentTest : public ::testing::Test {
 protected:
  // The asset root has to be set before the templates are instantiated, since their names are
  // looked up under it. A failed ASSERT here skips the test body, but TearDown still runs and puts
  // the old root back.
  void SetUp() override {
    engine::AssetDatabase::SetRoot(kAssets);
    ASSERT_NE(engine::InstantiateTemplate("Templates/GameConfig"), nullptr);
    ASSERT_NE(engine::InstantiateTemplate("Templates/VantaroUnlockablesController"), nullptr);
    config = GameConfig::Instance();
    unlockables = VantaroUnlockablesController::Instance();
    ASSERT_TRUE(config && unlockables);
    unlockables->Initialize();
  }
  void TearDown() override { engine::AssetDatabase::SetRoot(_previousRoot); }

  const VantaroLevelData& levels() const { return config->LevelData(); }

  engine::Runtime runtime;
  GameConfig* config = nullptr;
  VantaroUnlockablesController* unlockables = nullptr;

 private:
  // Filled in when the fixture is constructed, which is before SetUp replaces the root.
  std::filesystem::path _previousRoot = engine::AssetDatabase::Root();
};

TEST_F(ShippedContentTest, EveryNameOfTheDefaultLevelOrderResolvesToALayoutATemplateAndARecord) {
  const auto order = DefaultLevelOrder();
  // The order has 115 entries but 100 different names, so 15 entries are replays. Changing the
  // default order means changing both numbers.
  ASSERT_EQ(order.size(), 115u);
  ASSERT_EQ(DistinctInOrder(order).size(), 100u);
  for (const std::string& name : order) {
    // Follows the steps needed to reach a level: its name gives the layout, the layout gives the
    // template, and layout and name together give the record.
    const std::string& layout = levels().GetLayoutNameOf(name);
    EXPECT_TRUE(kLevelTemplates.contains(levels().GetTemplateNameOf(layout))) << name;
    EXPECT_TRUE(levels().GetLevelData(layout, name).IsInitialized()) << name;
  }
}

TEST_F(ShippedContentTest, TheCatalogUsesTheKnownTemplatesAndCoversEveryChallengeKind) {
  std::set<std::string> used;
  for (const auto& [layout, templateName] : levels()._levelTemplates) used.insert(templateName);
  // Comparing whole sets catches both directions: a layout that uses an unknown template, and a
  // known template that no layout uses.
  EXPECT_EQ(used, kLevelTemplates);
  // Runs over the enum's own list of names, so a newly added kind fails here until it has a record
  // with a positive coin reward.
  for (const auto& kind : engine::NamesOf<ChallengeLevelType>()) {
    EXPECT_GT(levels().GetChallengeLevelData(kind.value).coinRewardAmount, 0) << kind.name;
  }
}

TEST_F(ShippedContentTest, EveryLevelFitsItsLayoutAndKeepsLotCarsWithinEight) {
  for (const auto& [layout, list] : levels()._levelData) {
    // The length of this list is taken as the layout's number of lots. The other distance lists,
    // and the car counts of each level, are parallel to it, so a layout with two lots needs
    // exactly two numbers in every one of them.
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
      // Car counts and traffic flow speed only have to be above zero, while the two movement
      // speeds must also be no more than 8.
      for (int cars : level.CarCount) EXPECT_GT(cars, 0) << level.LevelName;
      EXPECT_GT(level.MaxMovementSpeed, 0) << level.LevelName;
      EXPECT_LE(level.MaxMovementSpeed, 8) << level.LevelName;
      EXPECT_GT(level.MaxMoveBackSpeed, 0) << level.LevelName;
      EXPECT_LE(level.MaxMoveBackSpeed, 8) << level.LevelName;
      EXPECT_GT(level.TrafficFlowSpeed, 0) << level.LevelName;
    }
  }
}

// Within each layout (layouts differ in lots and roads, so their numbers do not compare), a
// level first played later has no fewer cars and no slower traffic.
TEST_F(ShippedContentTest, LevelsGetHarderOverTheDefaultOrder) {
  std::map<std::string, std::pair<int, float>> previous;  // layout -> cars, flow speed
  // Replays are dropped first; otherwise an early level coming round again would be compared with
  // a harder one played just before it.
  for (const std::string& name : DistinctInOrder(DefaultLevelOrder())) {
    const std::string layout = levels().GetLayoutNameOf(name);
    const LevelData level = levels().GetLevelData(layout, name);
    const int cars = std::accumulate(level.CarCount.begin(), level.CarCount.end(), 0);
    // A layout seen for the first time gets a pair of zeros, so its first level has nothing harder
    // to match. The names are references into the map, so the assignments below store this level
    // as the next one's minimum.
    auto& [previousCars, previousSpeed] = previous[layout];
    EXPECT_GE(cars, previousCars) << name;
    EXPECT_GE(level.TrafficFlowSpeed, previousSpeed) << name;
    previousCars = cars;
    previousSpeed = level.TrafficFlowSpeed;
  }
}

TEST_F(ShippedContentTest, LayoutNamesNeverContainOneAnotherAndEachFindsItsScenery) {
  const std::vector<std::string> layouts = levels()._levelData.Keys();
  for (const std::string& a : layouts) {
    for (const std::string& b : layouts) {
      // Each pair is visited both ways round, so testing whether `a` lies inside `b` is enough. A
      // layout is not compared with itself, since a name always contains itself. A name such as
      // "road" beside "loop_road" would fail.
      if (a == b) continue;
      EXPECT_EQ(b.find(a), std::string::npos) << a << " is part of " << b;
    }
    // Goes from the layout to its theme key and then back through that theme's comma-separated
    // list. A key returned for a layout that its theme does not list would fail here.
    const std::string& environment = unlockables->ThemeSetData().GetThemeKeyOfLayout(a);
    const auto listed = RemoteValueText::Split(
        unlockables->ThemeSetData().levelLayoutsDictionary[environment], ',');
    EXPECT_NE(std::find(listed.begin(), listed.end(), a), listed.end()) << a;
    EXPECT_EQ(unlockables->ForeachEnvironmentOf(environment).size(), 5u) << a;
  }
}

TEST_F(ShippedContentTest, FiveThemesFromMissouriWithTheDefaultChangeLevels) {
  const std::vector<std::string> expectedOrder = {"missouri_theme", "City", "desert_theme",
                                                  "snow_theme", "forest_theme"};
  EXPECT_EQ(unlockables->OrderedThemeList(), expectedOrder);
  // Reads the counts afresh at each call, so the same lambda serves before and after the change
  // levels are applied.
  const auto lengths = [&] {
    std::vector<int> counts;
    for (const std::string& key : unlockables->OrderedThemeList()) {
      counts.push_back(unlockables->ThemeSetData().vantaroThemeDictionary[key].levelCount);
    }
    return counts;
  };
  EXPECT_EQ(lengths(), (std::vector<int>{8, 10, 10, 15, 15}));
  // Applying the default change levels must leave the shipped counts as they were. The two are
  // kept in separate places, so an edit to one has to be matched in the other.
  ASSERT_TRUE(unlockables->ApplyEnvironmentChangeLevels(
      DefaultIntList(RemoteKeys::kEnvironmentChangeLevels)));
  EXPECT_EQ(lengths(), (std::vector<int>{8, 10, 10, 15, 15}));
}

TEST_F(ShippedContentTest, CarsShopAndPrices) {
  EXPECT_GE(config->CarData().Cars().size(), 8u);
  const VantaroShopData& shop = config->ShopData();
  const auto& coinOrder = shop.OrderOfCarsUnlockByCurrency();
  const std::string& initialCar = RemoteDefault(RemoteKeys::kInitialCarName);
  // The car a new player starts with must be one of those sold for coins.
  EXPECT_NE(std::find(coinOrder.begin(), coinOrder.end(), initialCar), coinOrder.end());
  for (const std::string& name : coinOrder) {
    EXPECT_FALSE(config->CarData().GetCarData(name).UnlockByProgress) << name;
  }
  for (const std::string& name : shop.OrderOfCarsUnlockByProgress()) {
    EXPECT_TRUE(config->CarData().GetCarData(name).UnlockByProgress) << name;
  }
  // With the two loops above, which check that each list holds only its own kind of car, the sum
  // shows that no car is left out, provided neither list repeats a name.
  EXPECT_EQ(coinOrder.size() + shop.OrderOfCarsUnlockByProgress().size(),
            config->CarData().Cars().size());
  EXPECT_EQ(config->CarData().UnlockByCurrencyCarCount(), static_cast<int>(coinOrder.size()));
  // The shop's own prices and the remote default must be the same list, in the same order.
  EXPECT_EQ(shop.PricesForUnlockableCarsWithCash(),
            DefaultIntList(RemoteKeys::kCarUnlockCoinAmounts));
}

TEST_F(ShippedContentTest, ChestTablesScoresAndProgress) {
  const ChestData& chest = config->ChestData().ChestData();
  EXPECT_EQ(chest.GetRarestEntryFromCarDropTable().ItemType, ChestItemType::Car);
  EXPECT_EQ(chest.GetRandomNonCarEntryFromCarDropTable().ItemType, ChestItemType::Coin);
  for (const ChestEntry& entry : chest._possibleRewardsWithoutCar) {
    EXPECT_EQ(entry.ItemType, ChestItemType::Coin);
  }
  EXPECT_EQ(config->RoadJoinScoreConfig().ConsecutiveCarJoinScores,
            (std::vector<int>{10, 20, 30, 50}));
  // An exact comparison is fine here, as 2 has an exact float value.
  EXPECT_EQ(config->RoadJoinScoreConfig().MaxSecondsToAcceptJoinAsConsecutiveJoin, 2.0f);
  config->ChangeLeftCarProgressData(1);
  EXPECT_TRUE(config->HasLeftCarProgressData());
  EXPECT_GT(config->MaxCollectableKeyCount(), 0);
  // Past the per-level lists every level still gets traffic.
  EXPECT_FALSE(config->GetEmptySpaceDistributionVector(500).empty());
  // Level 500 lies far beyond the 115 entries of the default order, so these calls exercise what
  // happens once the lists run out.
  EXPECT_FALSE(config->GetEmptySpaceDistribution2Vector(500).empty());
  EXPECT_FALSE(config->GetEmptySpaceDistribution3Vector(500).empty());
  EXPECT_FALSE(config->GetSpawnSequenceText(500).empty());
}

TEST_F(ShippedContentTest, NoKeyedTableRepeatsAKey) {
  ExpectNoRepeatedKey(levels()._levelData, "_levelData");
  ExpectNoRepeatedKey(levels()._levelTemplates, "_levelTemplates");
  ExpectNoRepeatedKey(levels()._challengeLevelTypeDataDictionary, "challenges");
  const VantaroThemeCatalog& themes = unlockables->ThemeSetData();
  ExpectNoRepeatedKey(themes.vantaroThemeDictionary, "themes");
  ExpectNoRepeatedKey(themes.levelLayoutsDictionary, "levelLayoutsDictionary");
  for (const auto& [key, theme] : themes.vantaroThemeDictionary) {
    ExpectNoRepeatedKey(theme.environmentSet, key.c_str());
  }
  std::set<std::string> levelNames;
  for (const auto& [layout, list] : levels()._levelData) {
    for (const LevelData& level : list.Levels) {
      // One set spans all layouts, and insert reports false for a name already in it. Names must
      // be unique across the whole catalog because the level order gives only a name, from which
      // the layout is looked up.
      EXPECT_TRUE(levelNames.insert(level.LevelName).second) << level.LevelName;
    }
  }
}

}  // namespace
}  // namespace vantaro
