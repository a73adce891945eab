// Cost of one fixed step with a lot-like load: 100 kinematic boxes moved along circles by
// their own FixedUpdate (4 of them stir a pen of 20 dynamic boxes so these keep colliding),
// 8 static trigger gates on the circles and a trigger on every fourth kinematic box.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/allocation_counter.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

// Heap allocations are counted by bench/allocation_counter (Bullet's own pools use malloc and
// are not counted), to show a warmed-up step allocates nothing.
namespace engine {
namespace {

class Orbit : public Component {
 public:
  Orbit(float radius, float phase, float speed) : _radius(radius), _angle(phase), _speed(speed) {}
  void FixedUpdate() override {
    _angle += _speed * Time::FixedDeltaTime();
    transform().SetPosition({_radius * std::cos(_angle), 0.5f, _radius * std::sin(_angle)});
    transform().SetRotation(QuatAngleAxis(-_angle * kRadToDeg, kUp));
  }

 private:
  float _radius, _angle, _speed;
};

Entity* AddBox(Runtime& runtime, const std::string& name, const Vec3& position, const Vec3& size,
               int bodyKind /* 0 static, 1 kinematic, 2 dynamic */, bool trigger,
               Entity* parent = nullptr) {
  Entity* e = runtime.CreateEntity(name, parent);
  e->SetActive(false);
  e->transform().SetPosition(position);
  if (bodyKind != 0) e->AddComponent<Rigidbody>()->SetIsKinematic(bodyKind == 1);
  auto* box = e->AddComponent<BoxCollider>();
  box->size = size;
  box->isTrigger = trigger;
  e->SetActive(true);
  return e;
}

void BuildLot(Runtime& runtime) {
  runtime.time().targetFrameRate = 50;  // one fixed step per frame
  AddBox(runtime, "ground", {0, -0.5f, 0}, {60, 1, 60}, 0, false);
  for (int side = 0; side < 4; ++side) {  // a pen of 6 x 6 around the origin
    const float a = side * 1.5707963f;
    AddBox(runtime, "wall", {3.2f * std::cos(a), 1, 3.2f * std::sin(a)}, {0.4f, 2, 6.8f}, 0, false)
        ->transform()
        .SetRotation(QuatAngleAxis(-a * kRadToDeg, kUp));
  }
  for (int i = 0; i < 20; ++i) {
    AddBox(runtime, "crate", {-2 + (i % 5) * 1.0f, 0.5f + (i / 5) * 1.1f, -1 + (i % 3) * 1.0f},
           {0.8f, 0.8f, 0.8f}, 2, false);
  }
  for (int i = 0; i < 8; ++i) {
    const float a = i * 0.7853982f;
    AddBox(runtime, "gate", {8 * std::cos(a), 1, 8 * std::sin(a)}, {2, 2, 2}, 0, true);
  }
  for (int i = 0; i < 100; ++i) {
    const bool stirrer = i < 4;
    const float radius = stirrer ? 1.6f : 4.5f + (i % 16) * 0.5f;
    Entity* car = AddBox(runtime, "car", {radius, 0.5f, 0}, {0.6f, 0.6f, 1.2f}, 1, false);
    car->AddComponent<Orbit>(radius, i * 0.37f, stirrer ? 2.0f : 0.8f + (i % 5) * 0.1f);
    if (i % 4 == 0) AddBox(runtime, "sensor", {radius, 0.5f, 1}, {0.6f, 0.6f, 0.6f}, 0, true, car);
  }
  runtime.RunFrames(100);  // let the crates land
}

void BM_FixedStep(benchmark::State& state) {
  Runtime runtime;
  BuildLot(runtime);
  PhysicsWorld& world = runtime.GetService<PhysicsWorld>();
  std::size_t pairs = 0;
  const long long allocationsBefore = AllocationCount();
  for (auto _ : state) {
    runtime.Tick();
    pairs += world.TouchingPairCount();
  }
  state.counters["touching_pairs"] =
      benchmark::Counter(static_cast<double>(pairs), benchmark::Counter::kAvgIterations);
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(AllocationCount() - allocationsBefore),
                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond);

// The lot cars' following probes: short rays forward against one layer.
void BM_ShortRaycast(benchmark::State& state) {
  Runtime runtime;
  BuildLot(runtime);
  int hits = 0;
  int i = 0;
  for (auto _ : state) {
    const float a = (i++ % 628) * 0.01f;
    RaycastHit hit;
    hits += Physics::Raycast({6 * std::cos(a), 0.5f, 6 * std::sin(a)},
                             {-std::sin(a), 0, std::cos(a)}, 0.5f, Physics::kAllLayers, hit);
  }
  state.counters["hit_rate"] =
      benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShortRaycast);

}  // namespace
}  // namespace engine
