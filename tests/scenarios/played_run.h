#pragma once
// Runs of the real game played by the built-in player or a pointer script, and what they left:
// the report's level lines, the stored preferences, the log.
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/level_report.h"
#include "tests/scenarios/game_process.h"

namespace vantaro::testing {

// The level lines of a report, in order (the summary line left out).
inline std::vector<std::string> LevelLines(const std::filesystem::path& report) {
  std::vector<std::string> lines;
  std::ifstream in(report);
  std::string line;
  while (std::getline(in, line)) {
    if (app::ParseLevelReportLine(line)) lines.push_back(line);
  }
  return lines;
}

inline std::vector<autoplay::LevelOutcome> Levels(const std::filesystem::path& report) {
  std::vector<autoplay::LevelOutcome> levels;
  for (const std::string& line : LevelLines(report))
    levels.push_back(*app::ParseLevelReportLine(line));
  return levels;
}

// How many times the log says a level of that number began loading, and with which names.
inline std::vector<std::string> LoadedLevelNames(const std::string& log, int levelNumber) {
  std::vector<std::string> names;
  const std::string marker = "loading level " + std::to_string(levelNumber) + ": ";
  std::istringstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    const auto at = line.find(marker);
    if (at == std::string::npos) continue;
    const std::string rest = line.substr(at + marker.size());
    names.push_back(rest.substr(0, rest.find(' ')));
  }
  return names;
}

// Lines of the log at error level.
inline std::vector<std::string> ErrorLines(const std::string& log) {
  std::vector<std::string> errors;
  std::istringstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("error: ", 0) == 0) errors.push_back(line);
  }
  return errors;
}

// A stored integer of a data directory, read through `vantaro prefs get`.
inline std::optional<int> StoredInt(const std::string& key, const std::filesystem::path& dataDir,
                                    const std::filesystem::path& scratch) {
  const GameProcessOutcome got = RunGameProcess(
      {"prefs", "get", key, "--kind", "int", "--data-dir", dataDir.string()}, scratch);
  if (got.exitCode != 0) return std::nullopt;
  return std::stoi(got.out);
}

// A test that plays the real game headless in a scratch folder, one data directory and report
// per named run:
//
//   const GameProcessOutcome run = Autoplay("fresh", 3, {"--no-ads"});
//   const auto levels = Levels(Report("fresh"));
class PlayedRunTest : public ::testing::Test {
 protected:
  std::filesystem::path Dir(const std::string& name) const { return scratch.Path() / name; }
  std::filesystem::path Report(const std::string& name) const {
    return scratch.Path() / (name + ".jsonl");
  }
  GameProcessOutcome Run(std::vector<std::string> arguments) {
    return RunGameProcess(std::move(arguments), scratch.Path());
  }
  // The built-in player, seed 1, over `levels` levels of the run's own data directory.
  GameProcessOutcome Autoplay(const std::string& name, int levels,
                              std::vector<std::string> more = {}) {
    std::vector<std::string> arguments = {
        "--headless", "--autoplay",           "--seed",   "1",
        "--levels",   std::to_string(levels), "--report", Report(name).string(),
        "--data-dir", Dir(name).string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return Run(std::move(arguments));
  }
  std::optional<int> Stored(const std::string& key, const std::string& name) {
    return StoredInt(key, Dir(name), scratch.Path());
  }

  engine::testing::ScratchDirectory scratch;
};

// A game started in the background, its output kept under `scratch`.
class BackgroundGame {
 public:
  BackgroundGame(std::vector<std::string> arguments, const std::filesystem::path& scratch)
      : _err(scratch / "background.err"),
        _pid(SpawnGameProcess(std::move(arguments), scratch / "background.out", _err)) {}
  ~BackgroundGame() { Kill(); }

  // Waits (wall time) until the condition holds or the game has ended; true if it held.
  bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (condition()) return true;
      if (!Running()) return condition();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  // Waits (wall time) for the game to end by itself: its exit code, or none when it did not
  // end in time or did not exit normally.
  std::optional<int> WaitForExit(std::chrono::seconds limit) {
    WaitUntil([] { return false; }, limit);
    return _exitCode;
  }
  pid_t Pid() const { return _pid; }
  // SIGKILL: nothing in the game gets to run after it.
  void Kill() {
    if (_pid <= 0) return;
    ::kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
    _pid = -1;
  }
  std::string Log() const { return engine::testing::ReadBytes(_err); }

 private:
  // False once the game has ended (its exit code kept).
  bool Running() {
    if (_pid < 0) return false;
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) != _pid) return true;
    _pid = -1;
    if (WIFEXITED(status)) _exitCode = WEXITSTATUS(status);
    return false;
  }

  std::filesystem::path _err;
  pid_t _pid = -1;
  std::optional<int> _exitCode;
};

}  // namespace vantaro::testing
