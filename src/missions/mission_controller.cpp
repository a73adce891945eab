/*
 * Connects the mission rules with the stored record, the catalog, the coin balance and the game's
 * events. Each operation loads PlayerMissionData afresh, lets MissionRules work on it, and then
 * logs, pays or announces the outcome. Initialize repairs what is stored and fills the slots, so
 * it belongs before the other calls. A missing catalog or an exception from the rules ends an
 * operation with a log line instead of reaching the caller.
 */
#include "src/missions/mission_controller.h"

#include <fmt/format.h>

#include <exception>
#include <vector>

#include "engine/core/random.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/player/economy.h"
#include "src/game/player/player_record.h"
#include "src/logger/kel_logger.h"
#include "src/packages/ad/ad_reward_coins.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/remote_keys.h"
#include "src/packages/remoteconfig/remote_value_text.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace vantaro {
namespace {

std::string JoinedMissionProblems(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "; ") + line;
  return joined;
}

// The text of a key that did not parse, kept beside it before the key is rewritten.
void KeepUnreadable(std::string_view key) {
  const std::string text = KelPlayerDataManager::GetStringPlayerPref(key);
  // An empty text is not copied, so it cannot replace a copy kept earlier under the same suffix.
  if (!text.empty()) {
    KelPlayerDataManager::SetStringPlayerPref(
        std::string(key) + std::string(StoredIntRepair::kUnreadableSuffix), text);
  }
}

}  // namespace

// The live remote value decides once the controller exists; until then the built-in defaults do. A
// default that is missing or is no number counts as 0, which means off.
bool MissionController::IsSystemOn() {
  if (const auto* remote = RemoteDataAccessController::Instance()) {
    return remote->GetMissionSystemType() != 0;
  }
  const RemoteConfigDefaults& defaults =
      RemoteDataAccessController::DefaultRemoteValuesDictionary();
  const auto found = defaults.find(RemoteKeys::kMissionSystemType);
  return found != defaults.end() && RemoteValueText::ParseInt(found->second).value_or(0) != 0;
}

// Null when there is no config or when reading the catalog throws, already logged in both cases,
// so callers need only test the pointer and leave.
const MissionDataCatalog* MissionController::Catalog() {
  const GameConfig* config = GameConfig::Instance();
  if (!config) {
    LogError("Missions: no GameConfig in the game");
    return nullptr;
  }
  try {
    return &config->MissionData();
  } catch (const std::exception& e) {
    LogError(fmt::format("Missions: {}", e.what()));
    return nullptr;
  }
}

void MissionController::Initialize() {
  // Runs ahead of the catalog check and the load, so the stored counters are repaired even when no
  // catalog is available.
  for (const StoredIntRule& rule :
       {PlayerMissionData::CompletedMissionCountRule, PlayerMissionData::RewardedMissionStepRule,
        PlayerMissionData::CompletedMissionProgressRule}) {
    StoredIntRepair::Repair(rule);
  }
  const MissionDataCatalog* catalog = Catalog();
  if (!catalog) return;
  std::vector<std::string> problems;
  PlayerMissionData data = PlayerMissionData::Load(&problems);
  // The copies must be made before FillSlots and the rewrite below, after which the original text
  // could be gone.
  if (!problems.empty()) {
    // Rewritten below by what parsed and the refill; the original stays readable.
    KeepUnreadable(PlayerMissionData::MissionProgressesKey);
    KeepUnreadable(PlayerMissionData::ActiveMissionsKey);
  }
  // Taken before the slots are filled, while the data still shows whether a record existed. A
  // record that failed to parse is not a first start.
  const bool firstStart = !data.HasMissionRecord() && problems.empty();
  std::vector<std::string> repairs;
  try {
    MissionRules::FillSlots(*catalog, data, engine::GlobalRandom(), repairs);
  } catch (const std::exception& e) {
    // Leaves before the rewrite below; any unreadable text has already been copied.
    LogError(fmt::format("Missions cannot be handed out: {}", e.what()));
    return;
  }
  // At this point the list holds parse problems alone; the repairs join it only afterwards, so a
  // mere refill does not trigger this rewrite.
  if (!problems.empty()) {
    // Rewrites both keys from what parsed, so the unreadable text is not met again.
    KelPlayerDataManager::SetStringPlayerPref(PlayerMissionData::MissionProgressesKey,
                                              PlayerMissionData::ProgressesText(data.Progresses()));
    KelPlayerDataManager::SetStringPlayerPref(
        PlayerMissionData::ActiveMissionsKey,
        PlayerMissionData::SlotsText(data.GetActiveMissionIds()));
  }
  problems.insert(problems.end(), repairs.begin(), repairs.end());
  // Filling empty slots is normal on a first start, so its repairs go to the debug log; the same
  // repairs to an existing record earn a warning.
  if (!problems.empty() && !firstStart) {
    LogWarning(fmt::format("Missions repaired: {}; the missions are now {}",
                           JoinedMissionProblems(problems),
                           PlayerMissionData::SlotsText(data.GetActiveMissionIds())));
  } else {
    LogDebug(fmt::format("Missions: {}", PlayerMissionData::SlotsText(data.GetActiveMissionIds())));
  }
}

