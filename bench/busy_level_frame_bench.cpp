// One frame of the heaviest shipped level (level 106, two lots) played by the built-in player,
// headless as `vantaro --headless --autoplay` runs it: the wall time of a frame and the heap
// allocations it makes, over ten seconds of play from the level's third second (start-up,
// menus and the level's loading excluded). Run with the road's pickups as the level makes them
// (/1), with none at all (/0), and with 30 kept on the main road (/30): the items should cost
// the frame little.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/allocation_counter.h"
#include "bench/heaviest_level.h"
#include "bench/scratch_store.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/layout_pass.h"
#include "src/game/autoplay/autoplay_player.h"
#include "src/game/collectables/collectable_items.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/road/traffic_controller.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/gamecycle/kel_level_behaviour_base.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace {

constexpr int kFramesMeasured = 600;  // ten seconds at 60 frames a second
constexpr double kMeasureFromSecond = 3;

enum ItemsOnTheRoad { kNoItems = 0, kLevelsItems = 1, kThirtyItems = 30 };

vantaro::TrafficController* MainRoad() {
  const vantaro::KelGameController* cycle = vantaro::KelGameController::Instance();
  auto* level =
      dynamic_cast<vantaro::VantaroLevelBehaviour*>(cycle ? cycle->CurrentLevel() : nullptr);
  return level ? level->trafficController.Get() : nullptr;
}

int ItemCount(const engine::Runtime& runtime) {
  return static_cast<int>(runtime.OfExactType<vantaro::CollectableCoinBehaviour>().size() +
                          runtime.OfExactType<vantaro::CollectableComboItemBehaviour>().size() +
                          runtime.OfExactType<vantaro::CollectableKeyBehaviour>().size());
}

// No item on any road, and none made later.
void RemoveItems(engine::Runtime& runtime) {
  for (engine::Component* c : runtime.OfExactType<vantaro::TrafficController>()) {
    auto* road = static_cast<vantaro::TrafficController*>(c);
    road->collectableCoinTemplate = {};
    road->collectableKeyTemplate = {};
    road->_collectableComboItemTemplate = {};
  }
  for (const auto* items : {&runtime.OfExactType<vantaro::CollectableCoinBehaviour>(),
                            &runtime.OfExactType<vantaro::CollectableComboItemBehaviour>(),
                            &runtime.OfExactType<vantaro::CollectableKeyBehaviour>()}) {
    for (engine::Component* item : *items) runtime.Destroy(&item->entity());
  }
}

// Tops the main road up to `count` items, spread along it at first and then from its start.
void KeepItems(engine::Runtime& runtime, int count, bool spread) {
  vantaro::TrafficController* road = MainRoad();
  if (!road || !road->trafficPath) return;
  const float length = road->trafficPath->PathLength();
  for (int i = ItemCount(runtime); i < count; ++i) {
    road->SpawnComboItem(spread ? length * static_cast<float>(i) / static_cast<float>(count) : 0);
  }
}

bool PlayingALevel() {
  const vantaro::KelGameController* cycle = vantaro::KelGameController::Instance();
  const vantaro::KelLevelBehaviourBase* level = cycle ? cycle->CurrentLevel() : nullptr;
  return level && level->isInitialized() && !level->IsCompleted();
}

void BM_BusyLevelFrame(benchmark::State& state) {
  double wall = 0;
  long long frames = 0, allocations = 0;
  for (auto _ : state) {
    // As the headless front end opens it: its writes are not synced one by one.
    bench::ScratchStore prefs(engine::PreferenceDurability::CrashSafe);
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

    const auto items = static_cast<ItemsOnTheRoad>(state.range(0));
    if (items == kNoItems) RemoveItems(runtime);
    if (items == kThirtyItems) KeepItems(runtime, kThirtyItems, /*spread=*/true);
    runtime.Tick();

    const long long allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesMeasured; ++i) {
      if (items == kThirtyItems) KeepItems(runtime, kThirtyItems, /*spread=*/false);
      runtime.Tick();
    }
    if (!PlayingALevel()) {
      state.SkipWithError("the level ended before the measure did");
      return;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    allocations += AllocationCount() - allocationsBefore;
    state.SetIterationTime(seconds);
    wall += seconds;
    frames += kFramesMeasured;
  }
  if (frames == 0) return;
  state.counters["us_per_frame"] = wall * 1e6 / static_cast<double>(frames);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_BusyLevelFrame)
    ->ArgName("items")
    ->Arg(kLevelsItems)
    ->Arg(kNoItems)
    ->Arg(kThirtyItems)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
