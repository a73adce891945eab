#pragma once
// The player's missions in the preference store: the progress of every mission that was ever
// active ("mission_progresses", a JSON object such as {"4":2,"7":0}), the ids of the three
// slots ("active_missions", such as 4,7,-1 where -1 is an empty slot) and three counters of
// claims. Every change is written at once.
//
// The store can be edited by hand, written by an older build or damaged: loading keeps what
// parses, reads the rest as empty, and names each thing it left out, so the mission controller
// can refill the slots and say so instead of failing.
#include <array>
#include <climits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "src/playerdata/stored_int_repair.h"

namespace vantaro {

class PlayerMissionData {
 public:
  static constexpr std::string_view MissionProgressesKey = "mission_progresses";
  static constexpr std::string_view ActiveMissionsKey = "active_missions";
  static constexpr std::string_view CompletedMissionCountKey = "completed_mission_count";
  static constexpr std::string_view RewardedMissionStepKey = "rewarded_mission_step";
  static constexpr std::string_view CompletedMissionProgressKey = "completed_mission_progress";
  static constexpr int SlotCount = 3;
  static constexpr int EmptySlot = -1;
  static constexpr int CompletedMissionBarLength = 10;

  static constexpr StoredIntRule CompletedMissionCountRule{CompletedMissionCountKey, 0, INT_MAX, 0};
  static constexpr StoredIntRule RewardedMissionStepRule{RewardedMissionStepKey, 0, INT_MAX, 2};
  static constexpr StoredIntRule CompletedMissionProgressRule{CompletedMissionProgressKey, 0,
                                                              CompletedMissionBarLength, 0};

  using Slots = std::array<int, SlotCount>;

  // The stored state. What does not parse is left out (a slot reads as empty, a progress as
  // absent) and, when `problems` is given, named there one line each.
  static PlayerMissionData Load(std::vector<std::string>* problems = nullptr);

  // The progress map as stored and the slots as stored ("" for all empty slots).
  static std::string ProgressesText(const std::map<int, int>& progresses);
  static std::string SlotsText(const Slots& slots);

  bool HasMissionRecord() const { return !_missionProgresses.empty(); }
  const std::map<int, int>& Progresses() const { return _missionProgresses; }
  bool HasProgressOf(int missionId) const { return _missionProgresses.contains(missionId); }

  int GetProgressOfMissionId(int missionId) const;
  // The new progress (it saturates at the int range).
  int AddProgressToMissionId(int missionId, int amount);
  void SetProgressOfMissionId(int missionId, int value);

  // Into the first empty slot, at progress 0. No empty slot throws std::logic_error("Cannot add
  // more than 3 active mission").
  void AddActiveMissionId(int missionId);
  // Empties a slot (a repair of a slot that cannot be played).
  void ClearSlot(int slot);
  // The first slot holding the claimed id takes the new one at progress 0; the counters move
  // (the completed count unless it was the rewarded mission, the rewarded step unless that
  // mission was in a slot, the completed-missions bar always).
  void CompleteActiveMissionAndAssignNew(int missionIdToBeCompleted, int newMissionId,
                                         bool wasRewardedMission, bool isRewardedMissionActive);
  const Slots& GetActiveMissionIds() const { return _activeMissionIds; }
  bool IsMissionActive(int missionId) const;

  int GetCompletedMissionCount() const;
  int GetRewardedMissionStep() const;
  void ResetRewardedMissionStep();
  int GetCompletedMissionProgress() const;
  void ResetCompletedMissionProgress();

 private:
  void StoreProgresses() const;
  void StoreSlots() const;

  std::map<int, int> _missionProgresses;
  Slots _activeMissionIds{EmptySlot, EmptySlot, EmptySlot};
};

}  // namespace vantaro
