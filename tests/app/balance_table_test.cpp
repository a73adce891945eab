// The balance table: means over the finished runs of each level, unfinished runs counted apart,
// rows in level order, and CSV that quotes what it must.
#include <gtest/gtest.h>

#include <string>

#include "app/balance_table.h"

namespace vantaro::app {
namespace {

autoplay::LevelOutcome Outcome(int level, bool won, int merges, int score, double seconds,
                           std::string name = "level") {
  autoplay::LevelOutcome o;
  o.levelNumber = level;
  o.levelName = std::move(name);
  o.levelType = level == 6 ? "Bonus" : "Default";
  o.success = won;
  o.merges = merges;
  o.score = score;
  o.gameSeconds = seconds;
  return o;
}

TEST(BalanceTableTest, RowsAverageTheFinishedRunsOfEachLevel) {
  BalanceTable table;
  table.Add(Outcome(6, true, 8, 300, 40));
  table.Add(Outcome(2, true, 4, 100, 30));
  table.Add(Outcome(2, false, 2, 40, 20));
  table.AddUnfinished(2);
  const std::vector<BalanceRow> rows = table.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].levelNumber, 2);
  EXPECT_EQ(rows[0].runs, 2);
  EXPECT_EQ(rows[0].unfinished, 1);
  EXPECT_DOUBLE_EQ(rows[0].WinRate(), 0.5);
  EXPECT_DOUBLE_EQ(rows[0].merges, 3);
  EXPECT_DOUBLE_EQ(rows[0].score, 70);
  EXPECT_DOUBLE_EQ(rows[0].gameSeconds, 25);
  EXPECT_EQ(rows[1].kind, "Bonus");
  EXPECT_DOUBLE_EQ(rows[1].WinRate(), 1);

  const std::string text = table.ToText();
  EXPECT_NE(text.find("(1 unfinished)"), std::string::npos) << text;
  EXPECT_NE(text.find("all: 3 runs, 2 won (67 %), 1 unfinished"), std::string::npos) << text;
}

TEST(BalanceTableTest, CsvHasAHeaderAndQuotesNamesWithCommas) {
  BalanceTable table;
  table.Add(Outcome(1, true, 3, 60, 12.5, "odd, \"name\""));
  EXPECT_EQ(table.ToCsv(),
            "level,name,kind,runs,wins,unfinished,win_rate,mean_merges,mean_score,mean_game_seconds\n"
            "1,\"odd, \"\"name\"\"\",Default,1,1,0,1.0000,3.000,60.000,12.500\n");
}

}  // namespace
}  // namespace vantaro::app
