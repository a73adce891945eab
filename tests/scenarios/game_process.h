#pragma once
// Runs the real game binary the way a player or CI would, and keeps what it printed.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/prefs/prefs_test_support.h"

extern char** environ;

namespace vantaro::testing {

struct GameProcessOutcome {
  int exitCode = -1;  // -1: did not start or did not exit normally
  std::string out;
  std::string err;
};

// Starts `vantaro <arguments>` with its output written to the two files: its process id, or -1
// when it could not start. `binary`: another path of the game binary.
inline pid_t SpawnGameProcess(std::vector<std::string> arguments,
                              const std::filesystem::path& outFile,
                              const std::filesystem::path& errFile,
                              const std::filesystem::path& binary = VANTARO_BINARY) {
  arguments.insert(arguments.begin(), binary.string());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : -1;
}

// `vantaro <arguments>` run to its end, its output kept in files under `scratch`.
inline GameProcessOutcome RunGameProcessAt(const std::filesystem::path& binary,
                                           std::vector<std::string> arguments,
                                           const std::filesystem::path& scratch) {
  const std::filesystem::path outFile = scratch / "stdout", errFile = scratch / "stderr";
  const pid_t child = SpawnGameProcess(std::move(arguments), outFile, errFile, binary);
  GameProcessOutcome outcome;
  if (child < 0) return outcome;
  int status = 0;
  waitpid(child, &status, 0);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.out = engine::testing::ReadBytes(outFile);
  outcome.err = engine::testing::ReadBytes(errFile);
  return outcome;
}

inline GameProcessOutcome RunGameProcess(std::vector<std::string> arguments,
                                         const std::filesystem::path& scratch) {
  return RunGameProcessAt(VANTARO_BINARY, std::move(arguments), scratch);
}

}  // namespace vantaro::testing
