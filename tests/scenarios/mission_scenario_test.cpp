// Missions and the leaderboard in the real game, headless: a seeded twenty-level run of the
// built-in player collects finished missions from the main menu and the store holds the coins
// the report counts; broken stored missions start, are repaired and said; the stored rank
// climbs with every win and stays after a loss.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "src/utils/comma_separated_list.h"
#include "tests/scenarios/played_run.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;

// Runs the game as a separate process and compares what one run leaves in three places: the
// report, the stored preferences and the log. Runs of the same name share a data directory, so a
// later run continues from what an earlier one stored, and the prefs command can change that state
// in between. The order of set, play and read is therefore part of each test.
class MissionScenarioTest : public testing::PlayedRunTest {
 protected:
  // The temporary stream closes at the end of its statement, so the file is complete before a game
  // is given its path. Repeated calls write the same content again.
  std::string MissionsOn() {
    const fs::path file = scratch.Path() / "missions_on.json";
    std::ofstream(file) << R"({"mission_system_type": "1", "first_rate_us_level": "999"})";
    return file.string();
  }
  // Puts the subcommand first and the data directory last; the name selects the same directory
  // that Autoplay uses.
  testing::GameProcessOutcome Prefs(const std::string& name, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "prefs");
    arguments.push_back("--data-dir");
    arguments.push_back(Dir(name).string());
    return Run(std::move(arguments));
  }
  // Strips the line end from the printed value so that it can be compared whole: "20,oops\n"
  // becomes "20,oops".
  std::string StoredText(const std::string& name, const std::string& key) {
    std::string out = Prefs(name, {"get", key, "--kind", "string"}).out;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
  }
};

TEST_F(MissionScenarioTest, TwentyLevelsOfTheBuiltInPlayerClaimMissionsAndTheStoreHoldsTheirCoins) {
  const testing::GameProcessOutcome run =
      Autoplay("missions", 20, {"--remote-config", MissionsOn()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<autoplay::LevelOutcome> levels = testing::Levels(Report("missions"));
  ASSERT_EQ(levels.size(), 20u) << run.err;
  int claimed = 0, earned = 0;
  for (const autoplay::LevelOutcome& level : levels) {
    claimed += level.missionsClaimed;
    earned += level.coinsEarned;
  }
  EXPECT_GE(claimed, 2) << run.err;
  // Stored returns an optional, and an empty one equals no number, so a key that cannot be read
  // fails here too.
  EXPECT_EQ(Stored("moneyAmount", "missions"), levels.back().coinsTotal);
  // The sum can match the final total because this data directory is new and no earlier run left
  // coins in it.
  EXPECT_EQ(earned, levels.back().coinsTotal) << "every coin of the run is in the report";
  EXPECT_NE(run.err.find("for mission prize"), std::string::npos) << run.err;
  EXPECT_TRUE(testing::ErrorLines(run.err).empty()) << run.err;
  const std::vector<std::string> slots =
      CommaSeparatedList::Split(StoredText("missions", "active_missions"));
  // The set drops repeats, so three means three different missions: "5,5,7" would give two.
  EXPECT_EQ(std::set<std::string>(slots.begin(), slots.end()).size(), 3u);
}

TEST_F(MissionScenarioTest, BrokenStoredMissionsStartAreRepairedAndSaid) {
  // One entry is a number and one is not, which shows that the repair keeps the good slot. The
  // progress text below is JSON cut off after a colon, so it does not parse as a whole.
  ASSERT_EQ(Prefs("broken", {"set", "active_missions", "20,oops", "--kind", "string"}).exitCode, 0);
  ASSERT_EQ(Prefs("broken", {"set", "mission_progresses", R"({"20":3,"1":)", "--kind", "string"})
                .exitCode,
            0);
  const testing::GameProcessOutcome run = Autoplay("broken", 1, {"--remote-config", MissionsOn()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(testing::Levels(Report("broken")).size(), 1u) << run.err;
  EXPECT_NE(run.err.find("warning: Missions repaired"), std::string::npos) << run.err;
  const std::vector<std::string> slots =
      CommaSeparatedList::Split(StoredText("broken", "active_missions"));
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0], "20") << "the slot that parsed is kept";
  EXPECT_EQ(std::set<std::string>(slots.begin(), slots.end()).size(), 3u);
  // The text from before the repair must survive under a key of its own.
  EXPECT_EQ(StoredText("broken", "active_missions.unreadable"), "20,oops");
  // The second start finds nothing to mend.
  const testing::GameProcessOutcome again =
      Autoplay("broken", 1, {"--remote-config", MissionsOn()});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  // Silence in the second run shows that the repaired values were written back, not just mended in
  // memory.
  EXPECT_EQ(again.err.find("Missions repaired"), std::string::npos) << again.err;
}

// A tap to start the level, then a press held from when the first car stands ready: a late
// level's traffic crashes it.
constexpr const char* kHoldOnly = "2 down\n2.05 up\n6 down\n";

TEST_F(MissionScenarioTest, TheStoredRankClimbsWithEveryWinAndStaysAfterALoss) {
  const testing::GameProcessOutcome wins = Autoplay("rank", 4);
  ASSERT_EQ(wins.exitCode, 0) << wins.err;
  const std::vector<autoplay::LevelOutcome> won = testing::Levels(Report("rank"));
  ASSERT_EQ(won.size(), 4u) << wins.err;
  // A better rank is a smaller number, so each win must go strictly below the one before; after
  // the loop this holds the rank of the fourth win.
  int rank = 35316;  // where a new player stands
  for (const autoplay::LevelOutcome& level : won) {
    ASSERT_TRUE(level.success) << level.levelNumber;
    EXPECT_LT(level.rank, rank) << "level " << level.levelNumber;
    rank = level.rank;
  }
  EXPECT_EQ(Stored("LeaderboardRank", "rank"), rank);

  // Changes the level alone, so the rank from the four wins is what the losing run starts with.
  ASSERT_EQ(Prefs("rank", {"set", "currentLevel", "115", "--kind", "int"}).exitCode, 0);
  const fs::path script = scratch.Path() / "crash.txt";
  std::ofstream(script) << kHoldOnly;
  const fs::path lostReport = scratch.Path() / "lost.jsonl";
  // Scripted input replaces the built-in player, and a separate report makes the first line the
  // loss. The run is bounded by frames, not levels, so more than one level may end in it.
  const testing::GameProcessOutcome loss =
      Run({"--headless", "--input", script.string(), "--frames", "1800", "--no-ads", "--report",
           lostReport.string(), "--data-dir", Dir("rank").string()});
  ASSERT_EQ(loss.exitCode, 0) << loss.err;
  const std::vector<autoplay::LevelOutcome> lost = testing::Levels(lostReport);
  ASSERT_GE(lost.size(), 1u) << loss.err;
  EXPECT_FALSE(lost[0].success);
  EXPECT_EQ(lost[0].rank, rank);
  EXPECT_EQ(Stored("LeaderboardRank", "rank"), rank);
}

}  // namespace
}  // namespace vantaro
