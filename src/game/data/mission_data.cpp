/*
 * Answers mission lookups by scanning the catalog's list in stored order, so the first match wins.
 * Unknown ids and positions give an empty record, while a missing rewarded-ad mission is an
 * exception.
 */
#include "src/game/data/mission_data.h"

#include <stdexcept>

#include "engine/assets/record_registry.h"

namespace vantaro {

static const engine::RegisterRecord<MissionDataCatalog> kMissionDataCatalogRecord{
    "MissionDataCatalog"};

MissionData MissionDataCatalog::GetMissionDataOfId(int missionId) const {
  for (const MissionData& mission : _missions) {
    if (mission.MissionId == missionId) return mission;
  }
  return {};
}

MissionData MissionDataCatalog::GetMissionDataOfOrder(int order) const {
  // With the order {7, 3}, position 1 gives mission 3 and position 2 the empty record. A listed id
  // without a mission also ends up empty, through GetMissionDataOfId.
  if (order < 0 || order >= static_cast<int>(_missionOrder.size())) return {};
  return GetMissionDataOfId(_missionOrder[order]);
}

std::string MissionDataCatalog::GetDescriptionOf(MissionTypeCode type) const {
  const std::string* format = _descriptionsOfMissionTypes.Find(type);
  return format ? *format : std::string();
}

const MissionData& MissionDataCatalog::GetWatchRewardedMission() const {
  for (const MissionData& mission : _missions) {
    if (mission.MissionTypeCode == MissionTypeCode::WatchRewarded) return mission;
  }
  throw std::logic_error("There is no watch rewarded mission given.");
}

}  // namespace vantaro
