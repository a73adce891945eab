// One frame of the runtime with a busy but steady scene: components updating, tweens looping
// and timed sequences waiting. Reports the time per frame and the heap allocations per frame
// (a steady frame should make none).
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace {

using namespace engine;

class Busy : public Component {
 public:
  float value = 0;
  int updates = 0;
  int fixedUpdates = 0;

 protected:
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
};

Routine WaitFarAhead() { co_await WaitForSeconds{1e9}; }

void BM_SteadyFrame(benchmark::State& state) {
  constexpr int kComponents = 1000;
  constexpr int kTweens = 200;
  constexpr int kRoutines = 200;

  const long long atSetup = AllocationCount();
  Runtime runtime;
  std::vector<Busy*> busy;
  for (int i = 0; i < kComponents; ++i) {
    Entity* e = runtime.CreateEntity("busy");
    busy.push_back(e->AddComponent<Busy>());
  }
  for (int i = 0; i < kTweens; ++i) {
    Busy* b = busy[i];
    Tween::To<float>(
        b, [b] { return b->value; }, [b](float v) { b->value = v; }, 1.0f, 0.5f + i * 0.01f)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (int i = 0; i < kRoutines; ++i) busy[kComponents - 1 - i]->StartCoroutine(WaitFarAhead());
  runtime.RunFrames(10);  // starts, first tween steps, lists at their working size

  TweenManager& tweens = runtime.GetService<TweenManager>();
  if (AllocationCount() == atSetup) {
    state.SkipWithError("the allocation counter is not hooked in");
    return;
  }
  const long long before = AllocationCount();
  for (auto _ : state) runtime.Tick();
  const long long allocations = AllocationCount() - before;

  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["tweens"] = tweens.ActiveCount();
  state.counters["routines"] = runtime.routines().RunningCount();
  state.counters["components"] = runtime.LiveComponentCount();
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
