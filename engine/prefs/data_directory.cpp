/*
 * Chooses the player's data folder from two given strings, then applies that choice to the
 * process's environment and creates the folder.
 */
#include "engine/prefs/data_directory.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

std::optional<std::filesystem::path> DataDirectoryFor(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
    return std::filesystem::path(xdgDataHome) / "vantaro";
  }
  // An empty HOME counts as unset; joined as it is, it would give a path relative to the working
  // directory.
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "vantaro";
  return std::nullopt;
}

std::filesystem::path DefaultDataDirectory() {
  const std::optional<std::filesystem::path> directory =
      DataDirectoryFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!directory) {
    throw std::runtime_error("no data directory: neither XDG_DATA_HOME nor HOME is set");
  }
  std::filesystem::create_directories(*directory);  // throws filesystem_error on failure
  return *directory;
}

}  // namespace engine
