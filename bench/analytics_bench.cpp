// What sending an analytics event costs the frame: the controller, the event back end's
// adapter and the line formatted into the local file's buffer (handed to the writer thread
// every 64 KB). Arg "log": 0 with the game's log switched off; 1 with it on but its console
// quiet (the event's lines reach the log stream only); 2 with the console on too, each line
// also printed to stderr (run with 2>/dev/null to leave the terminal's own cost out).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "src/logger/kel_logger.h"
#include "src/packages/analytics/analytics_vocabulary.h"
#include "src/packages/analytics/kel_analytics_controller.h"
#include "src/packages/build_settings/kel_build_settings.h"
#include "src/packages/sdk/local_services_settings.h"

namespace {

class AnalyticsBenchDirectory {
 public:
  AnalyticsBenchDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vantaro-analytics-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) _path = pattern;
  }
  ~AnalyticsBenchDirectory() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
  }
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

// An initialised controller writing to a file of its own; the log as the argument asks.
struct AnalyticsRun {
  explicit AnalyticsRun(const benchmark::State& state) {
    store = engine::PreferenceStore::OpenInMemory();
    engine::Preferences::SetCurrent(store.get());
    runtime.GetService<vantaro::LocalServicesSettings>().dataDirectory = directory.Path();
    engine::Log::SetMinimumConsoleKind(state.range(0) == 2 ? engine::LogKind::Info
                                                           : engine::LogKind::Warning);
    vantaro::BuildSettings settings;
    settings.gameAnalyticsGameKey = "bench-game-key";
    settings.gameAnalyticsSecretKey = "bench-secret-key";
    runtime.CreateEntity("BuildSettings")->AddComponent<vantaro::KelBuildSettings>()->settings =
        engine::Asset<vantaro::BuildSettings>(
            "bench", std::make_shared<vantaro::BuildSettings>(std::move(settings)));
    analytics = runtime.CreateEntity("Analytics")->AddComponent<vantaro::KelAnalyticsController>();
    analytics->Initialize();
    vantaro::KelLogger::_isLoggerActive = state.range(0) != 0;
  }
  ~AnalyticsRun() {
    vantaro::KelLogger::_isLoggerActive = true;
    engine::Log::SetMinimumConsoleKind(engine::LogKind::Info);
    engine::Preferences::SetCurrent(nullptr);
  }
  AnalyticsBenchDirectory directory;
  std::unique_ptr<engine::PreferenceStore> store;
  engine::Runtime runtime;
  vantaro::KelAnalyticsController* analytics = nullptr;
};

void BM_AnalyticsCustomEvent(benchmark::State& state) {
  AnalyticsRun run(state);
  for (auto _ : state) run.analytics->SendCustomEvent(vantaro::AnalyticsVocabulary::CoinCollected);
}
BENCHMARK(BM_AnalyticsCustomEvent)
    ->ArgName("log")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kNanosecond);

void BM_AnalyticsCustomEventWithParameters(benchmark::State& state) {
  AnalyticsRun run(state);
  for (auto _ : state) {
    run.analytics->SendCustomEvent(
        vantaro::AnalyticsVocabulary::ProgressCarOfferResult,
        {{"car_id", "RoundyCar_01"}, vantaro::KelAnalyticsParameter::Flag("is_accepted", true)});
  }
}
BENCHMARK(BM_AnalyticsCustomEventWithParameters)
    ->ArgName("log")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kNanosecond);

// The level start report, the event every level sends (its end also hands the lines over).
void BM_AnalyticsLevelStartEvent(benchmark::State& state) {
  AnalyticsRun run(state);
  const std::string status = "Start";
  const std::string reason;
  int level = 0;
  for (auto _ : state) run.analytics->SendLevelCompletionEvent(status, reason, ++level, 0.0, true);
}
BENCHMARK(BM_AnalyticsLevelStartEvent)
    ->ArgName("log")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kNanosecond);

}  // namespace
