/*
 * Decides which mission a slot takes, how far a mission advances and what a claim earns.
 * ClaimMission and FillSlots both get the next mission from GetNextMissionId, which reads the
 * slots and counters as they stand, so a claim asks it before moving them. Changes go through the
 * caller's PlayerMissionData, whose setters store at once. Coins are only reported in the Claim;
 * nothing here pays them.
 */
#include "src/missions/mission_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace vantaro::MissionRules {
namespace {

std::set<MissionTypeCode> ActiveMissionTypes(const MissionDataCatalog& catalog,
                                             const PlayerMissionData& data) {
  std::set<MissionTypeCode> types;
  for (int id : data.GetActiveMissionIds()) {
    if (id != PlayerMissionData::EmptySlot)
      types.insert(catalog.GetMissionDataOfId(id).MissionTypeCode);
  }
  return types;
}

bool IsRewardedMissionActive(const MissionDataCatalog& catalog, const PlayerMissionData& data) {
  return ActiveMissionTypes(catalog, data).contains(MissionTypeCode::WatchRewarded);
}

}  // namespace

int GetNextMissionId(const MissionDataCatalog& catalog, PlayerMissionData& data,
                     engine::Random& random) {
  // When a claim hands out the rewarded mission, the reset makes the step 0 and the same claim
  // adds 1. The step then stands still while that mission is in a slot, its own claim included.
  // The next claim makes it 2, and the one after that hands the mission out again.
  if (data.GetRewardedMissionStep() > 1) {
    const int rewarded = catalog.GetWatchRewardedMission().MissionId;
    // Never a second slot of it (only an edited store has the step up while it is active).
    if (!data.IsMissionActive(rewarded)) {
      data.ResetRewardedMissionStep();
      return rewarded;
    }
  }
  const std::vector<int>& order = catalog.MissionOrder();
  // With order 4, 7, 9, 2, 5, slots 4, 7, 9 and a count of 0, the claim of 4 brings 2. The claim
  // of 7 then has a count of 1 and slots 2, 7, 9: it passes over 4 and brings 5.
  int skip = data.GetCompletedMissionCount();
  for (int id : order) {
    if (data.IsMissionActive(id)) continue;
    if (skip <= 0) return id;
    --skip;
  }
  // Drawn among the allowed positions directly: drawing any position until one is allowed
  // gives each the same chance, but never ends when none is.
  const std::set<MissionTypeCode> activeTypes = ActiveMissionTypes(catalog, data);
  std::vector<int> allowed;
  for (int position = 2; position < static_cast<int>(order.size()); ++position) {
    const MissionData mission = catalog.GetMissionDataOfOrder(position);
    if (mission.MissionTypeCode == MissionTypeCode::Invalid) continue;
    // During a claim the claimed mission is still in its slot, so its type is barred from the draw
    // too.
    if (data.IsMissionActive(mission.MissionId) || activeTypes.contains(mission.MissionTypeCode))
      continue;
    allowed.push_back(mission.MissionId);
  }
  if (!allowed.empty()) return allowed[random.Range(0, static_cast<int>(allowed.size()))];
  for (int id : order) {
    if (!data.IsMissionActive(id)) return id;
  }
  return PlayerMissionData::EmptySlot;
}

void FillSlots(const MissionDataCatalog& catalog, PlayerMissionData& data, engine::Random& random,
               std::vector<std::string>& repairs) {
  // `seen` lets the lowest slot keep a repeated id. All clearing ends before the filling starts,
  // or GetNextMissionId would count a bad slot's mission as active.
  std::set<int> seen;
  for (int slot = 0; slot < PlayerMissionData::SlotCount; ++slot) {
    const int id = data.GetActiveMissionIds()[slot];
    if (id == PlayerMissionData::EmptySlot) continue;
    if (catalog.GetMissionDataOfId(id).MissionTypeCode == MissionTypeCode::Invalid) {
      repairs.push_back(
          fmt::format("slot {} held mission {}, which the catalog does not know", slot + 1, id));
      data.ClearSlot(slot);
    } else if (!seen.insert(id).second) {
      repairs.push_back(fmt::format("slot {} held mission {} a second time", slot + 1, id));
      data.ClearSlot(slot);
    } else if (!data.HasProgressOf(id)) {
      repairs.push_back(fmt::format("mission {} had lost its progress; it goes on from 0", id));
      data.SetProgressOfMissionId(id, 0);
    }
  }
  for (int slot = 0; slot < PlayerMissionData::SlotCount; ++slot) {
    if (data.GetActiveMissionIds()[slot] != PlayerMissionData::EmptySlot) continue;
    const int id = GetNextMissionId(catalog, data, random);
    if (id == PlayerMissionData::EmptySlot) {
      repairs.push_back(fmt::format("slot {} stays empty: every mission is in a slot", slot + 1));
      continue;
    }
    data.AddActiveMissionId(id);
  }
}

std::optional<Completion> AddProgress(const MissionDataCatalog& catalog, PlayerMissionData& data,
                                      int missionId, int amount) {
  const MissionData mission = catalog.GetMissionDataOfId(missionId);
  if (mission.MissionTypeCode == MissionTypeCode::Invalid || amount <= 0) return std::nullopt;
  const int before = data.GetProgressOfMissionId(missionId);
  if (before >= mission.Goal) return std::nullopt;
  // Goal 10, before 8, amount 5: min(5, 2) adds 2 and gives 10. Capping the amount instead of the
  // sum keeps a huge amount from overflowing.
  const int progress = before + std::min(amount, mission.Goal - before);
  data.SetProgressOfMissionId(missionId, progress);
  if (progress < mission.Goal) return std::nullopt;
  return Completion{missionId, catalog.GetDescriptionOf(mission.MissionTypeCode), progress,
                    mission.Goal};
}

std::optional<Claim> ClaimMission(const MissionDataCatalog& catalog, PlayerMissionData& data,
                                  int missionId, engine::Random& random) {
  // A second claim of the same mission stops here, because the first one gave its slot away.
  if (!data.IsMissionActive(missionId)) return std::nullopt;
  const MissionData mission = catalog.GetMissionDataOfId(missionId);
  Claim claim;
  claim.wasRewardedMission = mission.MissionTypeCode == MissionTypeCode::WatchRewarded;
  if (!claim.wasRewardedMission && (mission.MissionTypeCode == MissionTypeCode::Invalid ||
                                    data.GetProgressOfMissionId(missionId) < mission.Goal)) {
    return std::nullopt;
  }
  claim.prizeCoins = std::max(mission.RewardCoinAmount, 0);
  // Chosen while the claimed mission still holds its slot, so it is not handed out again.
  claim.newMissionId = GetNextMissionId(catalog, data, random);
  // Read before the swap below, so that the claim of the rewarded mission itself still finds it
  // active and leaves the step alone.
  const bool rewardedMissionActive = IsRewardedMissionActive(catalog, data);
  data.CompleteActiveMissionAndAssignNew(missionId, claim.newMissionId, claim.wasRewardedMission,
                                         rewardedMissionActive);
  // The tenth claim moves the bar from 9 to 10; the reset lets the next claim start again from 0.
  if (data.GetCompletedMissionProgress() >= PlayerMissionData::CompletedMissionBarLength) {
    claim.completedBarFilled = true;
    claim.completedBarPrizeCoins =
        std::max(catalog.RewardCoinAmountOfCompletedMissionProgress(), 0);
    data.ResetCompletedMissionProgress();
  }
  return claim;
}

}  // namespace vantaro::MissionRules
