// Cost of one fixed step of a playing lot: 10 lot cars queued on their exit paths, each
// following the one ahead with its 4 probes, the front one waiting at its stop point in
// physics, and 40 traffic cars riding a closed road, all from the shipped car templates.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/assets/template.h"
#include "engine/core/runtime.h"
#include "engine/path/spline_path.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_manager.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/game/lot/parking_lot_controller.h"
#include "src/game/lot/road_join_detector.h"
#include "src/game/lot/vantaro_input_controller.h"

namespace vantaro {
namespace {

// Puts a queued lot and a ring road into one runtime, lets them run until they have settled, then
// times single frames. BuildPlayingLot creates the ground, config and input first, then the lot,
// and starts the lot only once its car and path lists are filled. Both groups of cars live in the
// same runtime, so each timed Tick pays for the two together. Building and settling stay outside
// the timed loop.
constexpr int kLotCars = 10;
constexpr int kTrafficCars = 40;

engine::SplinePath* MakePath(engine::Runtime& runtime, const std::vector<engine::Vec3>& points,
                             bool looped) {
  return runtime.CreateEntity("Path")->AddComponent<engine::SplinePath>(
      engine::SmoothWaypoints(points, looped));
}

void BuildPlayingLot(engine::Runtime& runtime) {
  runtime.time().targetFrameRate = 50;  // one fixed step per frame
  runtime.GetService<engine::TweenManager>();
  engine::Entity* ground = runtime.CreateEntity("Ground");
  // The box is 1 high and centred at -0.5, so its top face lies at y = 0, the height of the path
  // points.
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
  runtime.CreateEntity("GameConfig")->AddComponent<GameConfig>()->_roadJoinScoreConfig = {
      {10, 20, 30}, 2};
  auto* input = runtime.CreateEntity("Input")->AddComponent<VantaroInputController>();

  engine::Entity* lotEntity = runtime.CreateEntity("Lot");
  auto* lot = lotEntity->AddComponent<ParkingLotController>();
  lot->roadJoinDetector = runtime.CreateEntity("Exit", lotEntity)->AddComponent<RoadJoinDetector>();
  LevelData level;
  level.CarCount = {kLotCars};
  level.MaxMovementSpeed = 4;
  level.MaxMoveBackSpeed = 2;
  level.SetStopDistanceBackwards({4});
  level.SetRoadJoinDistanceBackwards({2});
  for (int i = 0; i < kLotCars; ++i) {
    engine::Entity* car = engine::InstantiateTemplate("Templates/Cars/LotCar");
    // Priorities fall from the front of the queue to its back: car 0 gets 10, car 9 gets 1.
    car->GetComponent<LotCarBehaviour>()->priority = kLotCars - i;
    lot->_allCarsInTheLot.emplace_back(car->GetComponent<LotCarBehaviour>());
    // Paths start 2.5 apart and share their end at z = 12, with the middle point halfway: car 4
    // starts at -10 and passes z = 1. Car and path are appended in the same pass, so index i means
    // the same car in both lists.
    const float slot = -2.5f * static_cast<float>(i);
    lot->_normalLotCarPaths.emplace_back(
        MakePath(runtime, {{0, 0, slot}, {0, 0, 6 + slot / 2}, {0, 0, 12}}, false));
  }
  // The lambda copies the pointer, not a reference to the local, so it still works after this
  // function returns.
  lot->Initialize(level, 0, LevelType::Default, [input] { return input->ShouldMoveCars(); });
  lot->StartCars();

  std::vector<engine::Vec3> ring;  // a closed road well away from the lot
  for (int i = 0; i < 16; ++i) {
    // The angle step is a sixteenth of a full turn. The first point is not repeated, because the
    // looped flag closes the ring.
    const float a = static_cast<float>(i) * 0.3926991f;
    ring.push_back({40 + 18 * std::cos(a), 0, 18 * std::sin(a)});
  }
  engine::SplinePath* road = MakePath(runtime, ring, true);
  // Spreads the cars evenly over the whole loop: about 113 / 40, or 2.8 between neighbours.
  const float pitch = road->PathLength() / kTrafficCars;
  for (int i = 0; i < kTrafficCars; ++i) {
    auto* traffic = engine::InstantiateTemplate("Templates/Cars/TrafficCar")
                        ->GetComponent<TrafficCarBehaviour>();
    traffic->Initialize(road, 4);
    traffic->dolly->SetCartPosition(pitch * static_cast<float>(i));
  }
  runtime.RunFrames(400);  // the queue closes up behind the front car
}

void BM_LotFixedStep(benchmark::State& state) {
  engine::Runtime runtime;
  BuildPlayingLot(runtime);
  // Read after the build, so that setup allocations stay out of the average.
  const long long allocationsBefore = AllocationCount();
  for (auto _ : state) runtime.Tick();
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - allocationsBefore),
                         benchmark::Counter::kAvgIterations);
  // A snapshot after the last step, unlike the allocations, which are averaged over the
  // iterations.
  state.counters["touching_pairs"] =
      static_cast<double>(runtime.GetService<engine::PhysicsWorld>().TouchingPairCount());
}
BENCHMARK(BM_LotFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantaro
