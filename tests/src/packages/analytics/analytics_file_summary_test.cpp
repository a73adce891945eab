/*
 * Writes small analytics files into a scratch directory, has AnalyticsFileSummary read the
 * directory, and checks both the counted figures and the formatted text. The cases are a log split
 * over a rotated and a current file, a log whose last line is cut short, and a directory with no
 * log at all.
 */
#include "src/packages/analytics/analytics_file_summary.h"

#include <gtest/gtest.h>

#include <fstream>

#include "src/packages/sdk/json_lines_file.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace vantaro {
namespace {

// Builds one complete event line without its newline; the caller adds that, which lets a test
// leave a line unfinished. Only status, level index and outcome vary, so all these lines share
// session s1.
std::string Level(const char* status, int index, bool success) {
  return std::string(R"({"t":"2026-01-01T00:00:00.000Z","session":"s1","name":"LevelTaskEvent",)") +
         R"("params":{"item_id":"LevelTaskEvent","LevelTaskStatus":")" + status +
         R"(","LevelTaskIndex":)" + std::to_string(index) +
         R"(,"LevelTaskTime":1.5,"LevelTaskOutcome":")" + (success ? "Successful" : "Failed") +
         R"(","LevelTaskOutcomeReason":""}})";
}

TEST(AnalyticsFileSummaryTest, CountsEventsAndBuildsTheLevelFunnelAcrossTheRotatedFile) {
  engine::testing::ScratchDirectory scratch;
  const std::filesystem::path current = scratch.Path() / "analytics.jsonl";
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the summary reads it.
  std::ofstream(JsonLinesFile::RotatedPath(current)) << Level("Start", 1, true) << "\n"
                                                     << Level("Complete", 1, true) << "\n";
  std::ofstream(current) << Level("Start", 2, true) << "\n"
                         << Level("Complete", 2, false) << "\n"
                         << Level("Start", 2, true) << "\n"
                         << Level("Complete", 2, true) << "\n"
                         << R"({"t":"x","session":"s2","name":"KeyCollected","params":{}})"
                         << "\n";
  const AnalyticsFileSummary summary = AnalyticsFileSummary::OfDirectory(scratch.Path());
  ASSERT_EQ(summary.files.size(), 2u);
  EXPECT_EQ(summary.files[0].filename(), "analytics.1.jsonl") << "the older file first";
  // Two lines from the rotated file and five from the current one. Six are level events and one is
  // KeyCollected, whose session s2 is the second session.
  EXPECT_EQ(summary.events, 7);
  EXPECT_EQ(summary.sessions.size(), 2u);
  EXPECT_EQ(summary.eventCounts.at("LevelTaskEvent"), 6);
  EXPECT_EQ(summary.eventCounts.at("KeyCollected"), 1);
  using Funnel = AnalyticsFileSummary::LevelFunnel;
  EXPECT_EQ(summary.levels.at(1), (Funnel{1, 1, 1}));
  // Level 2 has two starts, two completions and one success. Its start lines also say Successful,
  // but only the completion counts, so the last figure is 1 and not 3; one success in two gives
  // the 50% below.
  EXPECT_EQ(summary.levels.at(2), (Funnel{2, 2, 1}));
  const std::string text = summary.Format();
  EXPECT_NE(text.find("    2       2            2     1       50%"), std::string::npos) << text;
  EXPECT_EQ(text.find("skipped"), std::string::npos);
}

// A process killed mid-write (or a full disk) can leave a last line cut short.
TEST(AnalyticsFileSummaryTest, ATornLastLineIsSkippedAndNamed) {
  engine::testing::ScratchDirectory scratch;
  const std::string whole = Level("Start", 1, true);
  std::ofstream(scratch.Path() / "analytics.jsonl") << whole << "\n"
                                                    << whole.substr(0, whole.size() / 2);
  const AnalyticsFileSummary summary = AnalyticsFileSummary::OfDirectory(scratch.Path());
  EXPECT_EQ(summary.events, 1);
  ASSERT_EQ(summary.skipped.size(), 1u);
  EXPECT_EQ(summary.skipped[0].lineNumber, 2);
  const std::string text = summary.Format();
  EXPECT_NE(text.find("skipped 1 line that is not a whole event"), std::string::npos) << text;
  EXPECT_NE(text.find("analytics.jsonl line 2"), std::string::npos) << text;
}

TEST(AnalyticsFileSummaryTest, ADirectoryWithoutTheFileSaysSo) {
  engine::testing::ScratchDirectory scratch;
  const AnalyticsFileSummary summary = AnalyticsFileSummary::OfDirectory(scratch.Path());
  EXPECT_TRUE(summary.files.empty());
  // A directory without the file is an ordinary result with a text of its own, not an error.
  EXPECT_EQ(summary.Format(), "no analytics file\n");
}

}  // namespace
}  // namespace vantaro
