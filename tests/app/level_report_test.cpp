// The run report's lines: what each holds, that they read back, and that each is on disk as
// soon as its level is written.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

#include "app/level_report.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace vantaro::app {
namespace {

// `success` decides three other fields: a lost level gets a reason, no ad coins and no unlocked
// car, a won one the opposite. `coinsTotal` is the balance after the level, passed in because it
// does not follow from the other values.
autoplay::LevelOutcome Level(int number, bool success, int coinsTotal) {
  autoplay::LevelOutcome level;
  level.levelNumber = number;
  level.levelName = "newuniquelevel_" + std::to_string(number);
  level.layout = "single_lot_layout";
  level.templateName = "default_one_lot";
  level.levelType = "Default";
  level.success = success;
  level.reason = success ? "" : "traffic_car";
  level.merges = 5;
  level.score = 150;
  level.coinsEarned = 20;
  level.coinsTotal = coinsTotal;
  level.rank = 35000 - number;
  level.adsShown = 1;
  level.coinsFromAds = success ? 10 : 0;
  level.roadCoins = 2;
  level.roadKeys = 1;
  if (success) level.carsUnlocked = {"Taxi_01"};
  level.lotCar = "RoundyCar_01";
  level.missionsClaimed = 2;
  // Has more than three decimals on purpose, so that the rounding in the written line can be seen.
  level.gameSeconds = 31.23456;
  return level;
}

TEST(LevelReportTest, ALevelLineHoldsEveryFieldInOrderAndReadsBack) {
  const std::string line = LevelReportLine(Level(3, false, 60));
  // The whole text is compared, so the order of the keys and the form of the numbers are fixed
  // here; a new field has to be added to this string. `road_combo_items` is not set by the helper
  // and shows its default of 0.
  EXPECT_EQ(
      line,
      R"({"level_number":3,"level_name":"newuniquelevel_3","layout":"single_lot_layout",)"
      R"("template":"default_one_lot","level_type":"Default","success":false,)"
      R"("reason":"traffic_car","merges":5,"score":150,"coins_earned":20,"coins_total":60,)"
      R"("rank":34997,"ads_shown":1,"coins_from_ads":0,"road_coins":2,"road_keys":1,"road_combo_items":0,)"
      R"("cars_unlocked":[],"lot_car":"RoundyCar_01","missions_claimed":2,"game_seconds":31.235})");
  const std::optional<autoplay::LevelOutcome> back = ParseLevelReportLine(line);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->levelName, "newuniquelevel_3");
  EXPECT_EQ(back->reason, "traffic_car");
  EXPECT_FALSE(back->success);
  EXPECT_EQ(back->coinsTotal, 60);
  EXPECT_EQ(back->rank, 34997);
  EXPECT_EQ(back->adsShown, 1);
  EXPECT_EQ(back->roadCoins, 2);
  EXPECT_EQ(back->roadKeys, 1);
  EXPECT_EQ(back->missionsClaimed, 2);
  // The line holds 31.23456 rounded to 31.235, so reading back gives the rounded time and not the
  // one first written.
  EXPECT_DOUBLE_EQ(back->gameSeconds, 31.235);
  EXPECT_EQ(back->lotCar, "RoundyCar_01");
  // The lost level leaves `cars_unlocked` empty, so a won one is needed to see a filled list read
  // back.
  const std::optional<autoplay::LevelOutcome> won =
      ParseLevelReportLine(LevelReportLine(Level(4, true, 80)));
  ASSERT_TRUE(won);
  EXPECT_EQ(won->carsUnlocked, (std::vector<std::string>{"Taxi_01"}));
}

TEST(LevelReportTest, SummaryAndForeignLinesAreNotLevels) {
  // A report ends with a summary, which is valid JSON, so a reader going line by line relies on it
  // being turned down as a level.
  EXPECT_FALSE(ParseLevelReportLine(SummaryLine({})));
  EXPECT_FALSE(ParseLevelReportLine("not json"));
  // The key is right but its value has the wrong type; that must give an empty result and not an
  // exception.
  EXPECT_FALSE(ParseLevelReportLine(R"({"level_number":"three"})"));
}

TEST(LevelReportTest, EachLineIsOnDiskWhenWrittenAndTheSummaryAddsThemUp) {
  engine::testing::ScratchDirectory scratch;
  const std::string path = (scratch.Path() / "report.jsonl").string();
  std::string error;
  std::unique_ptr<LevelReportFile> report = LevelReportFile::Open(path, error);
  ASSERT_TRUE(report) << error;
  report->Write(Level(1, true, 20));
  // Read while the writer is still open: a run killed now keeps this line.
  EXPECT_EQ(engine::testing::ReadBytes(path), LevelReportLine(Level(1, true, 20)) + "\n");
  report->Write(Level(2, false, 40));
  report->WriteSummary();

  std::ifstream in(path);
  std::string line;
  // Two level lines come first, so the third read leaves the summary in `line`.
  for (int i = 0; i < 3; ++i) std::getline(in, line);
  const nlohmann::json summary = nlohmann::json::parse(line);
  EXPECT_EQ(summary["summary"], true);
  EXPECT_EQ(summary["levels"], 2);
  EXPECT_EQ(summary["wins"], 1);
  EXPECT_EQ(summary["losses"], 1);
  EXPECT_EQ(summary["merges"], 10);
  // Earnings are added up, 20 + 20, but the total is the balance after the last level: 40, not 20
  // + 40. The rank below follows the same rule.
  EXPECT_EQ(summary["coins_earned"], 40);
  EXPECT_EQ(summary["coins_total"], 40);
  EXPECT_EQ(summary["rank"], 35000 - 2) << "the rank after the last level";
  EXPECT_EQ(summary["ads_shown"], 2);
  EXPECT_EQ(summary["missions_claimed"], 4);
  // The won level brought 10 coins from ads and the lost one none.
  EXPECT_EQ(summary["coins_from_ads"], 10);
  // The exact times are added and the sum is rounded afterwards: 2 × 31.23456 = 62.46912 gives
  // 62.469. Adding the rounded times of the lines would give 62.470.
  EXPECT_DOUBLE_EQ(summary["game_seconds"].get<double>(), 62.469);
}

TEST(LevelReportTest, AFileThatCannotBeWrittenIsRefusedWithItsName) {
  std::string error;
  // The parent folder does not exist, and opening a report must fail instead of creating it.
  EXPECT_FALSE(LevelReportFile::Open("/nonexistent-folder/report.jsonl", error));
  EXPECT_NE(error.find("/nonexistent-folder/report.jsonl"), std::string::npos) << error;
}

}  // namespace
}  // namespace vantaro::app
