// The balance table: means over the finished runs of each level, unfinished runs counted apart,
// rows in level order, CSV that quotes what it must, Markdown rows; the balance document's
// summary by block of ten levels at each skill.
#include <gtest/gtest.h>

#include <string>

#include "app/balance_document.h"
#include "app/balance_table.h"

namespace vantaro::app {
namespace {

// Builds a finished run for the table. The kind follows from the number, level 6 being "Bonus" and
// other levels "Default", so a test that needs another kind has to overwrite `levelType`
// afterwards.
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
  // Derived from `merges` so that runs differ without another argument: 4 merges give 1 coin, 2
  // give 2, 3 give 0.
  o.roadCoins = merges % 3;  // some coins picked up on the way
  return o;
}

TEST(BalanceTableTest, RowsAverageTheFinishedRunsOfEachLevel) {
  BalanceTable table;
  // Level 6 goes in before level 2, so the row checks below also prove that rows are sorted by
  // level and not kept in the order of adding.
  table.Add(Outcome(6, true, 8, 300, 40));
  table.Add(Outcome(2, true, 4, 100, 30));
  table.Add(Outcome(2, false, 2, 40, 20));
  table.AddUnfinished(2);
  const std::vector<BalanceRow> rows = table.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].levelNumber, 2);
  EXPECT_EQ(rows[0].runs, 2);
  EXPECT_EQ(rows[0].unfinished, 1);
  // One win in two finished runs. The unfinished run stays out of this divisor; with it the rate
  // would be a third.
  EXPECT_DOUBLE_EQ(rows[0].WinRate(), 0.5);
  // Means over the two finished runs of level 2: merges (4 + 2) / 2, score (100 + 40) / 2, road
  // coins (1 + 2) / 2, seconds (30 + 20) / 2.
  EXPECT_DOUBLE_EQ(rows[0].merges, 3);
  EXPECT_DOUBLE_EQ(rows[0].score, 70);
  EXPECT_DOUBLE_EQ(rows[0].roadCoins, 1.5);
  EXPECT_DOUBLE_EQ(rows[0].gameSeconds, 25);
  EXPECT_EQ(rows[1].kind, "Bonus");
  EXPECT_DOUBLE_EQ(rows[1].WinRate(), 1);

  const std::string text = table.ToText();
  EXPECT_NE(text.find("(1 unfinished)"), std::string::npos) << text;
  // The closing line also keeps the unfinished run apart: 2 won of 3 finished is 67 %, where 2 of
  // 4 started would be 50 %.
  EXPECT_NE(text.find("all: 3 runs, 2 won (67 %), 1 unfinished"), std::string::npos) << text;
}

TEST(BalanceTableTest, CsvHasAHeaderAndQuotesNamesWithCommas) {
  BalanceTable table;
  // The comma forces the field into quotes, and the quotes inside it must then be doubled for a
  // CSV reader to get the name back.
  table.Add(Outcome(1, true, 3, 60, 12.5, "odd, \"name\""));
  EXPECT_EQ(table.ToCsv(),
            "level,name,kind,runs,wins,unfinished,win_rate,mean_merges,mean_score,mean_road_coins,"
            "mean_game_seconds\n"
            "1,\"odd, \"\"name\"\"\",Default,1,1,0,1.0000,3.000,60.000,0.000,12.500\n");
}

