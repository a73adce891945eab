#pragma once
// A throwaway assets folder for one test: files written into it, the database pointed at it,
// everything removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/assets/asset_database.h"

namespace engine::testing {

class TempAssets {
 public:
  TempAssets() {
    static std::atomic<int> counter{0};
    _root = std::filesystem::temp_directory_path() /
            ("vantaro_assets_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
    AssetDatabase::SetRoot(_root);
  }
  ~TempAssets() {
    AssetDatabase::SetRoot(std::filesystem::temp_directory_path() / "vantaro_no_assets");
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  // `file` relative to the root, e.g. "Levels/Lot.json".
  void Write(std::string_view file, std::string_view text) const {
    const auto path = _root / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  const std::filesystem::path& Root() const { return _root; }

 private:
  std::filesystem::path _root;
};

}  // namespace engine::testing
