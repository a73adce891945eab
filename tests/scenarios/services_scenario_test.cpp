// The real game played headless with its local service back ends: the analytics file follows
// the levels as the report does, `vantaro analytics summary` reads it back, the rating prompt
// is shown once at its level across runs, and a killed run leaves only whole lines.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scenarios/played_run.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Checks the files that the game's services leave in a data directory against the report, the log
// and the game's own summary command. Small helpers turn a file into lines, pick out the level
// events and count phrases in a log. Some tests let the game finish, others start it in the
// background, wait for a sign of progress and end it by a signal. In those the process must be
// gone before its files are read, and later commands reuse the same directory to see what
// survived.
std::vector<std::string> FileLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Returns just the parameters, in file order. A line that is not JSON, or lacks a key, throws and
// so fails the test; a missing file gives an empty list.
std::vector<json> LevelTaskEvents(const fs::path& dataDir) {
  std::vector<json> events;
  for (const std::string& line : FileLines(dataDir / "analytics.jsonl")) {
    const json event = json::parse(line);
    if (event.at("name") == "LevelTaskEvent") events.push_back(event.at("params"));
  }
  return events;
}

// Searching on from the next character also counts overlapping matches: "aa" is found twice in
// "aaa".
int CountOf(const std::string& log, const std::string& text) {
  int count = 0;
  for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
    ++count;
  }
  return count;
}

class ServicesScenarioTest : public testing::PlayedRunTest {};

// A careless player, so levels are lost and replayed too.
TEST_F(ServicesScenarioTest, TheAnalyticsFileFollowsTheLevelsLineForLineWithTheReport) {
  const testing::GameProcessOutcome run = Autoplay("ten", 10, {"--autoplay-skill", "0.3"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<autoplay::LevelOutcome> levels = testing::Levels(Report("ten"));
  ASSERT_EQ(levels.size(), 10u);
  const std::vector<json> events = LevelTaskEvents(Dir("ten"));

  std::vector<json> completions;
  // Compares each completion with the event directly before it, so nothing may come between a
  // start and its end. Starts without a completion are skipped: Start 1, Complete 1, Start 2
  // yields one entry.
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (events[i].at("LevelTaskStatus") != "Complete") continue;
    // Guards the i - 1 below, which would wrap around at zero.
    ASSERT_GT(i, 0u);
    EXPECT_EQ(events[i - 1].at("LevelTaskStatus"), "Start") << "each completion follows a start";
    EXPECT_EQ(events[i - 1].at("LevelTaskIndex"), events[i].at("LevelTaskIndex"));
    completions.push_back(events[i]);
  }
  // Equal counts are what allow the loop below to pair events and report lines by index.
  ASSERT_EQ(completions.size(), levels.size());
  int wins = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    EXPECT_EQ(completions[i].at("LevelTaskIndex"), levels[i].levelNumber) << i;
    EXPECT_EQ(completions[i].at("LevelTaskOutcome"), levels[i].success ? "Successful" : "Failed")
        << i;
    EXPECT_EQ(completions[i].at("LevelTaskOutcomeReason"), levels[i].reason) << i;
    // Asks for a JSON float: 12.0 passes, a bare 12 does not.
    EXPECT_TRUE(completions[i].at("LevelTaskTime").is_number_float());
    if (levels[i].success) ++wins;
  }
  // All ten report lines are attempts, lost ones included, so fewer than ten wins means at least
  // one loss.
  EXPECT_LT(wins, 10) << "the careless player loses some: retries are in the file too";

  const testing::GameProcessOutcome summary =
      Run({"analytics", "summary", "--data-dir", Dir("ten").string()});
  ASSERT_EQ(summary.exitCode, 0) << summary.err;
  EXPECT_NE(summary.out.find("LevelTaskEvent"), std::string::npos) << summary.out;
  EXPECT_NE(summary.out.find("level  starts  completions  wins  win rate"), std::string::npos)
      << summary.out;
  const auto& first = levels.front();
  // The level number is right-aligned to five columns, so level 1 is searched as four spaces, "1"
  // and two spaces.
  EXPECT_NE(summary.out.find(fmt::format("{0:>5}  ", first.levelNumber)), std::string::npos);
  EXPECT_EQ(summary.out.find("skipped"), std::string::npos) << summary.out;

  ASSERT_TRUE(fs::exists(Dir("ten") / "attribution.jsonl"));
  EXPECT_EQ(json::parse(FileLines(Dir("ten") / "attribution.jsonl").at(0)).at("kind"), "start");
}

