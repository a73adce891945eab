// The car collection through the real game, headless: the built-in player earns progress cars
// and the next level's lots use the car it took; a full set of keys opens the chests after the
// next level and the coins they pay are stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenarios/played_run.h"

namespace vantaro {
namespace {

using CollectionScenarioTest = testing::PlayedRunTest;

constexpr const char* kProgressCars[] = {"SportsCar_01", "Taxi_01", "Jeep_01", "Limo_01"};

bool IsProgressCar(const std::string& car) {
  return std::ranges::find(kProgressCars, car) != std::end(kProgressCars);
}

TEST_F(CollectionScenarioTest, AProgressCarTakenForAnAdIsOwnedAndDrivesOutOfTheNextLevelsLots) {
  const testing::GameProcessOutcome run = Autoplay("cars", 15, {"--autoplay-rewarded"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(testing::ErrorLines(run.err).empty()) << run.err;
  const std::vector<autoplay::LevelOutcome> levels = testing::Levels(Report("cars"));
  ASSERT_EQ(levels.size(), 15u);
  const auto won = std::ranges::find_if(levels, [](const autoplay::LevelOutcome& level) {
    return std::ranges::any_of(level.carsUnlocked, IsProgressCar);
  });
  ASSERT_NE(won, levels.end()) << "no progress car in 15 levels";
  ASSERT_NE(won + 1, levels.end());
  const std::string car = won->carsUnlocked.back();
  EXPECT_EQ((won + 1)->lotCar, car) << "the next level's lots use the car taken";
  EXPECT_NE(won->lotCar, car);

  const testing::GameProcessOutcome stored =
      Run({"prefs", "get", "UnlockedCars", "--kind", "string", "--data-dir", Dir("cars").string()});
  ASSERT_EQ(stored.exitCode, 0) << stored.err;
  EXPECT_NE(stored.out.find(car), std::string::npos) << stored.out;
  EXPECT_NE(run.err.find("Economy: car " + car + " given for car progress"), std::string::npos);
}

TEST_F(CollectionScenarioTest,
       AFullSetOfKeysOpensTheChestsAfterTheNextLevelAndTheirCoinsAreStored) {
  ASSERT_EQ(
      Run({"prefs", "set", "KeyCount", "3", "--kind", "int", "--data-dir", Dir("keys").string()})
          .exitCode,
      0);
  const testing::GameProcessOutcome run = Autoplay("keys", 1, {"--no-ads"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<autoplay::LevelOutcome> levels = testing::Levels(Report("keys"));
  ASSERT_EQ(levels.size(), 1u);
  // Three chests, one line each; the end screen's coins come after them.
  std::size_t chestCoins = 0;
  for (std::size_t at = run.err.find("for chest coins"); at != std::string::npos;
       at = run.err.find("for chest coins", at + 1)) {
    ++chestCoins;
  }
  EXPECT_EQ(chestCoins, 3u) << run.err;
  EXPECT_LT(run.err.find("for chest coins"), run.err.find("for level end")) << run.err;
  EXPECT_EQ(Stored("KeyCount", "keys"), 0);
  EXPECT_EQ(Stored("moneyAmount", "keys"), levels[0].coinsTotal);
  EXPECT_GT(levels[0].coinsEarned, 25) << "more than a level pays on its own";
}

}  // namespace
}  // namespace vantaro
