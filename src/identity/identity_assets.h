#pragma once
// Reading the rivals' data files from the game's asset folder by name ("TovrenGames/...").
// A file that cannot be read gives nothing, with a warning: rivals then go without that list.
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/json.h"

namespace vantaro::IdentityAssets {

std::optional<std::string> ReadText(std::string_view fileUnderAssets);
// The file parsed as JSON; nothing (with a warning) when unreadable or malformed.
std::optional<engine::Json> ReadJson(std::string_view fileUnderAssets);

}  // namespace vantaro::IdentityAssets
