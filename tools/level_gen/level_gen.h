#pragma once
// The level tool: from the layout descriptions (tools/level_gen/layouts.json) it makes every
// level template (Levels/<template>.json), the themes' scenery for every environment kind
// (Environments/env_<theme>_<kind>.json) and the lot car of each priority
// (Templates/LotCars/LotCar_<n>.json, from the cars' Templates/Cars/LotCar.json); from the
// difficulty curve beside the descriptions (difficulty.json) it tunes the level records of the
// catalog along the game's level order (see difficulty_curve.h).
#include <filesystem>
#include <map>
#include <string>

namespace vantaro::level_gen {

// The catalog the curve tunes, relative to the assets folder; of its records the tool owns only
// the fields the curve sets.
inline constexpr const char* kLevelCatalog = "Records/VantaroLevelData.json";

inline std::filesystem::path DifficultyCurveFile(const std::filesystem::path& layoutsFile) {
  return layoutsFile.parent_path() / "difficulty.json";
}

// Asset file (relative to the assets folder) -> its text. False with `error` set when the
// descriptions, the curve, the lot car, the level order or the catalog cannot be read.
bool MakeAllFiles(const std::filesystem::path& layoutsFile, const std::filesystem::path& assets,
                  std::map<std::string, std::string>& files, std::string& error);

// Makes every file into `outputAssets`, reading the lot car from `inputAssets`.
bool WriteAllFiles(const std::filesystem::path& layoutsFile,
                   const std::filesystem::path& inputAssets,
                   const std::filesystem::path& outputAssets, std::string& error);

}  // namespace vantaro::level_gen
