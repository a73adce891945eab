#pragma once
// Where the player's files live when no --data-dir is given.
#include <filesystem>
#include <optional>

namespace engine {

// $XDG_DATA_HOME/vantaro, else $HOME/.local/share/vantaro. A relative XDG_DATA_HOME is
// ignored, as the XDG rules ask. Nothing when neither gives a place.
std::optional<std::filesystem::path> DataDirectoryFor(const char* xdgDataHome, const char* home);

// The data directory for this process's environment, created if missing. Throws
// std::runtime_error when there is none or it cannot be created.
std::filesystem::path DefaultDataDirectory();

}  // namespace engine
