/*
 * Checks the content records behind cars, shop, chests and themes: lookups by name, the order of
 * cars for sale, weighted prize draws, and the lists that tie level layouts to environments. Most
 * tests fill a record's fields by hand and call its methods, without a running scene. Failed
 * lookups and draws are expected to throw, several with exact messages. Tests of random draws seed
 * the shared generator first, so their counts repeat from run to run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "src/game/catalogs/vantaro_car_data.h"
#include "src/game/catalogs/vantaro_chest_data.h"
#include "src/game/catalogs/vantaro_shop_data.h"
#include "src/game/catalogs/vantaro_theme_catalog.h"
#include "src/game/data/vantaro_level_data.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace vantaro {
namespace {

TEST(VantaroCarDataTest, LookupsByExactNameAndTheCounts) {
  VantaroCarData cars;
  cars._carData = {{"RoundyCar_01", "icon_a", "visual_a", false, 0},
                   {"Taxi_01", "icon_b", "visual_b", true, 4},
                   {"Van_01", "icon_c", "visual_c", false, 0}};
  // The counts are stored, not computed on request, so they must be refreshed after the list is
  // filled by hand. One entry has the flag set and two don't, giving 1 and 2.
  cars.RecountCars();
  EXPECT_EQ(cars.UnlockByProgressCarCount(), 1);
  EXPECT_EQ(cars.UnlockByCurrencyCarCount(), 2);
  EXPECT_EQ(cars.GetCarData("Taxi_01").RequiredLevelsToUnlock, 4);
  EXPECT_EQ(cars.GetIconOf("Van_01"), "icon_c");
  EXPECT_EQ(cars.GetTemplate("RoundyCar_01"), "visual_a");
  try {
    // Differs from "Taxi_01" only in the case of one letter. Without a throw, the next line fails
    // the test.
    cars.GetCarData("taxi_01");
    ADD_FAILURE();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "There is no such car with name taxi_01.");
  }
}

TEST(VantaroShopDataTest, MakeThisCarFirstInOrderSwapsWithTheFirst) {
  VantaroShopData shop;
  struct Case {
    const char* car;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"c", {"c", "b", "a", "d"}}, {"a", {"a", "b", "c", "d"}},  // already first: unchanged
  };
  for (const Case& c : cases) {
    // The method reorders the list in place, so each case starts from a fresh one.
    shop._orderOfCarsUnlockByCurrency = {"a", "b", "c", "d"};
    shop.MakeThisCarFirstInOrder(c.car);
    EXPECT_EQ(shop.OrderOfCarsUnlockByCurrency(), c.order) << c.car;
  }
}

TEST(VantaroShopDataTest, ACarNotInTheOrderFailsWithoutTouchingIt) {
  VantaroShopData shop;
  shop._orderOfCarsUnlockByCurrency = {"a", "b"};
  EXPECT_THROW(shop.MakeThisCarFirstInOrder("z"), std::invalid_argument);
  EXPECT_EQ(shop.OrderOfCarsUnlockByCurrency(), (std::vector<std::string>{"a", "b"}));
  shop._orderOfCarsUnlockByCurrency.clear();
  EXPECT_THROW(shop.MakeThisCarFirstInOrder("a"), std::invalid_argument);
}

ChestEntry Coin(float chance, int amount) { return {ChestItemType::Coin, chance, amount}; }
ChestEntry Car(float chance) { return {ChestItemType::Car, chance, 0}; }

TEST(ChestDataTest, TheDrawLandsOnTheFirstEntryWhoseRunningSumReachesIt) {
  const std::vector<ChestEntry> entries = {Coin(1, 10), Coin(1, 20), Coin(2, 30)};
  // The table holds pointers into entries, which therefore has to outlive it and must not be
  // resized.
  const std::vector<const ChestEntry*> table = {&entries[0], &entries[1], &entries[2]};
  // The running sums are 1, 2 and 4. A draw equal to a sum still belongs to that entry, so 1 gives
  // the first prize, while 1.5 passes it and gives the second. Beyond 4 there is no entry and the
  // result is null.
  const std::pair<float, int> drawsAndAmounts[] = {{0, 10}, {1, 10}, {1.5f, 20}, {4, 30}};
  for (const auto& [draw, amount] : drawsAndAmounts) {
    EXPECT_EQ(ChestData::EntryAtDraw(table, draw)->Amount, amount) << draw;
  }
  EXPECT_EQ(ChestData::EntryAtDraw(table, 4.5f), nullptr);
}

TEST(ChestDataTest, WeightsOneOneTwoGiveTheLastAboutHalfTheTime) {
  engine::GlobalRandom().Seed(3);
  ChestData chest;
  chest._possibleRewardsWithoutCar = {Coin(1, 10), Coin(1, 20), Coin(2, 30)};
  int last = 0;
  for (int i = 0; i < 2000; ++i) last += chest.GetRandomEntryFromNoCarDropTable().Amount == 30;
  // The last weight is 2 out of 4, so about 1000 of 2000 draws are expected. The margin of 80 is
  // more than three standard deviations, each about 22.
  EXPECT_NEAR(last, 1000, 80);
}

TEST(ChestDataTest, AnEmptyTableFailsWithItsMessage) {
  const ChestData chest;
  try {
    chest.GetRandomEntryFromCarDropTable();
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 "Something went wrong while selecting random entry from chest data.");
  }
  // Looking for the rarest entry in an empty table fails with a different exception type than
  // drawing from one.
  EXPECT_THROW(chest.GetRarestEntryFromNoCarDropTable(), std::out_of_range);
}

TEST(ChestDataTest, TheRarestIsTheFirstOfTheSmallestWeight) {
  ChestData chest;
  // Coin(1, 20) and Car(1) tie for the smallest weight, and the earlier of the two must win.
  chest._possibleRewardsWithCar = {Coin(5, 10), Coin(1, 20), Car(1)};
  EXPECT_EQ(chest.GetRarestEntryFromCarDropTable(), Coin(1, 20));
}

TEST(ChestDataTest, ADrawPastTheCarTakesOnlyTheOtherPrizesAndFailsWhenThereAreNone) {
  engine::GlobalRandom().Seed(5);
  ChestData chest;
  // The car takes 1000 of the total weight of 1004, so nearly every draw on the full table would
  // land on it. Among the coins the weights are 1 to 3, hence about 300 of 400 draws give 20.
  chest._possibleRewardsWithCar = {Car(1000), Coin(1, 10), Coin(3, 20)};
  int twenty = 0;
  for (int i = 0; i < 400; ++i) {
    const ChestEntry& entry = chest.GetRandomNonCarEntryFromCarDropTable();
    ASSERT_EQ(entry.ItemType, ChestItemType::Coin);
    twenty += entry.Amount == 20;
  }
  EXPECT_NEAR(twenty, 300, 40);
  // With the car as the only entry, nothing is left to draw from once it is excluded.
  chest._possibleRewardsWithCar = {Car(1)};
  EXPECT_THROW(chest.GetRandomNonCarEntryFromCarDropTable(), std::runtime_error);
}

class ThemeCatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each key is an environment and its value a comma-separated list of layouts, so finding a
    // layout means searching inside the values.
    catalog.levelLayoutsDictionary.Set("default", "single_lot_layout,twin_lots_layout");
    catalog.levelLayoutsDictionary.Set("loop", "loop_layout");
    VantaroThemeData theme;
    theme.environmentSet.Set("default", "env_city_default");
    catalog.vantaroThemeDictionary.Set("City", theme);
  }
  VantaroThemeCatalog catalog;
};

TEST_F(ThemeCatalogTest, ALayoutFindsTheEnvironmentThatListsIt) {
  EXPECT_EQ(catalog.GetThemeKeyOfLayout("twin_lots_layout"), "default");
  EXPECT_EQ(catalog.GetThemeKeyOfLayout("loop_layout"), "loop");
  try {
    catalog.GetThemeKeyOfLayout("bonus_layout");
    ADD_FAILURE();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(),
                 "There is no theme key given for bonus_layout in levelLayoutsDictionary");
  }
}

TEST_F(ThemeCatalogTest, TheSheetAddsEachUniqueLayoutOnceUnderItsEnvironment) {
  // The rows mix both kinds of line ending. "Default" is stored as default, "2x3" as loop_2x3 and
  // "Unique Bridge" as unique_Bridge. Level 4 appears twice but is appended once, and unique_41
  // counts as a name of its own beside unique_4.
  catalog.ReadCSVAndFillEnvironments(
      "id,x,name,environment\r\n"
      "1,x,Unique Level 4,Default\r\n"
      "2,x,Unique Level 5,2x3\n"
      "3,x,Unique Level 6,Unique Bridge\n"
      "4,x,Unique Level 4,Default\n"
      "5,x,Unique Level 41,Default\n");
  EXPECT_EQ(catalog.levelLayoutsDictionary["default"],
            "single_lot_layout,twin_lots_layout,unique_4,unique_41");
  EXPECT_EQ(catalog.levelLayoutsDictionary["loop_2x3"], "unique_5");
  EXPECT_EQ(catalog.levelLayoutsDictionary["unique_Bridge"], "unique_6");
}

TEST_F(ThemeCatalogTest, NewKeysReachEveryThemeAndTheLayoutLists) {
  // The string is split at the comma. Each new key gets the placeholder template in the theme, and
  // a layout list that starts with the key's own name.
  catalog.CommaSeparatedKeysToAdd = "bonus,police";
  catalog._environmentTemplate = "env_placeholder";
  catalog.AddThemeKeysToAllDicts();
  EXPECT_EQ(catalog.vantaroThemeDictionary["City"].environmentSet["police"], "env_placeholder");
  EXPECT_EQ(catalog.levelLayoutsDictionary["bonus"], "bonus");
}

TEST_F(ThemeCatalogTest, TheConsistencyCheckReportsMissingTemplatesAndUnlistedLayouts) {
  catalog.vantaroThemeDictionary.Find("City")->environmentSet.Set("loop", "");
  VantaroLevelData levels;
  levels._levelTemplates.Set("loop_layout", "loop_road");
  // No environment lists bonus_layout, which gives the second message. The stray template passed
  // below belongs to no layout and gives the third, while loop_layout is listed and passes.
  levels._levelTemplates.Set("bonus_layout", "bonus_lot");
  engine::testing::LoggedErrors errors;
  const std::vector<std::string> expected = {
      "Theme City has no environment template for loop",
      "There is no layout given for level = 'bonus_layout",
      "Unknown layout type for level = 'stray_template'",
  };
  EXPECT_EQ(catalog.DoConsistencyCheck(levels, {"loop_road", "bonus_lot", "stray_template"}),
            expected);
  // The problems are both returned and logged, in the same order.
  EXPECT_EQ(errors.Messages(), expected);
}

}  // namespace
}  // namespace vantaro
