/*
 * Reads the stored mission texts into a PlayerMissionData and writes them back whole after a
 * change. Load fills the progress map and the slots once, and the setters change that copy and
 * store it; the three counters are not copied but read from the store at each call. Two objects
 * loaded side by side therefore do not see each other's map or slots, and the one that stores last
 * wins, so load afresh before a change.
 */
#include "src/missions/player_mission_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/escaped_text.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "src/utils/comma_separated_list.h"
#include "src/utils/saturating_arithmetic.h"

namespace vantaro {
namespace {

// A whole decimal number and nothing else (spaces around it allowed).
bool ParseMissionNumber(std::string_view text, int& value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return false;
  // from_chars takes a minus but no plus, and fails beyond the int range. For "12x" it sets 12
  // before the end check fails, so `value` counts only when the result is true.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

void NoteMissionProblem(std::vector<std::string>* problems, std::string problem) {
  if (problems) problems->push_back(std::move(problem));
}

std::map<int, int> ParseProgresses(const std::string& text, std::vector<std::string>* problems) {
  std::map<int, int> progresses;
  if (text.empty()) return progresses;
  // With exceptions off, a broken text parses to a discarded value, which is no object, so damage
  // and a wrong JSON type take the same branch.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    NoteMissionProblem(
        problems, fmt::format("\"{}\" is not a JSON object: '{}'",
                              PlayerMissionData::MissionProgressesKey, engine::EscapedText(text)));
    return progresses;
  }
  for (const auto& [name, value] : json.items()) {
    int id = 0;
    // The type is checked before the value is read, so 2.5 is refused instead of cut to 2.
    // {"4":2,"x":1,"7":-3} keeps 4 at 2 and names the other two.
    if (!ParseMissionNumber(name, id) || !value.is_number_integer() || value.get<long long>() < 0 ||
        value.get<long long>() > INT_MAX) {
      NoteMissionProblem(
          problems,
          fmt::format("\"{}\" member '{}': {} left out", PlayerMissionData::MissionProgressesKey,
                      engine::EscapedText(name), engine::EscapedText(value.dump())));
      continue;
    }
    progresses[id] = static_cast<int>(value.get<long long>());
  }
  return progresses;
}

PlayerMissionData::Slots ParseSlots(const std::string& text, std::vector<std::string>* problems) {
  // Filled explicitly, because a zeroed array would hold 0, which passes as a mission id.
  PlayerMissionData::Slots slots{PlayerMissionData::EmptySlot, PlayerMissionData::EmptySlot,
                                 PlayerMissionData::EmptySlot};
  if (text.empty()) return slots;
  const std::vector<std::string> parts = CommaSeparatedList::Split(text);
  if (parts.size() < PlayerMissionData::SlotCount) {
    NoteMissionProblem(
        problems,
        fmt::format("\"{}\" holds {} of {} slots: '{}'", PlayerMissionData::ActiveMissionsKey,
                    parts.size(), PlayerMissionData::SlotCount, engine::EscapedText(text)));
  }
  // "4,x" gives 4, -1, -1 and two problems: too few slots, and slot 2. Parts after the third are
  // ignored.
  for (std::size_t i = 0; i < parts.size() && i < slots.size(); ++i) {
    int id = 0;
    if (!ParseMissionNumber(parts[i], id) || (id < 0 && id != PlayerMissionData::EmptySlot)) {
      NoteMissionProblem(problems, fmt::format("\"{}\" slot {}: '{}' is not a mission id",
                                               PlayerMissionData::ActiveMissionsKey, i + 1,
                                               engine::EscapedText(parts[i])));
      continue;
    }
    slots[i] = id;
  }
  return slots;
}

}  // namespace

PlayerMissionData PlayerMissionData::Load(std::vector<std::string>* problems) {
  PlayerMissionData data;
  data._missionProgresses =
      ParseProgresses(KelPlayerDataManager::GetStringPlayerPref(MissionProgressesKey), problems);
  data._activeMissionIds =
      ParseSlots(KelPlayerDataManager::GetStringPlayerPref(ActiveMissionsKey), problems);
  return data;
}

std::string PlayerMissionData::ProgressesText(const std::map<int, int>& progresses) {
  // Starting from an object turns an empty map into "{}"; a default json value would be written as
  // null, which ParseProgresses reports as a problem.
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [id, progress] : progresses) json[std::to_string(id)] = progress;
  return json.dump();
}

