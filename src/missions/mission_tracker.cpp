/*
 * Turns one gameplay step into progress for the slots whose mission has the reported type, handing
 * each to MissionController.
 */
#include "src/missions/mission_tracker.h"

#include "src/missions/mission_controller.h"
#include "src/missions/player_mission_data.h"

namespace vantaro {

void MissionTracker::EarnedProgressFor(MissionTypeCode typeCode, int earnedAmount) {
  if (!MissionController::IsSystemOn()) return;
  const MissionDataCatalog* catalog = MissionController::Catalog();
  if (!catalog) return;
  const PlayerMissionData data = PlayerMissionData::Load();
  // The ids come from the copy loaded above, so progress stored during the loop does not disturb
  // the walk.
  for (int id : data.GetActiveMissionIds()) {
    if (id != PlayerMissionData::EmptySlot &&
        catalog->GetMissionDataOfId(id).MissionTypeCode == typeCode) {
      MissionController::AddProgressForMission(id, earnedAmount);
    }
  }
}

}  // namespace vantaro
