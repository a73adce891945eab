#pragma once
// The level catalog (the record "VantaroLevelData"): for every layout the levels played on it and
// the template loaded for it, and the data of each challenge kind. Every lookup that misses throws
// std::invalid_argument naming what was asked for: a level whose name or layout is not in the
// catalog cannot start.
#include <string>
#include <string_view>

#include "src/game/data/enumerations.h"
#include "src/game/data/level_data.h"
#include "src/utils/serialized_dictionary.h"

namespace vantaro {

struct ChallengeLevelTypeData {
  std::string challengeIcon;  // image shown on the challenge start and fail panels
  int coinRewardAmount = 0;   // coins offered when a challenge of this kind is won

  static void Describe(engine::FieldList<ChallengeLevelTypeData>& fields) {
    fields.Add("challengeIcon", &ChallengeLevelTypeData::challengeIcon)
        .Add("coinRewardAmount", &ChallengeLevelTypeData::coinRewardAmount);
  }
};

using VantaroLevelDataDictionary = SerializedDictionary<std::string, LayoutLevelDataList>;
using VantaroLevelTemplateNamesDictionary = SerializedDictionary<std::string, std::string>;
using VantaroChallengeTypeDataDictionary =
    SerializedDictionary<ChallengeLevelType, ChallengeLevelTypeData>;

struct VantaroLevelData {
  using LevelType = vantaro::LevelType;
  using ChallengeLevelType = vantaro::ChallengeLevelType;

  VantaroLevelDataDictionary _levelData;                // layout -> its levels
  VantaroLevelTemplateNamesDictionary _levelTemplates;  // layout -> template name
  VantaroChallengeTypeDataDictionary _challengeLevelTypeDataDictionary;

  // A copy of the level's record with the layout's distances, loop flag and reverse camera
  // copied in. Misses: "Unknown layout type = '<layout>'", "Layout type = '<layout>' does not
  // contain <level> level."
  vantaro::LevelData GetLevelData(std::string_view layoutType, std::string_view levelName) const;

  // Misses: "No level template name is given for layout type = '<layout>'".
  const std::string& GetTemplateNameOf(std::string_view layoutType) const;

  // The first layout, in catalog order, that lists the level. Misses: "Unknown layout type for
  // level = '<level>'".
  const std::string& GetLayoutNameOf(std::string_view levelName) const;

  // The first layout whose template is this one. Misses with the same text as above.
  const std::string& GetLayoutNameOfTemplate(std::string_view templateName) const;

  // Misses: "Unknown challenge type = '<name>'".
  const ChallengeLevelTypeData& GetChallengeLevelData(ChallengeLevelType challengeLevelType) const;

  static void Describe(engine::FieldList<VantaroLevelData>& fields) {
    fields.Add("_levelData", &VantaroLevelData::_levelData)
        .Add("_levelTemplates", &VantaroLevelData::_levelTemplates)
        .Add("_challengeLevelTypeDataDictionary",
             &VantaroLevelData::_challengeLevelTypeDataDictionary);
  }

  // Designer tool: every level of each layout whose name contains "large" gets `carCount` cars
  // in each of its lots.
  void SetCarCountOfLargeLayouts(int carCount);
};

}  // namespace vantaro
