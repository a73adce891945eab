/*
 * Resolves layouts, levels, templates and challenge kinds against the catalog's dictionaries. A
 * level name can be turned into its layout with GetLayoutNameOf, and the two together give
 * GetLevelData what it needs to assemble a playable record. Lookups by layout or challenge kind
 * use the dictionary key, while those by level or template name scan the entries.
 */
#include "src/game/data/vantaro_level_data.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/record_registry.h"

namespace vantaro {

static const engine::RegisterRecord<VantaroLevelData> kVantaroLevelDataRecord{"VantaroLevelData"};

LevelData VantaroLevelData::GetLevelData(std::string_view layoutType,
                                         std::string_view levelName) const {
  const LayoutLevelDataList* layout = _levelData.Find(std::string(layoutType));
  if (!layout) {
    throw std::invalid_argument(fmt::format("Unknown layout type = '{0}'", layoutType));
  }
  for (const LevelData& level : layout->Levels) {
    if (level.LevelName != levelName) continue;
    // The distances, loop flag and camera override are stored once per layout, so they are filled
    // into the copy here; the stored level itself does not carry them.
    LevelData copy = level;
    copy.SetStopDistanceBackwards(layout->StopDistanceBackwards);
    copy.SetStopDistanceBackwardsBicycle(layout->StopDistanceBackwardsBicycle);
    copy.SetStopDistanceBackwardsReverse(layout->StopDistanceBackwardsReverse);
    copy.SetStopDistanceBackwardsBicycleReverse(layout->StopDistanceBackwardsBicycleReverse);
    copy.SetRoadJoinDistanceBackwards(layout->RoadJoinDistanceBackwards);
    copy.SetRoadJoinDistanceBackwardsReverse(layout->RoadJoinDistanceBackwardsReverse);
    copy.SetIsLooped(layout->IsLooped);
    copy.SetReverseLevelCameraOverridePosition(layout->ReverseLevelCameraOverridePosition);
    copy.SetReverseLevelCameraOverrideRotation(layout->ReverseLevelCameraOverrideRotation);
    return copy;
  }
  throw std::invalid_argument(
      fmt::format("Layout type = '{0}' does not contain {1} level.", layoutType, levelName));
}

const std::string& VantaroLevelData::GetTemplateNameOf(std::string_view layoutType) const {
  if (const std::string* name = _levelTemplates.Find(std::string(layoutType))) return *name;
  throw std::invalid_argument(
      fmt::format("No level template name is given for layout type = '{0}'", layoutType));
}

// The result refers to the key inside the catalog, not to a copy, so it must not outlive that
// entry. A level name listed under two layouts resolves to the earlier one only.
const std::string& VantaroLevelData::GetLayoutNameOf(std::string_view levelName) const {
  for (const auto& [layout, list] : _levelData) {
    for (const LevelData& level : list.Levels) {
      if (level.LevelName == levelName) return layout;
    }
  }
  throw std::invalid_argument(fmt::format("Unknown layout type for level = '{0}'", levelName));
}

const std::string& VantaroLevelData::GetLayoutNameOfTemplate(std::string_view templateName) const {
  for (const auto& [layout, name] : _levelTemplates) {
    if (name == templateName) return layout;
  }
  throw std::invalid_argument(fmt::format("Unknown layout type for level = '{0}'", templateName));
}

const ChallengeLevelTypeData& VantaroLevelData::GetChallengeLevelData(
    ChallengeLevelType challengeLevelType) const {
  if (const auto* data = _challengeLevelTypeDataDictionary.Find(challengeLevelType)) return *data;
  throw std::invalid_argument(
      fmt::format("Unknown challenge type = '{0}'", engine::EnumToString(challengeLevelType)));
}

void VantaroLevelData::SetCarCountOfLargeLayouts(int carCount) {
  for (const std::string& layout : _levelData.Keys()) {
    // The match is case-sensitive and may fall anywhere in the name: "xlarge_2" qualifies, "Large"
    // does not.
    if (layout.find("large") == std::string::npos) continue;
    for (LevelData& level : _levelData.Find(layout)->Levels) {
      // Only the values change, the number of lots stays: {3, 5, 2} with carCount 4 becomes {4, 4,
      // 4}, and an empty list stays empty.
      level.CarCount.assign(level.CarCount.size(), carCount);
    }
  }
}

}  // namespace vantaro
