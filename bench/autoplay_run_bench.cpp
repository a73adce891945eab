// The whole game played by the built-in player: `vantaro --headless --autoplay --levels 20
// --seed 1` on a fresh data directory, as a separate process (the vantaro built beside this
// benchmark). It reports the game seconds the run simulated per wall second and the run's peak
// resident memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace vantaro {
namespace {

namespace fs = std::filesystem;

struct RunResult {
  bool ok = false;
  double wallSeconds = 0;
  double gameSeconds = 0;
  int levels = 0;
  long peakKilobytes = 0;
};

fs::path GameBinary() {
  return fs::read_symlink("/proc/self/exe").parent_path() / "app" / "vantaro";
}

RunResult PlayTwentyLevels(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string report = (folder / "report.jsonl").string();
  std::vector<std::string> args = {GameBinary().string(),
                                   "--headless",
                                   "--autoplay",
                                   "--levels",
                                   "20",
                                   "--seed",
                                   "1",
                                   "--report",
                                   report,
                                   "--data-dir",
                                   (folder / "data").string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  RunResult result;
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return result;
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  result.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.peakKilobytes = usage.ru_maxrss;
  std::ifstream in(report);
  std::string line, last;
  while (std::getline(in, line)) last = line;
  const nlohmann::json summary = nlohmann::json::parse(last, nullptr, false);
  if (summary.is_object() && summary.value("summary", false)) {
    result.gameSeconds = summary.value("game_seconds", 0.0);
    result.levels = summary.value("levels", 0);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return result;
}

void BM_AutoplayTwentyLevels(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / ("vantaro-bench-" + std::to_string(getpid()));
  double wall = 0, game = 0;
  long peak = 0;
  int levels = 0;
  for (auto _ : state) {
    const RunResult run = PlayTwentyLevels(folder);
    if (!run.ok) {
      state.SkipWithError("the run did not finish with a report");
      break;
    }
    state.SetIterationTime(run.wallSeconds);
    wall += run.wallSeconds;
    game += run.gameSeconds;
    levels = run.levels;
    peak = std::max(peak, run.peakKilobytes);
  }
  fs::remove_all(folder);
  state.counters["levels"] = levels;
  state.counters["game_seconds"] = state.iterations() > 0 ? game / state.iterations() : 0;
  state.counters["game_seconds_per_wall_second"] = wall > 0 ? game / wall : 0;
  state.counters["peak_rss_mb"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_AutoplayTwentyLevels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vantaro