TEST(BalanceTableTest, MarkdownRowsAndWinsOverSeveralLevelsCountUnfinishedRunsAsLost) {
  BalanceTable table;
  // A bare pipe would end the Markdown cell early and shift the columns after it, so it has to
  // come out escaped.
  table.Add(Outcome(3, true, 3, 60, 12.5, "a|b"));
  table.Add(Outcome(4, false, 1, 10, 4));
  table.AddUnfinished(4);
  // The two tables divide differently. Level 4's own row shows 0 % of its one finished run, while
  // the summary by kind counts its unfinished run as started: 1 won of 3 is 33 %.
  EXPECT_EQ(table.ToMarkdown(),
            "| level | name | kind | runs | win rate | merges | score | road coins | seconds |\n"
            "|---:|---|---|---:|---:|---:|---:|---:|---:|\n"
            "| 3 | a\\|b | Default | 1 | 100 % | 3.0 | 60.0 | 0.0 | 12.5 |\n"
            "| 4 | level | Default | 1 (1 unfinished) | 0 % | 1.0 | 10.0 | 1.0 | 4.0 |\n"
            "\n| kind | runs | won | win rate |\n|---|---:|---:|---:|\n"
            "| Default | 3 | 1 | 33 % |\n");
  // Both ends of the range are included: one run of level 3 plus one finished and one unfinished
  // of level 4 make 3 started.
  const WinCount both = table.Wins(3, 4);
  EXPECT_EQ(both.wins, 1);
  EXPECT_EQ(both.started, 3);
  EXPECT_EQ(table.Wins(5, 9).started, 0);
}

TEST(BalanceTableTest, EachKindOfLevelIsSummedApartDefaultBonusChallenge) {
  BalanceTable table;
  auto outcome = [](int level, const char* kind, bool won) {
    autoplay::LevelOutcome o = Outcome(level, won, 1, 10, 5);
    o.levelType = kind;
    return o;
  };
  // Kinds are added in the reverse of the order expected below, so the order cannot come from the
  // adding.
  table.Add(outcome(33, "Challenge", true));
  table.Add(outcome(33, "Challenge", false));
  table.Add(outcome(6, "Bonus", false));
  table.Add(outcome(1, "Default", true));
  // An unfinished run carries just a level number, so its kind has to come from the other runs of
  // level 33.
  table.AddUnfinished(33);
  const auto kinds = table.WinsByKind();
  ASSERT_EQ(kinds.size(), 3u);
  EXPECT_EQ(kinds[0].first, "Default");
  EXPECT_EQ(kinds[1].first, "Bonus");
  EXPECT_EQ(kinds[1].second.started, 1);
  EXPECT_EQ(kinds[2].first, "Challenge");
  EXPECT_EQ(kinds[2].second.wins, 1);
  EXPECT_EQ(kinds[2].second.started, 3) << "an unfinished run counts as not won";
  const std::string text = table.ToText();
  EXPECT_NE(text.find("  Challenge: 3 runs, 1 won (33 %)"), std::string::npos) << text;
  EXPECT_NE(text.find("  Bonus: 1 runs, 0 won (0 %)"), std::string::npos) << text;
}

TEST(BalanceDocumentTest, SummarisesEverySkillOverAllLevelsPastTheOpeningAndByTen) {
  BalanceTable careful, careless;
  for (int level = 1; level <= 23; ++level) {
    careful.Add(Outcome(level, true, 3, 60, 10));
    // The careless player wins levels 1 to 10 and loses the 13 after them, so 10 of 23 gives 43.5
    // % overall, 100 % in the first block and 0 % past the opening.
    careless.Add(Outcome(level, level <= 10, 3, 60, 10));
  }
  const std::string doc =
      BalanceDocument({{1, &careful}, {0.3f, &careless}}, 1, 23, 1,
                      "vantaro balance --from 1 --to 23 --runs 1 --skill 1 --skill 0.3");
  for (const char* line :
       {"| levels | skill 1 | skill 0.3 |", "| all, 1–23 | 100.0 % | 43.5 % |",
        "| past the opening, 11–23 | 100.0 % | 0.0 % |", "| 1–10 | 100.0 % | 100.0 % |",
        "| 21–23 | 100.0 % | 0.0 % |", "## Skill 0.3", "--skill 1 --skill 0.3\n```"}) {
    EXPECT_NE(doc.find(line), std::string::npos) << line << "\n" << doc;
  }
  // The search covers the whole document, so a change that prints the digits 24 in some other
  // figure would fail here too.
  EXPECT_EQ(doc.find("24"), std::string::npos) << "the last block ends at the last level";
}

}  // namespace
}  // namespace vantaro::app
