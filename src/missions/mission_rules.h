#pragma once
// How missions are handed out, advance and are claimed, over the designer's catalog and the
// player's stored missions. The mission controller calls these with the game's catalog, store
// and random numbers; tests call them with their own.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "src/game/data/mission_data.h"
#include "src/missions/player_mission_data.h"

namespace vantaro::MissionRules {

// The mission a freed slot takes:
// 1. after two claims without it, the rewarded mission (the step restarts at 0), unless it is
//    in a slot already;
// 2. else the (completed count + 1)-th mission of the order that is not in a slot;
// 3. else a uniform draw among the missions from the order's third position on whose type no
//    slot has;
// 4. else, with none of those, the first mission of the order not in a slot.
// EmptySlot when every mission of the order is in a slot. A catalog without a rewarded mission
// throws at step 1 (MissionDataCatalog::GetWatchRewardedMission).
int GetNextMissionId(const MissionDataCatalog& catalog, PlayerMissionData& data,
                     engine::Random& random);

// Makes the slots three playable missions: a slot holding an id the catalog does not know, or
// an id another slot holds already, is emptied; every empty slot is filled by the rule above,
// in slot order. An active mission whose progress was lost goes on from 0; progress that was
// kept (a finished prize not yet claimed) stays. Each thing mended is added to `repairs`.
void FillSlots(const MissionDataCatalog& catalog, PlayerMissionData& data, engine::Random& random,
               std::vector<std::string>& repairs);

struct Completion {
  int missionId = 0;
  std::string description;  // the keyword of its type's description
  int currentProgress = 0;
  int targetProgress = 0;
};

// Adds to the mission's progress, never past its goal. The completion when this reached the
// goal; none when it had reached it already (a finished mission waits to be claimed) or the
// catalog does not know the mission.
std::optional<Completion> AddProgress(const MissionDataCatalog& catalog, PlayerMissionData& data,
                                      int missionId, int amount);

struct Claim {
  int newMissionId = PlayerMissionData::EmptySlot;
  int prizeCoins = 0;
  bool wasRewardedMission = false;
  // The completed-missions bar filled with this claim: its prize is due and the bar restarts.
  bool completedBarFilled = false;
  int completedBarPrizeCoins = 0;
};

// Frees the mission's slot for the next mission and moves the counters. None, changing
// nothing, when the mission is in no slot (claimed already) or, other than the rewarded
// mission, has not reached its goal.
std::optional<Claim> ClaimMission(const MissionDataCatalog& catalog, PlayerMissionData& data,
                                  int missionId, engine::Random& random);

}  // namespace vantaro::MissionRules
