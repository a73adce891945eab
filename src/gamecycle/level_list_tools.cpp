/*
 * Turns template file names into an ordered list of level names and checks pasted lists against
 * the files. ListLevelTemplateFiles reads the disk; the other functions work on the names handed
 * to them. BuildLevelList selects by prefix, sorts by the number LevelNumberOf finds and strips
 * extensions last, while the two reports strip them first and write to the engine log.
 */
#include "src/gamecycle/level_list_tools.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <set>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "src/utils/comma_separated_list.h"

namespace vantaro::LevelListTools {

std::optional<int> LevelNumberOf(std::string_view fileName) {
  // The last underscore counts: "Level_Boss_7.json" leaves "7.json", then "7".
  const std::size_t underscore = fileName.rfind('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  std::string_view digits = fileName.substr(underscore + 1);
  digits = digits.substr(0, digits.find('.'));
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole text must be a number that fits an int. "12b" stops early at the b, "Level_.json"
  // leaves nothing to parse, and a value too large sets the error; a leading minus is accepted.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
    return std::nullopt;
  }
  return number;
}

std::string NameWithoutExtension(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  // A dot in first place is not taken as an extension, so ".json" stays whole instead of becoming
  // an empty name.
  return std::string(dot == std::string_view::npos || dot == 0 ? fileName
                                                               : fileName.substr(0, dot));
}

std::vector<std::string> BuildLevelList(const std::vector<std::string>& folderFiles,
                                        const std::vector<std::string>& prefixes) {
  std::vector<std::string> chosen;
  if (prefixes.empty()) {
    chosen = folderFiles;
  } else {
    std::set<std::string> taken;
    // Prefixes form the outer loop so that their order settles ties in the stable sort: with "B_"
    // listed before "A_", B_1 precedes A_1.
    for (const std::string& prefix : prefixes) {
      for (const std::string& file : folderFiles) {
        // The insert runs only for a matching file, and reports false when an earlier prefix
        // already took it.
        if (file.starts_with(prefix) && taken.insert(file).second) chosen.push_back(file);
      }
    }
  }
  std::stable_sort(chosen.begin(), chosen.end(), [](const std::string& a, const std::string& b) {
    // Compares numbers, not text, so Level_2 precedes Level_10. INT_MAX sends files without a
    // number to the end.
    return LevelNumberOf(a).value_or(INT_MAX) < LevelNumberOf(b).value_or(INT_MAX);
  });
  std::vector<std::string> names;
  names.reserve(chosen.size());
  for (const std::string& file : chosen) names.push_back(NameWithoutExtension(file));
  return names;
}

namespace {

std::string Bulleted(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += "\n-" + name;
  return text;
}

std::vector<std::string> LevelNamesOf(const std::vector<std::string>& folderFiles) {
  std::vector<std::string> names;
  for (const std::string& file : folderFiles) names.push_back(NameWithoutExtension(file));
  return names;
}

}  // namespace

std::vector<std::string> EnsureEveryLevelListedIsInTheBuild(
    std::string_view commaSeparatedLevelNames, const std::vector<std::string>& folderFiles) {
  const std::vector<std::string> listed = CommaSeparatedList::Split(commaSeparatedLevelNames);
  const std::vector<std::string> present = LevelNamesOf(folderFiles);
  engine::Log::Info(fmt::format("Search completed for {0} level names in {1} levels in resources.",
                                listed.size(), folderFiles.size()));
  std::vector<std::string> missing;
  for (const std::string& name : listed) {
    // An exact, case-sensitive match against names without their extension.
    if (std::find(present.begin(), present.end(), name) == present.end()) missing.push_back(name);
  }
  if (missing.empty()) {
    engine::Log::Info("Search successful! No missing levels found!");
  } else {
    engine::Log::Error("Missing levels found: " + Bulleted(missing));
  }
  return missing;
}

void PrintLevelsListInTheBuild(const std::vector<std::string>& folderFiles) {
  engine::Log::Info(
      fmt::format("Levels included in the game ({0} in total): ", folderFiles.size()) +
      Bulleted(LevelNamesOf(folderFiles)));
}

std::optional<std::vector<std::string>> ListLevelTemplateFiles(
    const std::filesystem::path& levelFolder) {
  std::error_code error;
  std::filesystem::directory_iterator it(levelFolder, error);
  // The error_code form of the constructor reports an unreadable folder here instead of throwing.
  if (error) return std::nullopt;
  const engine::AssetDatabase::ErasedKind* templates =
      engine::AssetDatabase::FindKind(typeid(engine::Template));
  // Falls back to ".json" when the asset database has no kind registered for templates.
  const std::string extension = templates ? templates->extension : ".json";
  std::vector<std::string> files;
  for (const std::filesystem::directory_entry& entry : it) {
    const std::string name = entry.path().filename().string();
    // An entry whose type cannot be determined yields false from is_regular_file and is skipped
    // too.
    if (name.starts_with('.') || !name.ends_with(extension) || !entry.is_regular_file(error)) {
      continue;
    }
    files.push_back(name);
  }
  // Directory iteration has no specified order; sorting makes the result repeatable. It is text
  // order, so Level_10 comes before Level_2 here.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace vantaro::LevelListTools
