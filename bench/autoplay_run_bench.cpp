// The whole game played by the built-in player: `vantaro --headless --autoplay --levels 20
// --seed 1` on a fresh data directory, as a separate process (the vantaro built beside this
// benchmark). It reports the game seconds the run simulated per wall second and the run's peak
// resident memory. The same for the heaviest stretch of the level order (levels 100 to 109),
// and the start-up of a headless run: one frame on a fresh data directory, as each of
// `vantaro balance`'s one-level runs begins.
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

// Each iteration wipes a scratch folder, starts the game as a child process that writes its report
// there, waits for it to exit and reads the last report line. The child's wall time is handed to
// the benchmark as the iteration time, since the work happens outside this process. Totals
// gathered over the iterations become the counters at the end.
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

struct Exit {
  bool ok = false;
  double wallSeconds = 0;
  long peakKilobytes = 0;
};

// Runs the game with `args` (its output thrown away) and waits for it.
Exit RunGame(std::vector<std::string> args) {
  args.insert(args.begin(), GameBinary().string());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  Exit exit;
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return exit;
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  exit.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  exit.peakKilobytes = usage.ru_maxrss;
  exit.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return exit;
}

// A fresh data directory under `folder` whose stored level is `firstLevel`.
std::string FreshDataDirectory(const fs::path& folder, int firstLevel) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string data = (folder / "data").string();
  if (firstLevel > 1) {
    RunGame({"prefs", "set", "currentLevel", std::to_string(firstLevel), "--kind", "int",
             "--data-dir", data});
  }
  return data;
}

RunResult PlayLevels(const fs::path& folder, int firstLevel, int levels) {
  const std::string data = FreshDataDirectory(folder, firstLevel);
  const std::string report = (folder / "report.jsonl").string();
  const Exit exit = RunGame({"--headless", "--autoplay", "--levels", std::to_string(levels),
                             "--seed", "1", "--report", report, "--data-dir", data});
  RunResult result;
  result.wallSeconds = exit.wallSeconds;
  result.peakKilobytes = exit.peakKilobytes;
  std::ifstream in(report);
  std::string line, last;
  while (std::getline(in, line)) last = line;
  const nlohmann::json summary = nlohmann::json::parse(last, nullptr, false);
  if (summary.is_object() && summary.value("summary", false)) {
    result.gameSeconds = summary.value("game_seconds", 0.0);
    result.levels = summary.value("levels", 0);
    result.ok = exit.ok;
  }
  return result;
}

fs::path ScratchFolder() {
  return fs::temp_directory_path() / ("vantaro-bench-" + std::to_string(getpid()));
}

void PlayAndReport(benchmark::State& state, int firstLevel, int levelCount) {
  const fs::path folder = ScratchFolder();
  double wall = 0, game = 0;
  long peak = 0;
  int levels = 0;
  for (auto _ : state) {
    const RunResult run = PlayLevels(folder, firstLevel, levelCount);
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

void BM_AutoplayTwentyLevels(benchmark::State& state) { PlayAndReport(state, 1, 20); }
BENCHMARK(BM_AutoplayTwentyLevels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AutoplayLevels100To109(benchmark::State& state) { PlayAndReport(state, 100, 10); }
BENCHMARK(BM_AutoplayLevels100To109)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Start, one frame of the first level's loading, and exit; the data directory is made before
// the clock starts.
void BM_HeadlessStartUp(benchmark::State& state) {
  const fs::path folder = ScratchFolder();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string data = FreshDataDirectory(folder, 1);
    state.ResumeTiming();
    const Exit exit = RunGame({"--headless", "--no-ads", "--frames", "1", "--data-dir", data});
    if (!exit.ok) {
      state.SkipWithError("the run did not exit cleanly");
      break;
    }
    state.SetIterationTime(exit.wallSeconds);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_HeadlessStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace vantaro
