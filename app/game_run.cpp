#include "app/game_run.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/data_directory.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/preferences.h"

namespace vantaro::app {
namespace {

std::filesystem::path ResolveDataDirectory(const GameOptions& options) {
  if (!options.dataDirectory.empty()) return options.dataDirectory;
  return engine::DefaultDataDirectory();
}

}  // namespace

int RunGame(const GameOptions& options) {
  std::filesystem::path dataDirectory;
  try {
    dataDirectory = ResolveDataDirectory(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "no data directory: %s\n", e.what());
    return 2;
  }
  std::unique_ptr<engine::PreferenceStore> store =
      engine::PreferenceStore::OpenInDirectory(dataDirectory);
  engine::ScopedCurrentPreferences currentStore(*store);

  engine::Runtime runtime(std::make_unique<engine::SimulatedClock>(), options.seed);
  int count = 0;
  while ((options.frames <= 0 || count < options.frames) && !runtime.QuitRequested()) {
    runtime.Tick();
    ++count;
    if (options.frames <= 0 && count >= 600) break;  // until the game itself can quit
  }
  std::printf("frames: %d\n", count);
  return 0;
}

}  // namespace vantaro::app
