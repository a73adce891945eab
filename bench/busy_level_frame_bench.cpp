// One frame of the heaviest shipped level (level 106, two lots) played by the built-in player,
// headless as `vantaro --headless --autoplay` runs it: the wall time of a frame and the heap
// allocations it makes, over ten seconds of play from the level's third second (start-up,
// menus and the level's loading excluded). Run with the road's pickups as the level makes them
// (items:1), with none at all (items:0), and with 30 coins kept on the main road (items:30/of:0):
// the items should cost the frame little. Then the same 30 coins that nobody picks up (of:2:
// the items alone, without the pickups' stored credits and flights), and 30 combo items (of:1),
// whose pickups start combos and so change the play itself. The store is opened as the headless
// game opens it. Besides the wall time, the game thread's CPU time a frame (steadier on a shared
// machine) and the items riding the main road on average.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <memory>

#include "bench/allocation_counter.h"
#include "bench/heaviest_level.h"
#include "bench/scratch_store.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/path/path_waypoint.h"
#include "engine/path/spline_path.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/layout_pass.h"
#include "src/game/autoplay/autoplay_player.h"
#include "src/game/collectables/collectable_collector_behaviour.h"
#include "src/game/collectables/collectable_items.h"
#include "src/game/collectables/road_item_ride.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/road/traffic_controller.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/gamecycle/kel_level_behaviour_base.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace {

constexpr int kFramesMeasured = 600;  // ten seconds at 60 frames a second
constexpr double kMeasureFromSecond = 3;

enum ItemsOnTheRoad { kNoItems = 0, kLevelsItems = 1, kThirtyItems = 30 };
// What the 30 are: coins (a pickup pays and flies to the counter), combo items (pickups fill
// the combo, whose runs make merged cars knock traffic off the road: more play, not items), or
// coins that no lot car picks up (collectors off: the cost of the items alone).
enum ThirtyOf { kCoins = 0, kComboItems = 1, kUnpickedCoins = 2 };

vantaro::TrafficController* MainRoad() {
  const vantaro::KelGameController* cycle = vantaro::KelGameController::Instance();
  auto* level =
      dynamic_cast<vantaro::VantaroLevelBehaviour*>(cycle ? cycle->CurrentLevel() : nullptr);
  return level ? level->trafficController.Get() : nullptr;
}

// The items riding the main road now.
int ItemCount() {
  vantaro::TrafficController* road = MainRoad();
  return road ? road->ItemRide().ItemCount() : 0;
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
void KeepItems(int count, ThirtyOf kind, bool spread) {
  vantaro::TrafficController* road = MainRoad();
  if (!road || !road->trafficPath) return;
  const engine::Asset<engine::Template>& item =
      kind == kComboItems ? road->_collectableComboItemTemplate : road->collectableCoinTemplate;
  if (!item) return;
  const float length = road->trafficPath->PathLength();
  for (int i = ItemCount(); i < count; ++i) {
    road->SpawnCollectable(item,
                           spread ? length * static_cast<float>(i) / static_cast<float>(count) : 0);
  }
}

void SwitchCollectorsOff(engine::Runtime& runtime) {
  for (engine::Component* c : runtime.OfExactType<vantaro::CollectableCollectorBehaviour>()) {
    static_cast<vantaro::CollectableCollectorBehaviour*>(c)->activated = false;
  }
}

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One measured frame, a function of its own so that a profiler can count these alone
// (valgrind --tool=callgrind --toggle-collect='*PlayMeasuredFrame*').
[[gnu::noinline]] void PlayMeasuredFrame(engine::Runtime& runtime, ItemsOnTheRoad items,
                                         ThirtyOf kind) {
  if (items == kThirtyItems) KeepItems(kThirtyItems, kind, /*spread=*/false);
  if (items == kThirtyItems && kind == kUnpickedCoins) SwitchCollectorsOff(runtime);
  runtime.Tick();
}

bool PlayingALevel() {
  const vantaro::KelGameController* cycle = vantaro::KelGameController::Instance();
  const vantaro::KelLevelBehaviourBase* level = cycle ? cycle->CurrentLevel() : nullptr;
  return level && level->isInitialized() && !level->IsCompleted();
}

void BM_BusyLevelFrame(benchmark::State& state) {
  double wall = 0, cpu = 0;
  long long frames = 0, allocations = 0, itemFrames = 0, pickups = 0;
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
    const auto kind = static_cast<ThirtyOf>(state.range(1));
    if (items == kNoItems) RemoveItems(runtime);
    if (items == kThirtyItems) KeepItems(kThirtyItems, kind, /*spread=*/true);
    runtime.Tick();

    using Collector = vantaro::CollectableCollectorBehaviour;
    const engine::SubscriptionId coinPickups =
        Collector::CollectedCoin.Subscribe([&](int, const engine::Vec3&) { ++pickups; });
    const engine::SubscriptionId comboItemPickups =
        Collector::CollectedComboItem.Subscribe([&](float, const engine::Vec3&) { ++pickups; });
    const engine::SubscriptionId keyPickups =
        Collector::CollectedKeyItem.Subscribe([&](const engine::Vec3&) { ++pickups; });
    const long long allocationsBefore = AllocationCount();
    const double cpuBefore = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesMeasured; ++i) {
      PlayMeasuredFrame(runtime, items, kind);
      itemFrames += ItemCount();
    }
    cpu += ThreadCpuSeconds() - cpuBefore;
    Collector::CollectedCoin.UnSubscribe(coinPickups);
    Collector::CollectedComboItem.UnSubscribe(comboItemPickups);
    Collector::CollectedKeyItem.UnSubscribe(keyPickups);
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
  // The game's own thread only: steadier than the wall time on a machine others use.
  state.counters["cpu_us_per_frame"] = cpu * 1e6 / static_cast<double>(frames);
  state.counters["pickups_per_run"] =
      static_cast<double>(pickups) / static_cast<double>(state.iterations());
  state.counters["main_road_items"] = static_cast<double>(itemFrames) / static_cast<double>(frames);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_BusyLevelFrame)
    ->ArgNames({"items", "of"})
    ->Args({kNoItems, kCoins})
    ->Args({kLevelsItems, kCoins})
    ->Args({kThirtyItems, kCoins})
    ->Args({kThirtyItems, kUnpickedCoins})
    ->Args({kThirtyItems, kComboItems})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

