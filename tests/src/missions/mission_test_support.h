/*
 * Builds a fixed mission catalog and moves mission state in and out of the player preferences as
 * raw text. A test can store slots and progresses before the missions are read, then compare the
 * stored slots as a string.
 */
#pragma once
// A small catalog for the mission tests: the rewarded mission 1 and missions 11 to 16 of
// several types, handed out in the order 11..16.
#include <string>
#include <vector>

#include "src/game/data/mission_data.h"
#include "src/missions/player_mission_data.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace vantaro::testing {

inline MissionDataCatalog SmallMissionCatalog() {
  using T = MissionTypeCode;
  MissionDataCatalog catalog;
  catalog._missions = {{1, T::WatchRewarded, 1, 150}, {11, T::CarJoin, 5, 50},
                       {12, T::ClearLot, 2, 60},      {13, T::CollectCoin, 3, 70},
                       {14, T::CarJoin, 10, 80},      {15, T::CollectCombo, 2, 90},
                       {16, T::Crash, 1, 40}};
  catalog._missionOrder = {11, 12, 13, 14, 15, 16};
  catalog._rewardCoinAmountOfCompletedMissionProgress = 500;
  // Two types get a description key here; ClearLot, CollectCoin, CollectCombo and Crash have
  // missions but no key set.
  catalog._descriptionsOfMissionTypes.Set(T::CarJoin, "mission.car_join");
  catalog._descriptionsOfMissionTypes.Set(T::WatchRewarded, "mission.watch_rewarded");
  return catalog;
}

// Both texts are written as given, so the caller must keep slots and progresses matching.
inline void StoreMissions(const std::string& slots, const std::string& progresses) {
  KelPlayerDataManager::SetStringPlayerPref(PlayerMissionData::ActiveMissionsKey, slots);
  KelPlayerDataManager::SetStringPlayerPref(PlayerMissionData::MissionProgressesKey, progresses);
}

inline std::string StoredSlots() {
  return KelPlayerDataManager::GetStringPlayerPref(PlayerMissionData::ActiveMissionsKey);
}

}  // namespace vantaro::testing
