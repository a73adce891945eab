// One frame of the heaviest shipped level (level 106, two lots) played by the built-in player,
// headless as `vantaro --headless --autoplay` runs it: the wall time of a frame and the heap
// allocations it makes, over ten seconds of play from the level's third second (start-up,
// menus and the level's loading excluded).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/heaviest_level.h"
#include "bench/allocation_counter.h"
#include "bench/scratch_store.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/layout_pass.h"
#include "src/game/autoplay/autoplay_player.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/gamecycle/kel_level_behaviour_base.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace {

constexpr int kFramesMeasured = 600;  // ten seconds at 60 frames a second
constexpr double kMeasureFromSecond = 3;

bool PlayingALevel() {
  const vantaro::KelGameController* cycle = vantaro::KelGameController::Instance();
  const vantaro::KelLevelBehaviourBase* level = cycle ? cycle->CurrentLevel() : nullptr;
  return level && level->isInitialized() && !level->IsCompleted();
}

void BM_BusyLevelFrame(benchmark::State& state) {
  double wall = 0;
  long long frames = 0, allocations = 0;
  for (auto _ : state) {
    bench::ScratchStore prefs;
    vantaro::KelPlayerDataManager::SetIntPlayerPref(vantaro::KelGameController::CurrentLevelKey,
                                                    kHeaviestLevelNumber);
    engine::Runtime runtime;
    vantaro::autoplay::AutoplayPlayer player(runtime, /*skill=*/1, /*seed=*/1);
    if (!engine::InstantiateTemplate("Templates/Game")) {
      state.SkipWithError("the game scene did not load");
      return;
    }
    // As the headless front end runs it: nothing drawn, the UI laid out only when hit tested.
    runtime.GetService<engine::RenderSystem>().SetBackend(
        std::make_unique<engine::NullRenderBackend>(/*readsRenderLists=*/false));
    runtime.GetService<engine::LayoutPass>().SetRunEachFrame(false);
    while (engine::Time::Seconds() < kMeasureFromSecond) runtime.Tick();
    if (!PlayingALevel()) {
      state.SkipWithError("no level is being played when the measure begins");
      return;
    }

    const long long allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesMeasured; ++i) runtime.Tick();
    if (!PlayingALevel()) {
      state.SkipWithError("the level ended before the measure did");
      return;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    allocations += AllocationCount() - allocationsBefore;
    state.SetIterationTime(seconds);
    wall += seconds;
    frames += kFramesMeasured;
  }
  if (frames == 0) return;
  state.counters["us_per_frame"] = wall * 1e6 / static_cast<double>(frames);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_BusyLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
