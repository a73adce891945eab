/*
 * Checks a writer that gathers text lines in memory and appends them to a file when flushed, when
 * enough has gathered, or when the writer is destroyed. Each test works in its own scratch
 * directory and reads the file back line by line. Contents are compared only after FlushAndWait or
 * once the writer has gone out of scope, so the writing is complete by then.
 */
#include "src/packages/sdk/json_lines_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/prefs/prefs_test_support.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> LinesOf(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// BeginLine hands back the text to append to, and EndLine completes the line. Text without its
// EndLine is dropped.
void Append(JsonLinesFile& file, const std::string& line) {
  file.BeginLine() += line;
  file.EndLine();
}

class JsonLinesFileTest : public ::testing::Test {
 protected:
  engine::testing::ScratchDirectory scratch;
  fs::path path = scratch.Path() / "events.jsonl";
};

TEST_F(JsonLinesFileTest, LinesWaitInMemoryUntilFlushedAndTheLastOnesGoAtTheEnd) {
  {
    JsonLinesFile file(path);
    Append(file, R"({"n":1})");
    EXPECT_FALSE(fs::exists(path)) << "nothing handed over before a flush";
    EXPECT_GT(file.PendingBytes(), 0u);
    file.FlushAndWait();
    EXPECT_EQ(LinesOf(path), (std::vector<std::string>{R"({"n":1})"}));
    Append(file, R"({"n":2})");
  }  // going away flushes what is left
  EXPECT_EQ(LinesOf(path), (std::vector<std::string>{R"({"n":1})", R"({"n":2})"}));
}

TEST_F(JsonLinesFileTest, ARunAppendsToTheFileOfTheRunBefore) {
  { JsonLinesFile(path).BeginLine() += "x"; }  // a line never ended is never written
  {
    JsonLinesFile file(path);
    Append(file, "first");
  }
  {
    JsonLinesFile file(path);
    Append(file, "second");
  }
  EXPECT_EQ(LinesOf(path), (std::vector<std::string>{"first", "second"}));
}

TEST_F(JsonLinesFileTest, PassingTheLimitRotatesToTheNumberedFileWithWholeLinesInBoth) {
  const std::string line(40, 'a');  // 41 bytes with its newline
  {
    JsonLinesFile file(path, /*maxBytes=*/100);
    for (int i = 0; i < 5; ++i) {
      Append(file, line + std::to_string(i));
      file.Flush();
    }
  }
  const fs::path rotated = JsonLinesFile::RotatedPath(path);
  EXPECT_EQ(rotated.filename(), "events.1.jsonl");
  const std::vector<std::string> older = LinesOf(rotated);
  const std::vector<std::string> newer = LinesOf(path);
  EXPECT_EQ(older, (std::vector<std::string>{line + "2", line + "3"}))
      << "the first rotation's file was replaced by the second's";
  EXPECT_EQ(newer, (std::vector<std::string>{line + "4"}));
  EXPECT_LE(fs::file_size(path), 100u);
}

TEST_F(JsonLinesFileTest, AGatheringPastTheHandOverSizeGoesWithoutAFlush) {
  JsonLinesFile file(path);
  const std::string line(1000, 'b');
  while (file.PendingBytes() + line.size() + 1 < JsonLinesFile::kHandOverBytes) Append(file, line);
  // The loop stopped where one more line would reach the limit, so this append reaches it and
  // empties the buffer with no Flush call.
  Append(file, line);
  EXPECT_EQ(file.PendingBytes(), 0u);
}

TEST_F(JsonLinesFileTest, AFileThatCannotBeOpenedIsReportedOnce) {
  // A plain file stands where the path needs a folder, so opening anything below it must fail.
  engine::testing::WriteBytes(scratch.Path() / "blocker", "a file where a folder should be");
  JsonLinesFile file(scratch.Path() / "blocker" / "events.jsonl");
  Append(file, "lost");
  file.FlushAndWait();
  const std::optional<std::string> problem = file.TakeProblem();
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("cannot open"), std::string::npos) << *problem;
  // Taking the problem also clears it, so a second call finds nothing.
  EXPECT_FALSE(file.TakeProblem().has_value());
}

}  // namespace
}  // namespace vantaro
