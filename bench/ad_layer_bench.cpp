// A headless frame with the ad layer idle: the ad controller ready on the local ad network, its
// interstitial and rewarded ads loaded, the banner shown, no full-screen ad up. Against the same
// runtime without ads, the frame should cost nothing more and allocate nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/allocation_counter.h"
#include "bench/scratch_store.h"
#include "engine/core/runtime.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/layout_pass.h"
#include "src/packages/ad/kel_ad_controller.h"
#include "src/packages/ad/sdk/local_ad_network.h"
#include "src/packages/sdk/main_thread_dispatcher.h"

namespace {

constexpr int kAdLayerFramesMeasured = 600;

void BM_IdleAdLayerFrame(benchmark::State& state) {
  const bool withAds = state.range(0) != 0;
  double wall = 0;
  long long frames = 0, allocations = 0;
  for (auto _ : state) {
    bench::ScratchStore prefs;
    engine::Runtime runtime;
    runtime.GetService<engine::RenderSystem>().SetBackend(
        std::make_unique<engine::NullRenderBackend>(/*readsRenderLists=*/false));
    runtime.GetService<engine::LayoutPass>().SetRunEachFrame(false);
    // The game has it for remote configuration either way.
    runtime.GetService<vantaro::MainThreadDispatcher>();
    if (withAds) {
      auto* ads = runtime.CreateEntity("Ads")->AddComponent<vantaro::KelAdController>();
      ads->Initialize({});
      for (int i = 0; i < 600; ++i) runtime.Tick();  // ready, loaded, banner up
      const vantaro::KelAdAdapterBase* adapter = ads->Adapter();
      if (!adapter || adapter->RewardedStatus() != vantaro::AdStatus::Ready ||
          adapter->InterstitialStatus() != vantaro::AdStatus::Ready) {
        state.SkipWithError("the ads did not load");
        return;
      }
    } else {
      for (int i = 0; i < 600; ++i) runtime.Tick();
    }
    const long long allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kAdLayerFramesMeasured; ++i) runtime.Tick();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    allocations += AllocationCount() - allocationsBefore;
    state.SetIterationTime(seconds);
    wall += seconds;
    frames += kAdLayerFramesMeasured;
  }
  if (frames == 0) return;
  state.counters["us_per_frame"] = wall * 1e6 / static_cast<double>(frames);
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleAdLayerFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("ads")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20);

}  // namespace
