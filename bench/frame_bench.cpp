// One frame of the runtime with a busy but steady scene: components updating, tweens looping
// and timed sequences waiting. Reports the time per frame and the heap allocations per frame
// (a steady frame should make none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

// Counts every allocation in this program; the frame loop reads the count before and after.
namespace {
std::atomic<long long> g_allocations{0};

void* CountedAllocate(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* CountedAllocateAligned(std::size_t size, std::align_val_t align) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try { return CountedAllocate(size); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try { return CountedAllocate(size); } catch (...) { return nullptr; }
}
void* operator new(std::size_t size, std::align_val_t align) { return CountedAllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return CountedAllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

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

  const long long atSetup = g_allocations.load(std::memory_order_relaxed);
  Runtime runtime;
  std::vector<Busy*> busy;
  for (int i = 0; i < kComponents; ++i) {
    Entity* e = runtime.CreateEntity("busy");
    busy.push_back(e->AddComponent<Busy>());
  }
  for (int i = 0; i < kTweens; ++i) {
    Busy* b = busy[i];
    Tween::To<float>(b, [b] { return b->value; }, [b](float v) { b->value = v; }, 1.0f, 0.5f + i * 0.01f)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (int i = 0; i < kRoutines; ++i) busy[kComponents - 1 - i]->StartCoroutine(WaitFarAhead());
  runtime.RunFrames(10);  // starts, first tween steps, lists at their working size

  TweenManager& tweens = runtime.GetService<TweenManager>();
  if (g_allocations.load(std::memory_order_relaxed) == atSetup) {
    state.SkipWithError("the allocation counter is not hooked in");
    return;
  }
  const long long before = g_allocations.load(std::memory_order_relaxed);
  for (auto _ : state) runtime.Tick();
  const long long allocations = g_allocations.load(std::memory_order_relaxed) - before;

  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["tweens"] = tweens.ActiveCount();
  state.counters["routines"] = runtime.routines().RunningCount();
  state.counters["components"] = runtime.LiveComponentCount();
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
