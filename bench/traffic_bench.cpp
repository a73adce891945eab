// A road full of traffic played headless: 40 traffic cars (the shipped car template) on a road
// of 40 slots, a slot leaving the start every interval and a despawner at the far end, run for
// 60 s of game time at 60 frames a second. The rate is game seconds per wall second.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/allocation_counter.h"
#include "engine/assets/asset_database.h"
#include "engine/core/runtime.h"
#include "engine/path/spline_path.h"
#include "engine/physics/box_collider.h"
#include "src/game/cars/car_despawner_behaviour.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/road/traffic_controller.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"

namespace vantaro {
namespace {

constexpr int kCars = 40;
constexpr int kFramesPerSecond = 60;
constexpr double kPlayedSeconds = 60;

TrafficController* BuildRoad(engine::Runtime& runtime) {
  runtime.time().targetFrameRate = kFramesPerSecond;
  runtime.CreateEntity("GameConfig")->AddComponent<GameConfig>();
  const float slot = 1.5f + 0.75f;  // the shipped car and the default follow distance
  const float length = kCars * slot;
  engine::Entity* pathEntity = runtime.CreateEntity("RoadPath");
  auto* path = pathEntity->AddComponent<engine::SplinePath>(
      engine::SmoothWaypoints({{-length / 2, 0, 0}, {0, 0, 0}, {length / 2, 0, 0}}, false));
  engine::Entity* destroyer = runtime.CreateEntity("Destroyer");
  destroyer->transform().SetPosition({length / 2 + 0.5f, 0.35f, 0});
  destroyer->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  destroyer->AddComponent<CarDespawnerBehaviour>();

  auto* road = runtime.CreateEntity("Road")->AddComponent<TrafficController>();
  road->carTemplates = {engine::AssetDatabase::Load<engine::Template>("Templates/Cars/TrafficCar")};
  road->trafficPath = path;
  road->destroyer = destroyer;
  LevelData level;
  level.SpawnSequenceText = "1";
  level.TrafficFlowSpeed = 4.5f;
  const RemoteDataAccessController builtIn;
  road->Initialize(level, false, false, LevelType::Default, TrafficTuning::FromRemote(builtIn, 1));
  return road;
}

void BM_TrafficRoadMinuteOfPlay(benchmark::State& state) {
  engine::Runtime runtime;
  TrafficController* road = BuildRoad(runtime);
  const int frames = static_cast<int>(kPlayedSeconds * kFramesPerSecond);
  std::size_t carFrames = 0;
  const long long allocationsBefore = AllocationCount();
  for (auto _ : state) {
    for (int i = 0; i < frames; ++i) {
      runtime.Tick();
      carFrames += road->CarsOnTheRoad().size();
    }
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["game_seconds_per_wall_second"] =
      benchmark::Counter(iterations * kPlayedSeconds, benchmark::Counter::kIsRate);
  state.counters["cars_on_the_road"] =
      benchmark::Counter(static_cast<double>(carFrames) / (iterations * frames));
  state.counters["allocations_per_game_second"] = benchmark::Counter(
      static_cast<double>(AllocationCount() - allocationsBefore) / (iterations * kPlayedSeconds));
}
BENCHMARK(BM_TrafficRoadMinuteOfPlay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantaro
