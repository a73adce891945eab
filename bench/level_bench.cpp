// The heaviest shipped level (two lots of 8 and 7 cars, level 106 of the default order),
// headless: the time to load and initialise it, and how many simulated seconds of play run
// per wall second in the whole game with the input pressed again and again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/heaviest_level.h"
#include "bench/scratch_store.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/pointer_script.h"
#include "src/game/progression/vantaro_unlockables_controller.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace {

constexpr const char* kHeaviestTemplate = "two_lots";
constexpr const char* kHeaviestLayout = "twin_lots_layout";
constexpr const char* kHeaviestLevel = "newuniquelevel_91";

using bench::ScratchStore;

void BM_LevelLoadAndInitialise(benchmark::State& state) {
  ScratchStore prefs;
  engine::Runtime runtime;
  vantaro::KelPlayerDataManager::SetIntPlayerPref(vantaro::KelGameController::CurrentLevelKey,
                                                  kHeaviestLevelNumber);
  if (!engine::InstantiateTemplate("Templates/GameConfig") ||
      !engine::InstantiateTemplate("Templates/VantaroUnlockablesController")) {
    state.SkipWithError("the content templates did not load");
    return;
  }
  vantaro::VantaroUnlockablesController::Instance()->Initialize();
  auto* cycle =
      runtime.CreateEntity("KelGameController")->AddComponent<vantaro::KelGameController>();
  for (auto _ : state) {
    cycle->LoadNextLevel(kHeaviestTemplate, kHeaviestLayout, kHeaviestLevel);
    state.PauseTiming();
    if (!cycle->CurrentLevel() || !cycle->CurrentLevel()->isInitialized()) {
      state.SkipWithError("the level did not initialise");
      return;
    }
    cycle->DisposeLevel();
    runtime.Tick();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelLoadAndInitialise)->Unit(benchmark::kMillisecond);

// Presses for 2.5 s every 3 s: each level waits for a fresh press once its first car stands at
// the stop point, so a hold that began in an earlier level would move nothing.
engine::PointerScript PressAgainAndAgain(double seconds) {
  std::string text;
  for (double t = 1; t < seconds; t += 3) {
    text += std::to_string(t) + " down 540 960\n" + std::to_string(t + 2.5) + " up 540 960\n";
  }
  std::string error;
  return *engine::PointerScript::Parse(text, error);
}

void BM_HeadlessPlay(benchmark::State& state) {
  constexpr double kSimulatedSeconds = 60;
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    ScratchStore prefs;
    vantaro::KelPlayerDataManager::SetIntPlayerPref(vantaro::KelGameController::CurrentLevelKey,
                                                    kHeaviestLevelNumber);
    engine::Runtime runtime;
    engine::PointerScriptPlayer pointer(runtime, PressAgainAndAgain(kSimulatedSeconds));
    if (!engine::InstantiateTemplate("Templates/Game")) {
      state.SkipWithError("the game scene did not load");
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    while (engine::Time::Seconds() < kSimulatedSeconds) runtime.Tick();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += engine::Time::Seconds();
  }
  state.counters["simulated_seconds_per_wall_second"] = simulated / wall;
}
BENCHMARK(BM_HeadlessPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
