// A frame of the real game in a real window while the built-in player plays a level: the CPU
// time of the frame's thread for the game's update and its submission to OpenGL (culling,
// batching, uploads, GL calls and, under a software GL, the vertex work the driver does on the
// calling thread). Showing the frame (the swap, and the rasteriser's own threads) is left out.
// Levels 1 (the tutorial), 33 (a police challenge), 38 (twin lots, nine cars) and 55 (a fire
// truck challenge) are played; the counters say how much each one draws.
//
// It needs a display: run it under Xvfb (`xvfb-run -a -s "-screen 0 1280x1024x24"` or DISPLAY=:N)
// from a Release build: `build/release/vantaro_bench --benchmark_filter=WindowFrame`.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/assets/template.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/platform/display.h"
#include "engine/platform/window.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/preferences.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/ui/gl/gl_ui_renderer.h"
#include "src/game/autoplay/autoplay_player.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/ui_frames/kel_ui_controller.h"

namespace vantaro {
namespace {

namespace fs = std::filesystem;

constexpr int kMostWarmUpFrames = 3000;
constexpr int kWindowFramesMeasured = 600;

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The level is under way: its HUD is up and it has not ended.
bool Playing() {
  const KelGameController* cycle = KelGameController::Instance();
  const auto* level =
      cycle ? dynamic_cast<const VantaroLevelBehaviour*>(cycle->CurrentLevel()) : nullptr;
  if (!level || level->HasLevelEnded()) return false;
  const KelUIController* ui = KelUIController::Instance();
  const KelPanelBase* panel = ui ? ui->CurrentPanel() : nullptr;
  return panel && panel->State() == KelUIFrameBase::FrameState::Open &&
         panel->ContextKey() == "InGamePanel";
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(share * values.size()))];
}

void BM_WindowFrameWhilePlaying(benchmark::State& state) {
  if (!engine::HasDisplay()) {
    state.SkipWithError("no display: run under Xvfb or with DISPLAY set");
    return;
  }
  const int level = static_cast<int>(state.range(0));
  const fs::path data =
      fs::temp_directory_path() / ("vantaro-frame-bench-" + std::to_string(level));
  fs::remove_all(data);
  {
    std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::OpenInDirectory(data);
    engine::ScopedCurrentPreferences current(*store);
    engine::Runtime runtime(std::make_unique<engine::RealClock>(), 1);
    autoplay::AutoplayPlayer player(runtime, 1, 1);
    // The size the figures have always been taken at, whatever the display.
    std::unique_ptr<engine::Window> window =
        engine::Window::Open(runtime, {.width = 540, .height = 960});
    std::unique_ptr<engine::GlRenderBackend> owned = engine::GlRenderBackend::Create();
    if (!window || !owned) {
      state.SkipWithError("no OpenGL 3.3 window");
      return;
    }
    engine::GlRenderBackend* gl = owned.get();
    std::unique_ptr<engine::GlUiRenderer> ownedUi = engine::GlUiRenderer::Create(runtime);
    const engine::GlUiRenderer* ui = ownedUi.get();
    gl->SetOverlay(std::move(ownedUi));
    runtime.GetService<engine::RenderSystem>().SetBackend(std::move(owned));
    // The game starts at the level the store names.
    store->SetInt(KelGameController::CurrentLevelKey, level);
    if (!engine::InstantiateTemplate("Templates/Game")) {
      state.SkipWithError("the game scene did not build");
      return;
    }
    const auto frame = [&] {
      runtime.Tick();
      window->Present();
    };
    // Frames not measured: to the level's start, and past its end (a lost level is played
    // again, a won one gives way to the next).
    const auto untilPlaying = [&] {
      for (int i = 0; i < kMostWarmUpFrames && !Playing(); ++i) frame();
      return Playing();
    };
    untilPlaying();
    for (int i = 0; i < 60; ++i) frame();  // its cars under way, every mesh uploaded

    // The render phase apart: from the end of the camera phase to the end of the render phase
    // (this program's hooks run after the engine's own, subscribed earlier).
    double renderStart = 0, renderSeconds = 0;
    long long renderAllocationsAtStart = 0, renderAllocations = 0;
    runtime.Hook(engine::Phase::Cameras).Subscribe([&] {
      renderStart = ThreadCpuSeconds();
      renderAllocationsAtStart = AllocationCount();
    });
    runtime.Hook(engine::Phase::Render).Subscribe([&] {
      renderSeconds = ThreadCpuSeconds() - renderStart;
      renderAllocations += AllocationCount() - renderAllocationsAtStart;
    });

    std::vector<double> milliseconds, renderMilliseconds;
    long long drawCalls = 0, instances = 0, vertices = 0, shadowVertices = 0, settledRedraws = 0,
              renderers = 0, allocations = 0, uiDrawCalls = 0, uiQuads = 0;
    for (auto _ : state) {
      if (!untilPlaying()) {
        state.SkipWithError("the level was not being played");
        break;
      }
      const long long allocationsBefore = AllocationCount();
      const double start = ThreadCpuSeconds();
      runtime.Tick();
      const double cpu = ThreadCpuSeconds() - start;
      allocations += AllocationCount() - allocationsBefore;
      state.SetIterationTime(cpu);
      milliseconds.push_back(cpu * 1000);
      renderMilliseconds.push_back(renderSeconds * 1000);
      drawCalls += gl->LastFrameStats().drawCalls;
      instances += gl->LastFrameStats().instances;
      vertices += gl->LastFrameStats().vertices;
      shadowVertices += gl->LastFrameStats().shadowVertices;
      settledRedraws += gl->LastFrameStats().settledShadowRedraws;
      if (ui) {
        uiDrawCalls += ui->LastFrameStats().drawCalls;
        uiQuads += ui->LastFrameStats().quads;
      }
      renderers += static_cast<long long>(runtime.OfExactType<engine::MeshRenderer>().size());
      window->Present();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["render_allocs_per_frame"] = static_cast<double>(renderAllocations) / frames;
    state.counters["cpu_ms_p50"] = Percentile(milliseconds, 0.5);
    state.counters["cpu_ms_p95"] = Percentile(milliseconds, 0.95);
    state.counters["cpu_ms_max"] = Percentile(milliseconds, 1.0);
    state.counters["render_ms_p50"] = Percentile(renderMilliseconds, 0.5);
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / frames;
    state.counters["instances"] = static_cast<double>(instances) / frames;
    state.counters["vertices"] = static_cast<double>(vertices) / frames;
    state.counters["shadow_vertices"] = static_cast<double>(shadowVertices) / frames;
    state.counters["settled_shadow_redraws"] = static_cast<double>(settledRedraws) / frames;
    state.counters["ui_draw_calls"] = static_cast<double>(uiDrawCalls) / frames;
    state.counters["ui_quads"] = static_cast<double>(uiQuads) / frames;
    state.counters["mesh_renderers"] = static_cast<double>(renderers) / frames;
    state.counters["gl_errors"] = gl->LastFrameStats().glErrors;
  }
  fs::remove_all(data);
}
BENCHMARK(BM_WindowFrameWhilePlaying)
    ->Arg(1)
    ->Arg(33)
    ->Arg(38)
    ->Arg(55)
    ->UseManualTime()
    ->Iterations(kWindowFramesMeasured)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantaro
