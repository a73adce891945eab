#pragma once
// The designer's missions (the record "MissionDataCatalog"): small goals that run across
// levels, each of a type gameplay reports (merges, cleared lots, coins, combo items, crashes)
// or the one that is done by watching a rewarded ad. The catalog also holds the order missions
// are handed out in, the prize of a full completed-missions bar and each type's description.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/enum_names.h"
#include "engine/assets/field_list.h"
#include "src/utils/serialized_dictionary.h"

namespace vantaro {

enum class MissionTypeCode : std::int32_t {
  Invalid = 0,
  CarJoin = 1,
  WatchRewarded = 2,
  CollectCombo = 3,
  CollectCoin = 4,
  ClearLot = 5,
  Crash = 6,
};

inline std::span<const engine::EnumName<MissionTypeCode>> EnumNames(MissionTypeCode) {
  static constexpr engine::EnumName<MissionTypeCode> kNames[] = {
      {"Invalid", MissionTypeCode::Invalid},
      {"CarJoin", MissionTypeCode::CarJoin},
      {"WatchRewarded", MissionTypeCode::WatchRewarded},
      {"CollectCombo", MissionTypeCode::CollectCombo},
      {"CollectCoin", MissionTypeCode::CollectCoin},
      {"ClearLot", MissionTypeCode::ClearLot},
      {"Crash", MissionTypeCode::Crash},
  };
  return kNames;
}

struct MissionData {
  int MissionId = 0;
  vantaro::MissionTypeCode MissionTypeCode = vantaro::MissionTypeCode::Invalid;
  int Goal = 0;              // progress needed
  int RewardCoinAmount = 0;  // coins of the prize

  bool operator==(const MissionData&) const = default;

  static void Describe(engine::FieldList<MissionData>& fields) {
    fields.Add("MissionId", &MissionData::MissionId)
        .Add("MissionTypeCode", &MissionData::MissionTypeCode)
        .Add("Goal", &MissionData::Goal)
        .Add("RewardCoinAmount", &MissionData::RewardCoinAmount);
  }
};

// A mission in a slot: its id and the progress made.
struct MissionDataInstance {
  int MissionId = -1;
  int CurrentProgress = 0;
  bool operator==(const MissionDataInstance&) const = default;
};

using MissionDescriptionsDictionary = SerializedDictionary<MissionTypeCode, std::string>;

struct MissionDataCatalog {
  std::vector<MissionData> _missions;
  std::vector<int> _missionOrder;  // ids, in the order they are handed out
  int _rewardCoinAmountOfCompletedMissionProgress = 0;
  // A keyword of the localization tables a type; its words take the goal as "{0}".
  MissionDescriptionsDictionary _descriptionsOfMissionTypes;

  const std::vector<MissionData>& Missions() const { return _missions; }
  const std::vector<int>& MissionOrder() const { return _missionOrder; }
  int RewardCoinAmountOfCompletedMissionProgress() const {
    return _rewardCoinAmountOfCompletedMissionProgress;
  }

  // The first mission with the id; the empty record (type Invalid) for an unknown id.
  MissionData GetMissionDataOfId(int missionId) const;
  // The mission whose id stands at that position of the order; the empty record past its ends.
  MissionData GetMissionDataOfOrder(int order) const;
  // The type's description keyword; "" for a type without one. It is shown with the goal as
  // its argument (Text::SetKeyword(keyword, {goal})).
  std::string GetDescriptionOf(MissionTypeCode type) const;
  // The first mission of type WatchRewarded; none throws std::logic_error("There is no watch
  // rewarded mission given.").
  const MissionData& GetWatchRewardedMission() const;

  static void Describe(engine::FieldList<MissionDataCatalog>& fields) {
    fields.Add("_missions", &MissionDataCatalog::_missions)
        .Add("_missionOrder", &MissionDataCatalog::_missionOrder)
        .Add("_rewardCoinAmountOfCompletedMissionProgress",
             &MissionDataCatalog::_rewardCoinAmountOfCompletedMissionProgress)
        .Add("_descriptionsOfMissionTypes", &MissionDataCatalog::_descriptionsOfMissionTypes);
  }
};

}  // namespace vantaro
