// What a preference write costs the game: SetIntPlayerPref followed by reading the value back.
// Run with and without an fsync per commit, to show what surviving a power cut costs over
// surviving a crash. The store lives under TMPDIR (default /tmp): point it at the disk whose
// cost you want to know.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/preferences.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace {

class BenchDirectory {
 public:
  BenchDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vantaro-prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) _path = pattern;
  }
  ~BenchDirectory() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
  }
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

engine::PreferenceDurability DurabilityOf(const benchmark::State& state) {
  return state.range(0) ? engine::PreferenceDurability::PowerLossSafe
                        : engine::PreferenceDurability::CrashSafe;
}

void BM_SetIntPlayerPrefAndReadBack(benchmark::State& state) {
  BenchDirectory dir;
  auto store = engine::PreferenceStore::OpenInDirectory(dir.Path(), DurabilityOf(state));
  if (!store->IsPersistent()) state.SkipWithError("no store file could be opened");
  engine::ScopedCurrentPreferences current(*store);
  int value = 0;
  for (auto _ : state) {
    vantaro::KelPlayerDataManager::SetIntPlayerPref("currentLevel", ++value);
    if (vantaro::KelPlayerDataManager::GetIntPlayerPref("currentLevel", 0) != value) {
      state.SkipWithError("read back another value than written");
      break;
    }
  }
}
// Real time: a synced write mostly waits on the disk, which CPU time would hide.
BENCHMARK(BM_SetIntPlayerPrefAndReadBack)
    ->ArgName("fsync")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_GetIntPlayerPref(benchmark::State& state) {
  BenchDirectory dir;
  auto store = engine::PreferenceStore::OpenInDirectory(dir.Path());
  engine::ScopedCurrentPreferences current(*store);
  vantaro::KelPlayerDataManager::SetIntPlayerPref("currentLevel", 7);
  for (auto _ : state) {
    benchmark::DoNotOptimize(vantaro::KelPlayerDataManager::GetIntPlayerPref("currentLevel", 0));
  }
}
BENCHMARK(BM_GetIntPlayerPref)->Unit(benchmark::kMicrosecond);

}  // namespace