TEST_F(ServicesScenarioTest, TheRatingPromptIsShownOnceAtItsLevelAcrossTwoRuns) {
  const testing::GameProcessOutcome first = Autoplay("review", 5);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(CountOf(first.err, "In app review dialog displayed"), 1) << first.err;
  // Positions in the log stand for time: the prompt must come after level 4 begins loading and
  // before level 5 does.
  const std::size_t level4 = first.err.find("loading level 4:");
  const std::size_t shown = first.err.find("In app review dialog displayed");
  const std::size_t level5 = first.err.find("loading level 5:");
  ASSERT_NE(level4, std::string::npos);
  EXPECT_LT(level4, shown);
  EXPECT_LT(shown, level5) << "at level 4, the remote default";

  // The same name means the same data directory, so this run knows that the prompt was already
  // shown.
  const testing::GameProcessOutcome second = Autoplay("review", 3);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(CountOf(second.err, "In app review dialog displayed"), 0) << second.err;
  EXPECT_GT(CountOf(second.err, "In App review has already been asked at least once"), 0);
}

TEST_F(ServicesScenarioTest, ARunKilledWhileWritingLeavesOnlyWholeLines) {
  const fs::path analytics = Dir("killed") / "analytics.jsonl";
  {
    testing::BackgroundGame game(
        {"--headless", "--autoplay", "--seed", "3", "--data-dir", Dir("killed").string()},
        scratch.Path());
    // Waits for twelve lines so that the kill lands in a file already in use. The file is tested
    // for first because the game needs time to create it. If the wait fails, the assertion leaves
    // the test and the destructor ends the game.
    ASSERT_TRUE(
        game.WaitUntil([&] { return fs::exists(analytics) && FileLines(analytics).size() >= 12; },
                       std::chrono::seconds(120)))
        << game.Log();
    // Kill also waits for the process to be gone, so the file no longer changes when it is read
    // below.
    game.Kill();
  }
  const std::vector<std::string> lines = FileLines(analytics);
  for (const std::string& line : lines) {
    // accept reports a broken line as false where parse would throw, so the remaining lines are
    // still checked.
    EXPECT_TRUE(json::accept(line)) << line;
  }
  const testing::GameProcessOutcome summary =
      Run({"analytics", "summary", "--data-dir", Dir("killed").string()});
  EXPECT_EQ(summary.exitCode, 0);
  EXPECT_EQ(summary.out.find("skipped"), std::string::npos) << summary.out;
}

TEST_F(ServicesScenarioTest, ACrashLeavesItsRecordAndTheNextStartSaysSo) {
  const fs::path crashes = Dir("crashed") / "crashes.jsonl";
  {
    testing::BackgroundGame game(
        {"--headless", "--autoplay", "--seed", "1", "--data-dir", Dir("crashed").string()},
        scratch.Path());
    // The second level's loading line shows that the game is well into play, so the crash does not
    // hit its startup.
    ASSERT_TRUE(game.WaitUntil([&] { return !testing::LoadedLevelNames(game.Log(), 2).empty(); },
                               std::chrono::seconds(60)))
        << game.Log();
    ::kill(game.Pid(), SIGSEGV);
    // The result is ignored, because a process ended by a signal has no exit code; the wait lets
    // the crash record be finished before it is read.
    game.WaitForExit(std::chrono::seconds(10));
  }
  const std::vector<std::string> records = FileLines(crashes);
  ASSERT_EQ(records.size(), 1u);
  const json record = json::parse(records[0]);
  EXPECT_EQ(record.at("crash"), "SIGSEGV");
  EXPECT_FALSE(record.at("last_log").empty());

  // Starts on the crashed run's directory, where the record lies; ten frames are enough for the
  // message.
  const testing::GameProcessOutcome next =
      Run({"--headless", "--frames", "10", "--data-dir", Dir("crashed").string()});
  ASSERT_EQ(next.exitCode, 0) << next.err;
  EXPECT_EQ(CountOf(next.err, "A crash was recorded since the last start"), 1) << next.err;
}

TEST_F(ServicesScenarioTest, TheNotificationAnswerIsTakenFromTheCommandLine) {
  const testing::GameProcessOutcome granted =
      Run({"--headless", "--frames", "30", "--notifications-permission", "granted", "--data-dir",
           Dir("granted").string()});
  ASSERT_EQ(granted.exitCode, 0) << granted.err;
  // Reads the answer back from the store after the game has ended; a missing key gives an empty
  // optional and fails.
  EXPECT_EQ(testing::StoredInt("platform_notification_permission", Dir("granted"), scratch.Path()),
            1);
  // An answer that is neither a grant nor a refusal must make the command fail, not fall back to a
  // default.
  const testing::GameProcessOutcome refused =
      Run({"--headless", "--frames", "30", "--notifications-permission", "maybe"});
  EXPECT_NE(refused.exitCode, 0);
}

}  // namespace
}  // namespace vantaro
