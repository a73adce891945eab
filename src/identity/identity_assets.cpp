/*
 * Loads whole files from below the asset root, as text or parsed as JSON. ReadJson builds on
 * ReadText, and both log a warning and return nothing on failure, so callers need only test the
 * result.
 */
#include "src/identity/identity_assets.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/assets/asset_database.h"
#include "src/logger/kel_logger.h"

namespace vantaro::IdentityAssets {

std::optional<std::string> ReadText(std::string_view fileUnderAssets) {
  const std::filesystem::path path = engine::AssetDatabase::Root() / std::string(fileUnderAssets);
  // Binary mode keeps the bytes as they are, without line-ending translation.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    LogWarning(
        fmt::format("Rival data '{}' could not be read; that list stays empty", fileUnderAssets));
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::optional<engine::Json> ReadJson(std::string_view fileUnderAssets) {
  const std::optional<std::string> text = ReadText(fileUnderAssets);
  // ReadText has already logged the warning.
  if (!text) return std::nullopt;
  engine::Json json;
  std::string problem;
  if (!engine::ParseJsonText(*text, json, problem)) {
    LogWarning(fmt::format("Rival data '{}' is not valid JSON ({}); that list stays empty",
                           fileUnderAssets, problem));
    return std::nullopt;
  }
  return json;
}

}  // namespace vantaro::IdentityAssets
