/*
 * Fills and checks the two dictionaries of the theme catalog, one listing layouts by environment
 * key and one holding each theme's environment templates. A level sheet in CSV form adds layouts,
 * a comma-separated list of keys extends both dictionaries, and the consistency check only
 * reports. Each layout list is one string with commas between the names, so additions go through
 * AddToLayoutList, which keeps that form.
 */
#include "src/game/catalogs/vantaro_theme_catalog.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/record_registry.h"
#include "src/game/data/vantaro_level_data.h"
#include "src/logger/kel_logger.h"
#include "src/packages/remoteconfig/remote_value_text.h"

namespace vantaro {

static const engine::RegisterRecord<VantaroThemeCatalog> kVantaroThemeCatalogRecord{
    "VantaroThemeCatalog"};
namespace {

constexpr std::string_view kUniqueLevelPrefix = "Unique Level ";

std::string EnvironmentKeyOfSheetCell(const std::string& cell) {
  if (cell == "2x3") return "loop_2x3";
  if (cell == "Default") return "default";
  if (cell.find("Unique") != std::string::npos) {
    std::string rest = cell;
    // Removes each "Unique ", seven characters with its space, so "Unique 12" becomes "unique_12".
    for (std::size_t at; (at = rest.find("Unique ")) != std::string::npos;) rest.erase(at, 7);
    return "unique_" + rest;
  }
  return "";
}

void AddToLayoutList(VantaroLevelLayoutsDictionary& layouts, const std::string& key,
                     const std::string& layout) {
  // Find gives a pointer to the stored string, so the changes below edit the dictionary directly.
  std::string* list = layouts.Find(key);
  if (!list) {
    layouts.Set(key, layout);
    return;
  }
  // Assigning instead of appending avoids a leading comma.
  if (list->empty()) {
    *list = layout;
    return;
  }
  const auto names = RemoteValueText::Split(*list, ',');
  // Compares whole names, so "unique_1" is still added beside "unique_12", while reading the same
  // sheet twice adds nothing.
  if (std::find(names.begin(), names.end(), layout) != names.end()) return;
  *list += "," + layout;
}

}  // namespace

const std::string& VantaroThemeCatalog::GetThemeKeyOfLayout(std::string_view layout) const {
  for (const auto& [key, layouts] : levelLayoutsDictionary) {
    if (layouts.find(layout) != std::string::npos) return key;
  }
  throw std::invalid_argument(
      fmt::format("There is no theme key given for {0} in levelLayoutsDictionary", layout));
}

void VantaroThemeCatalog::ReadCSVAndFillEnvironments(std::string_view csvText) {
  for (std::string line : RemoteValueText::Split(csvText, '\n')) {
    // Sheets with Windows line endings keep a carriage return after the split; left in, it would
    // make a last cell "2x3" fail its comparison.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto cells = RemoteValueText::Split(line, ',');
    // The size test comes first because the third and fourth cells are read after it. Rows whose
    // third cell lacks the prefix, such as a heading, are passed over.
    if (cells.size() < 4 || !cells[2].starts_with(kUniqueLevelPrefix)) continue;
    // A third cell "Unique Level 12" gives the layout "unique_12"; with "2x3" in the fourth cell
    // it joins the list of "loop_2x3".
    const std::string layout = "unique_" + cells[2].substr(kUniqueLevelPrefix.size());
    AddToLayoutList(levelLayoutsDictionary, EnvironmentKeyOfSheetCell(cells[3]), layout);
  }
}

void VantaroThemeCatalog::AddThemeKeysToAllDicts() {
  for (const std::string& key : RemoteValueText::Split(CommaSeparatedKeysToAdd, ',')) {
    // The names come from the dictionary's own keys, and only the environment sets inside the
    // themes change during the loop.
    for (const std::string& theme : vantaroThemeDictionary.Keys()) {
      vantaroThemeDictionary.Find(theme)->environmentSet.Set(key, _environmentTemplate);
    }
    // The new key is entered with itself as its only layout.
    levelLayoutsDictionary.Set(key, key);
  }
}

std::vector<std::string> VantaroThemeCatalog::DoConsistencyCheck(
    const VantaroLevelData& levelData, const std::vector<std::string>& levelTemplateNames) const {
  std::vector<std::string> problems;
  for (const auto& [themeKey, theme] : vantaroThemeDictionary) {
    for (const auto& [environmentKey, environmentTemplate] : theme.environmentSet) {
      if (environmentTemplate.empty()) {
        problems.push_back(
            fmt::format("Theme {0} has no environment template for {1}", themeKey, environmentKey));
      }
    }
  }
  for (const std::string& templateName : levelTemplateNames) {
    std::string layout;
    // Caught per template, so one without a layout name becomes a reported problem and the
    // remaining templates are still checked.
    try {
      layout = levelData.GetLayoutNameOfTemplate(templateName);
    } catch (const std::invalid_argument& missing) {
      problems.emplace_back(missing.what());
      continue;
    }
    const bool listed = std::any_of(
        levelLayoutsDictionary.begin(), levelLayoutsDictionary.end(),
        [&](const auto& entry) { return entry.second.find(layout) != std::string::npos; });
    if (!listed)
      problems.push_back(fmt::format("There is no layout given for level = '{0}", layout));
  }
  // Logged only after both passes, theme problems before layout problems; an empty result means
  // neither pass found one.
  for (const std::string& problem : problems) KelLogger::Log(problem, KelLogger::LogType::Error);
  return problems;
}

}  // namespace vantaro
