#include "engine/assets/asset_validation.h"

#include <filesystem>

#include "engine/assets/asset_database.h"

namespace engine {

ValidationReport ValidateAssets() {
  ValidationReport report;
  const auto& root = AssetDatabase::Root();
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) {
    report.problems.push_back(
        {std::filesystem::absolute(root, ec).string(), "", "", "the assets folder does not exist"});
    return report;
  }
  // Each file is checked on its own; a cached good include stays valid for the next.
  AssetDatabase::Clear();
  for (const auto& asset : AssetDatabase::ListAll()) {
    ++report.checked;
    AssetError error;
    if (!AssetDatabase::LoadErased(asset.type, asset.name, error))
      report.problems.push_back(std::move(error));
  }
  return report;
}

}  // namespace engine
