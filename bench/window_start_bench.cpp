// Cold start: `vantaro` started in a window on a fresh data directory, timed from the moment it
// is spawned to the log's "first interactive frame" line, which the game writes once the frame
// showing the main menu ready for a press has been presented. It also keeps the game's own
// figures (from the start of main(), so without the program's loading by the system): to that
// frame, and to the first frame shown at all (the loading screen's, or the menu's when the
// configuration is there at once).
//
// Start-up waits for the remote configuration, and the local stand-in answers a fetch after a
// simulated network latency (0.3 s by default): the argument is that latency in milliseconds,
// 300 as shipped and 0 for an answer at once.
//
// It needs a display: from a Release build, under Xvfb (software GL),
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/vantaro_bench
//   --benchmark_filter=ColdStart
// Without a sound card, SDL_AUDIODRIVER=dummy saves the time of looking for one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/windowed_game.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kReady = "first interactive frame: the main menu";
constexpr const char* kFirstFrame = "first frame shown: ";

// "... frame 22, 685 ms after start" → 685; -1 when the line says no such thing.
double GameMilliseconds(const std::string& line) {
  const std::size_t end = line.rfind(" ms after start");
  const std::size_t start = line.rfind(", ", end);
  if (end == std::string::npos || start == std::string::npos) return -1;
  return std::strtod(line.c_str() + start + 2, nullptr);
}

void BM_ColdStartToInteractiveMenu(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under Xvfb or with DISPLAY set");
    return;
  }
  const fs::path data = fs::temp_directory_path() / "vantaro-start-bench";
  double gameTotal = 0, firstFrameTotal = 0, slowest = 0;
  for (auto _ : state) {
    fs::remove_all(data);
    const auto spawned = std::chrono::steady_clock::now();
    bench::WindowedGame game({"--data-dir", data.string(), "--remote-config-latency",
                              std::to_string(static_cast<double>(state.range(0)) / 1000)});
    const std::string line = game.WaitForLine(kReady, 30s);
    // Written before the ready line, in the same frame at the latest.
    const std::string first = game.WaitForLine(kFirstFrame, 0ms);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - spawned).count();
    if (line.empty()) {
      state.SkipWithError("the game did not reach its main menu");
      break;
    }
    state.SetIterationTime(wall);
    gameTotal += GameMilliseconds(line);
    // Without that line (an older build), the ready frame stands for it.
    firstFrameTotal += GameMilliseconds(first.empty() ? line : first);
    slowest = std::max(slowest, wall * 1000);
  }
  fs::remove_all(data);
  if (state.iterations() > 0) {
    state.counters["game_reported_ms"] = gameTotal / static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = firstFrameTotal / static_cast<double>(state.iterations());
    state.counters["slowest_ms"] = slowest;
  }
}
BENCHMARK(BM_ColdStartToInteractiveMenu)
    ->ArgName("remote_latency_ms")
    ->Arg(300)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

}  // namespace
}  // namespace vantaro
