#pragma once
// The visual themes a player passes through (the record "VantaroThemeCatalog"), and which scenery
// each layout gets in each theme. Layouts are grouped by environment key ("default", "loop"...);
// each theme has one scenery template per environment key.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/utils/serialized_dictionary.h"

namespace vantaro {

struct VantaroLevelData;

// Environment key -> scenery template.
using GridBasedEnvironmentDictionary = SerializedDictionary<std::string, std::string>;

struct VantaroThemeData {
  std::string name;
  int levelCount = 0;          // how many levels the theme lasts
  std::string groundMaterial;  // material asset
  std::string filledIcon;      // image on the theme progress bar
  GridBasedEnvironmentDictionary environmentSet;
  int order = 0;  // position in the sequence, from 0

  static void Describe(engine::FieldList<VantaroThemeData>& fields) {
    fields.Add("name", &VantaroThemeData::name)
        .Add("levelCount", &VantaroThemeData::levelCount)
        .Add("groundMaterial", &VantaroThemeData::groundMaterial)
        .Add("filledIcon", &VantaroThemeData::filledIcon)
        .Add("environmentSet", &VantaroThemeData::environmentSet)
        .Add("order", &VantaroThemeData::order);
  }
};

// Theme key -> theme.
using VantaroThemeDictionary = SerializedDictionary<std::string, VantaroThemeData>;
// Environment key -> comma-separated layout names that use it.
using VantaroLevelLayoutsDictionary = SerializedDictionary<std::string, std::string>;

struct VantaroThemeCatalog {
  VantaroThemeDictionary vantaroThemeDictionary;
  VantaroLevelLayoutsDictionary levelLayoutsDictionary;
  // Inputs of AddThemeKeysToAllDicts().
  std::string CommaSeparatedKeysToAdd;
  std::string _environmentTemplate;

  // The first environment key whose layout list contains the layout as text. The test is on
  // text, so layout names must never be part of one another. A miss throws
  // std::invalid_argument("There is no theme key given for <layout> in levelLayoutsDictionary").
  const std::string& GetThemeKeyOfLayout(std::string_view layout) const;

  // Designer tools.
  // Lines of the unique-level sheet: column 2 "Unique Level <n>" names layout "unique_<n>",
  // column 3 its environment ("2x3" -> "loop_2x3", "Default" -> "default", "Unique X" ->
  // "unique_X", else ""). Each layout is added to its key's list unless listed already. Lines
  // that are not of that form (the header) are skipped.
  void ReadCSVAndFillEnvironments(std::string_view csvText);
  // Gives every theme `_environmentTemplate` for each key of CommaSeparatedKeysToAdd, and maps
  // each key to itself in levelLayoutsDictionary.
  void AddThemeKeysToAllDicts();
  // Logs (and returns) every theme environment without a template, and every level template
  // whose layout no environment lists.
  static void Describe(engine::FieldList<VantaroThemeCatalog>& fields) {
    using C = VantaroThemeCatalog;
    fields.Add("vantaroThemeDictionary", &C::vantaroThemeDictionary)
        .Add("levelLayoutsDictionary", &C::levelLayoutsDictionary)
        .Add("CommaSeparatedKeysToAdd", &C::CommaSeparatedKeysToAdd)
        .Add("_environmentTemplate", &C::_environmentTemplate);
  }

  std::vector<std::string> DoConsistencyCheck(
      const VantaroLevelData& levelData, const std::vector<std::string>& levelTemplateNames) const;
};

}  // namespace vantaro