namespace {

// The items' own share of a frame, without the play around them: one physics step of a road
// 44 units long carrying `items` (spinning, at 5 units a second, the ones that leave at the end
// put back at its start) past 24 lot-car collectors, two of them at the road's side where a
// merge reaches it.
void BM_RoadItemRideStep(benchmark::State& state) {
  engine::Runtime runtime;
  engine::Entity* roadEntity = runtime.CreateEntity("Road");
  auto* path = roadEntity->AddComponent<engine::SplinePath>(
      engine::SmoothWaypoints({{-22, 0, 0}, {22, 0, 0}}, false));
  auto* ride = roadEntity->AddComponent<vantaro::RoadItemRide>();
  ride->Follow(path, nullptr, vantaro::RoadItemRide::UpdateMethod::PhysicsStep);
  ride->speed = 5;
  const auto count = static_cast<int>(state.range(0));
  const auto refill = [&] {
    for (int i = ride->ItemCount(); i < count; ++i) {
      engine::Entity* root = ride->TakeSpare(nullptr);
      if (!root) {
        root = runtime.CreateEntity("Coin", roadEntity);
        runtime.CreateEntity("Model", root);
        root->AddComponent<vantaro::CollectableCoinBehaviour>();
        ride->MadeSpareable(root, nullptr);
      }
      ride->Carry(*root->GetComponent<vantaro::CollectableItem>(),
                  44.0f * static_cast<float>(i) / static_cast<float>(count));
    }
  };
  for (int i = 0; i < static_cast<int>(state.range(1)); ++i) {
    engine::Entity* car = runtime.CreateEntity("LotCar");
    const bool atTheRoad = i < 2;
    car->transform().SetPosition({static_cast<float>(i % 6) * 2 - 5, 0,
                                  atTheRoad ? 1.5f : 6.0f + static_cast<float>(i / 6) * 2});
    car->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    car->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.6f, 1.5f});
    car->AddComponent<vantaro::CollectableCollectorBehaviour>();
  }
  refill();
  runtime.Tick();
  for (auto _ : state) {
    ride->Advance(0.02f);
    refill();  // from the spares, as a road makes new items
  }
  state.counters["items"] = ride->ItemCount();
  state.counters["spares"] = ride->SpareCount();
  state.counters["children"] = roadEntity->ChildCount();
}
BENCHMARK(BM_RoadItemRideStep)
    ->ArgNames({"items", "collectors"})
    ->Args({0, 24})
    ->Args({3, 24})
    ->Args({30, 24})
    ->Args({30, 0})
    ->Args({3, 0})
    ->Unit(benchmark::kNanosecond);

}  // namespace
