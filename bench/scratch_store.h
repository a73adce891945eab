#pragma once
// A preference store of its own in a fresh folder, current while it lives, for benchmarks that
// run the game (with the durability of a player's window run unless told otherwise: a headless
// run's store does not sync every write).
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/preference_store.h"
#include "engine/prefs/preferences.h"

namespace bench {

class ScratchStore {
 public:
  explicit ScratchStore(
      engine::PreferenceDurability durability = engine::PreferenceDurability::PowerLossSafe) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vantaro-bench-store-XXXXXX").string();
    if (mkdtemp(pattern.data())) _path = pattern;
    _store = engine::PreferenceStore::OpenInDirectory(_path, durability);
    _current = std::make_unique<engine::ScopedCurrentPreferences>(*_store);
  }
  ~ScratchStore() {
    _current.reset();
    _store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  ScratchStore(const ScratchStore&) = delete;
  ScratchStore& operator=(const ScratchStore&) = delete;

 private:
  std::filesystem::path _path;
  std::unique_ptr<engine::PreferenceStore> _store;
  std::unique_ptr<engine::ScopedCurrentPreferences> _current;
};

}  // namespace bench