std::string PlayerMissionData::SlotsText(const Slots& slots) {
  std::vector<std::string> parts;
  for (int id : slots) parts.push_back(std::to_string(id));
  return CommaSeparatedList::Join(parts);
}

// Looks up without inserting, since an entry made by reading would turn HasProgressOf true.
int PlayerMissionData::GetProgressOfMissionId(int missionId) const {
  const auto found = _missionProgresses.find(missionId);
  return found == _missionProgresses.end() ? 0 : found->second;
}

// Starts from 0 for an unknown mission and knows no goal; MissionRules::AddProgress does its own
// capping and uses the setter instead.
int PlayerMissionData::AddProgressToMissionId(int missionId, int amount) {
  int& progress = _missionProgresses[missionId];
  progress = SaturatingAdd(progress, amount);
  StoreProgresses();
  return progress;
}

void PlayerMissionData::SetProgressOfMissionId(int missionId, int value) {
  _missionProgresses[missionId] = value;
  StoreProgresses();
}

void PlayerMissionData::AddActiveMissionId(int missionId) {
  for (int& slot : _activeMissionIds) {
    if (slot != EmptySlot) continue;
    slot = missionId;
    // A mission that comes back may still have its old finished progress in the map; without this
    // reset it could be claimed at once.
    SetProgressOfMissionId(missionId, 0);
    StoreSlots();
    return;
  }
  throw std::logic_error("Cannot add more than 3 active mission");
}

// Leaves the mission's progress entry in the map; an index outside 0 to 2 changes nothing.
void PlayerMissionData::ClearSlot(int slot) {
  if (slot < 0 || slot >= SlotCount) return;
  _activeMissionIds[slot] = EmptySlot;
  StoreSlots();
}

// Expects the claimed id to be in a slot, as ClaimMission checks first: the counters move even
// when no slot matched.
void PlayerMissionData::CompleteActiveMissionAndAssignNew(int missionIdToBeCompleted,
                                                          int newMissionId, bool wasRewardedMission,
                                                          bool isRewardedMissionActive) {
  for (int& slot : _activeMissionIds) {
    if (slot != missionIdToBeCompleted) continue;
    slot = newMissionId;
    // Keeps -1 out of the progress map when no mission was left to assign.
    if (newMissionId != EmptySlot) SetProgressOfMissionId(newMissionId, 0);
    break;
  }
  if (!wasRewardedMission) {
    KelPlayerDataManager::SetIntPlayerPref(CompletedMissionCountKey,
                                           SaturatingAdd(GetCompletedMissionCount(), 1));
  }
  if (!isRewardedMissionActive) {
    KelPlayerDataManager::SetIntPlayerPref(RewardedMissionStepKey,
                                           SaturatingAdd(GetRewardedMissionStep(), 1));
  }
  KelPlayerDataManager::SetIntPlayerPref(
      CompletedMissionProgressKey,
      std::min(GetCompletedMissionProgress() + 1, CompletedMissionBarLength));
  // Until here the new slot is only in memory; without this write the next Load would bring the
  // claimed mission back.
  StoreSlots();
}

bool PlayerMissionData::IsMissionActive(int missionId) const {
  // -1 would match an empty slot and pass for an active mission.
  if (missionId == EmptySlot) return false;
  for (int slot : _activeMissionIds) {
    if (slot == missionId) return true;
  }
  return false;
}

int PlayerMissionData::GetCompletedMissionCount() const {
  return StoredIntRepair::Read(CompletedMissionCountRule);
}

int PlayerMissionData::GetRewardedMissionStep() const {
  return StoredIntRepair::Read(RewardedMissionStepRule);
}

// GetNextMissionId calls this as it hands the rewarded mission out, not when that mission is
// claimed.
void PlayerMissionData::ResetRewardedMissionStep() {
  KelPlayerDataManager::SetIntPlayerPref(RewardedMissionStepKey, 0);
}

int PlayerMissionData::GetCompletedMissionProgress() const {
  return StoredIntRepair::Read(CompletedMissionProgressRule);
}

void PlayerMissionData::ResetCompletedMissionProgress() {
  KelPlayerDataManager::SetIntPlayerPref(CompletedMissionProgressKey, 0);
}

void PlayerMissionData::StoreProgresses() const {
  KelPlayerDataManager::SetStringPlayerPref(MissionProgressesKey,
                                            ProgressesText(_missionProgresses));
}

void PlayerMissionData::StoreSlots() const {
  KelPlayerDataManager::SetStringPlayerPref(ActiveMissionsKey, SlotsText(_activeMissionIds));
}

}  // namespace vantaro
