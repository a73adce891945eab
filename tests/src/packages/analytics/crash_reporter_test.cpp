/*
 * Checks the crash record from both sides. A forked child installs CrashReporter and dies of a
 * real signal, then the parent reads the file it left or asks ReportRecordedCrashes about it. The
 * scratch directory is all that passes between the two processes, apart from the exit status.
 */
#include "src/packages/analytics/crash/crash_reporter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro {
namespace {

// A file that does not exist gives an empty list, since the first getline fails at once.
std::vector<std::string> LinesOf(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A child process installs the reporter, logs, and dies of the signal; the parent reads what
// it left.
int DieOf(int signal, const std::filesystem::path& directory) {
  const pid_t child = fork();
  if (child == 0) {
    // Installed in the child only, so the test process keeps its own signal handling.
    CrashReporter::Install(directory);
    // Keeps the two Info lines off the console; the record must hold them all the same.
    engine::Log::SetMinimumConsoleKind(engine::LogKind::Error);
    engine::Log::Info("loading level 7: \"quoted\" name");
    engine::Log::Info("the line just before the crash");
    std::raise(signal);
    _exit(0);  // not reached
  }
  int status = 0;
  // Waits for the child to end, so the record is complete before the parent reads it.
  waitpid(child, &status, 0);
  // Gives -1 when the child ended by itself instead of by a signal, which matches no signal
  // number.
  return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

TEST(CrashReporterTest, AFatalSignalLeavesOneRecordAndStillEndsTheProcess) {
  for (int signal : {SIGABRT, SIGSEGV}) {
    engine::testing::ScratchDirectory scratch;
    EXPECT_EQ(DieOf(signal, scratch.Path()), signal) << "the process dies of its signal";
    const std::vector<std::string> lines = LinesOf(scratch.Path() / CrashReporter::kFileName);
    ASSERT_EQ(lines.size(), 1u) << signal;
    const nlohmann::json record = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(record.at("crash"), signal == SIGSEGV ? "SIGSEGV" : "SIGABRT");
    EXPECT_EQ(record.at("build"), CrashReporter::BuildName());
    EXPECT_GT(record.at("t").get<long long>(), 1700000000);
    const auto& last = record.at("last_log");
    // Other lines may have been logged earlier, so only the last two are compared.
    ASSERT_GE(last.size(), 2u);
    EXPECT_EQ(last[last.size() - 2], "loading level 7: \"quoted\" name");
    EXPECT_EQ(last.back(), "the line just before the crash");
  }
}

TEST(CrashReporterTest, TheNextStartTellsOfEachRecordedCrashOnce) {
  testing::ScratchPreferences prefs;
  testing::LogCapture log;
  engine::testing::ScratchDirectory scratch;
  EXPECT_EQ(CrashReporter::ReportRecordedCrashes(scratch.Path()), 0);
  DieOf(SIGABRT, scratch.Path());
  EXPECT_EQ(CrashReporter::ReportRecordedCrashes(scratch.Path()), 1);
  EXPECT_EQ(log.Count("A crash was recorded since the last start"), 1);
  EXPECT_EQ(CrashReporter::ReportRecordedCrashes(scratch.Path()), 0) << "told once";
  DieOf(SIGSEGV, scratch.Path());
  // The answer is 1 and not 2: the first crash, already told, is not counted again with the new
  // one.
  EXPECT_EQ(CrashReporter::ReportRecordedCrashes(scratch.Path()), 1);
}

}  // namespace
}  // namespace vantaro
