#pragma once
// The player's three missions as the game uses them: started once when the remote
// "mission_system_type" is on, advanced by MissionTracker, read by the mission popup, and
// claimed from it. A claim pays its prize through the Economy at once (and the
// completed-missions bar's prize when the claim fills it); the coins flying on screen are only
// a picture.
//
//   MissionController::Initialize();                   // at start-up, missions on
//   auto claim = MissionController::OnMissionRewardClaimed(missionId);  // the popup's claim
//
// The catalog is GameConfig's MissionData; the store is PlayerMissionData. Without either the
// calls do nothing and say why.
#include <array>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "src/game/data/mission_data.h"
#include "src/missions/mission_rules.h"
#include "src/missions/player_mission_data.h"

namespace vantaro {

class MissionController {
 public:
  // (missionId, description keyword, current progress, target progress), once per mission as
  // it reaches its goal.
  static inline engine::Event<int, const std::string&, int, int> MissionCompleted;
  // (missionId, coins paid for it and for a filled completed-missions bar), after each claim.
  static inline engine::Event<int, int> MissionClaimed;

  // Whether the remote switch is on (its built-in default without the remote components).
  static bool IsSystemOn();

  // Checks the stored missions and makes the slots three playable missions: what does not
  // parse is left out and refilled by the assignment rule, with one warning naming what was
  // mended (the unreadable text is kept under "<key>.unreadable"). A first start hands out
  // the first three missions.
  static void Initialize();

  static void AddProgressForMission(int missionId, int amountToAdd);
  // The three slots in order: id (EmptySlot when empty) and stored progress.
  static std::array<MissionDataInstance, PlayerMissionData::SlotCount> GetActiveMissionData();
  // Claims the mission and pays its prize. None, paying nothing, when the mission is in no slot
  // any more, is not finished (the rewarded mission is finished by its ad), or there is no
  // catalog or progress record.
  static std::optional<MissionRules::Claim> OnMissionRewardClaimed(int missionId);

  // Finished missions waiting to be claimed (the rewarded mission is not one: it costs an ad).
  static int CollectableMissionCount();

  // The game's catalog, or null (with an error logged once per call) when it has none.
  static const MissionDataCatalog* Catalog();
};

}  // namespace vantaro
