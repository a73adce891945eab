// Memory of a long session in a window: `vantaro --autoplay` plays on a fresh data directory
// in a real window (OpenGL, the real clock) while its memory is read from the kernel after the
// 10th and the 20th completed level (won or lost, by its level report). The remote level order
// makes levels 11 to 20 the same ten levels as 1 to 10, so a steady game holds no more after
// twenty levels than after ten: what each level loads (meshes and their GPU copies, glyphs,
// sounds) goes with it, and nothing new is met the second time round.
//
// Private memory is what the game itself holds (from /proc/PID/smaps): its heap, its other
// anonymous mappings and shared memory, and the written pages of mapped files, whichever process
// maps them too. Clean pages of mapped files (libraries' code, which the kernel can drop and
// read again) are left out, and so is everything of the GL driver's files: under a software GL
// that driver (Mesa and LLVM) is tens of megabytes of code and relocated data no hardware
// driver would map. The parts are given after the 20th level, with what was left out, and
// resident memory too.
//
// It plays in real time, about five minutes. From a Release build, under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/vantaro_bench
//   --benchmark_filter=WindowMemory
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "bench/windowed_game.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kFirstSample = 10;
constexpr int kSecondSample = 20;
constexpr auto kMostWallTime = 20min;

// The first ten levels of the shipped order, played twice.
constexpr const char* kTenLevels =
    "tutorial_uniqueanddefault,newuniquelevel_1,newuniquelevel_2,newuniquelevel_155,"
    "newuniquelevel_18,bonus_level,newuniquelevel_4,newuniquelevel_142,newuniquelevel_7,"
    "newuniquelevel_133";

// A remote configuration with that order and no rating prompt in the way.
fs::path WriteRemoteConfig(const fs::path& folder) {
  const fs::path file = folder / "remote.json";
  std::ofstream out(file);
  out << R"({"level_order": ")" << kTenLevels << "," << kTenLevels
      << R"(", "first_rate_us_level": "999"})";
  return file;
}

// Completed levels so far: the report's level lines (its summary line comes at the end only).
int CompletedLevels(const fs::path& report) {
  std::ifstream in(report);
  std::string line;
  int levels = 0;
  while (std::getline(in, line)) levels += line.find("\"level_number\"") != std::string::npos;
  return levels;
}

void BM_WindowMemoryOverTwentyLevels(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under Xvfb or with DISPLAY set");
    return;
  }
  const fs::path folder = fs::temp_directory_path() / "vantaro-memory-bench";
  long afterFirst = 0, afterSecond = 0, peak = 0;
  bench::WindowedGame::OwnMemory privateFirst, privateSecond;
  for (auto _ : state) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path report = folder / "report.jsonl";
    const auto start = std::chrono::steady_clock::now();
    // One level more than sampled, so the game is still there to be read after the last.
    bench::WindowedGame game({"--autoplay", "--levels", std::to_string(kSecondSample + 1),
                              "--report", report.string(), "--data-dir", (folder / "data").string(),
                              "--remote-config", WriteRemoteConfig(folder).string(),
                              "--notifications-permission", "granted"});
    afterFirst = afterSecond = 0;
    while (std::chrono::steady_clock::now() - start < kMostWallTime && !afterSecond) {
      game.Log();  // drained, so the game never waits on a full pipe
      const int levels = CompletedLevels(report);
      if (!afterFirst && levels >= kFirstSample) {
        afterFirst = game.ResidentKilobytes();
        privateFirst = game.OwnKilobytes();
      }
      if (levels >= kSecondSample) {
        afterSecond = game.ResidentKilobytes();
        privateSecond = game.OwnKilobytes();
      }
      std::this_thread::sleep_for(100ms);
    }
    peak = game.PeakResidentKilobytes();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!afterFirst || !afterSecond) {
      state.SkipWithError("the game did not complete twenty levels");
      break;
    }
  }
  fs::remove_all(folder);
  state.counters["rss_mb_after_10_levels"] = static_cast<double>(afterFirst) / 1024;
  state.counters["rss_mb_after_20_levels"] = static_cast<double>(afterSecond) / 1024;
  state.counters["growth_mb_10_to_20"] = static_cast<double>(afterSecond - afterFirst) / 1024;
  state.counters["peak_rss_mb"] = static_cast<double>(peak) / 1024;
  const auto mb = [](long kilobytes) { return static_cast<double>(kilobytes) / 1024; };
  state.counters["private_mb_after_10_levels"] = mb(privateFirst.kilobytes);
  state.counters["private_mb_after_20_levels"] = mb(privateSecond.kilobytes);
  state.counters["private_growth_mb_10_to_20"] =
      mb(privateSecond.kilobytes - privateFirst.kilobytes);
  state.counters["heap_growth_mb_10_to_20"] =
      mb(privateSecond.heapKilobytes - privateFirst.heapKilobytes);
  state.counters["other_anonymous_growth_mb_10_to_20"] =
      mb(privateSecond.otherAnonymousKilobytes - privateFirst.otherAnonymousKilobytes);
  state.counters["heap_mb_after_20_levels"] = mb(privateSecond.heapKilobytes);
  state.counters["other_anonymous_mb_after_20_levels"] = mb(privateSecond.otherAnonymousKilobytes);
  state.counters["dirty_file_mb_after_20_levels"] = mb(privateSecond.dirtyFileKilobytes);
  state.counters["left_out_clean_file_mb_after_20_levels"] = mb(privateSecond.cleanFileKilobytes);
  state.counters["left_out_gl_driver_written_mb_after_20_levels"] =
      mb(privateSecond.driverFileKilobytes);
}
BENCHMARK(BM_WindowMemoryOverTwentyLevels)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace vantaro