void MissionController::AddProgressForMission(int missionId, int amountToAdd) {
  const MissionDataCatalog* catalog = Catalog();
  if (!catalog) return;
  PlayerMissionData data = PlayerMissionData::Load();
  const std::optional<MissionRules::Completion> done =
      MissionRules::AddProgress(*catalog, data, missionId, amountToAdd);
  // No value means that this call completed no mission, so nothing is logged or announced.
  if (!done) return;
  LogBasic(fmt::format("Mission {} completed: {}/{} ({})", done->missionId, done->currentProgress,
                       done->targetProgress, done->description));
  MissionCompleted.Raise(done->missionId, done->description, done->currentProgress,
                         done->targetProgress);
}

std::array<MissionDataInstance, PlayerMissionData::SlotCount>
MissionController::GetActiveMissionData() {
  const PlayerMissionData data = PlayerMissionData::Load();
  std::array<MissionDataInstance, PlayerMissionData::SlotCount> missions;
  for (int slot = 0; slot < PlayerMissionData::SlotCount; ++slot) {
    const int id = data.GetActiveMissionIds()[slot];
    // An empty slot keeps its place in the array with progress 0, without a lookup, so the index
    // always equals the slot number.
    missions[slot] = {id, id == PlayerMissionData::EmptySlot ? 0 : data.GetProgressOfMissionId(id)};
  }
  return missions;
}

// Counts the active missions whose reward is ready. With a goal of 10, progress 9 does not count
// and 10 does. Missions of type WatchRewarded are left out whatever their progress.
int MissionController::CollectableMissionCount() {
  const MissionDataCatalog* catalog = Catalog();
  if (!catalog) return 0;
  int count = 0;
  for (const MissionDataInstance& mission : GetActiveMissionData()) {
    const MissionData data = catalog->GetMissionDataOfId(mission.MissionId);
    // The test for a positive goal matters because progress 0 would otherwise satisfy a goal of 0
    // and show a reward to collect.
    if (data.MissionTypeCode != MissionTypeCode::Invalid &&
        data.MissionTypeCode != MissionTypeCode::WatchRewarded && data.Goal > 0 &&
        mission.CurrentProgress >= data.Goal) {
      ++count;
    }
  }
  return count;
}

std::optional<MissionRules::Claim> MissionController::OnMissionRewardClaimed(int missionId) {
  const MissionDataCatalog* catalog = Catalog();
  VantaroPlayerData* player = PlayerRecord::Current();
  // Both are checked before the claim is made, so a mission is not used up while there is no
  // player to pay.
  if (!catalog || !player) {
    LogWarning(fmt::format("Mission {} not claimed: no {}", missionId,
                           catalog ? "progress record" : "mission catalog"));
    return std::nullopt;
  }
  PlayerMissionData data = PlayerMissionData::Load();
  std::optional<MissionRules::Claim> claim;
  try {
    claim = MissionRules::ClaimMission(*catalog, data, missionId, engine::GlobalRandom());
  } catch (const std::exception& e) {
    LogError(fmt::format("Mission {} not claimed: {}", missionId, e.what()));
    return std::nullopt;
  }
  // Nothing has been paid yet: the credits below depend on a successful claim, so a request for an
  // unfinished mission ends here without coins.
  if (!claim) {
    LogDebug(fmt::format("Mission {} not claimed: it is in no slot or not finished", missionId));
    return std::nullopt;
  }
  // The mission's prize takes one of two routes, each with its own EconomyReason.
  if (claim->wasRewardedMission) {
    AdRewardCoins::Credit(claim->prizeCoins, EconomyReason::RewardedMission);
  } else {
    Economy(*player).Credit(Currency::Coins, claim->prizeCoins, EconomyReason::MissionPrize);
  }
  // Paid on top of the mission's own prize, on either route, and as a separate credit so that its
  // reason stays distinct.
  if (claim->completedBarFilled) {
    Economy(*player).Credit(Currency::Coins, claim->completedBarPrizeCoins,
                            EconomyReason::CompletedMissionsBar);
  }
  LogBasic(
      fmt::format("Mission {} claimed; mission {} takes its slot", missionId, claim->newMissionId));
  // Raised after the credits, so listeners find the coins already paid. The amount is the sum: a
  // prize of 50 with a filled bar worth 200 is credited in two parts and announced as 250.
  MissionClaimed.Raise(missionId, claim->prizeCoins + claim->completedBarPrizeCoins);
  return claim;
}

}  // namespace vantaro
