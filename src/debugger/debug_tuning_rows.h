#pragma once
// The tuning values of the debug options, one row each: its option name, its category and the
// field of the saved records that holds it.
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <variant>

#include "src/debugger/debug_preferences.h"
#include "src/debugger/debug_value.h"

namespace vantaro {

using DebugTuningField =
    std::variant<float TrafficCarDebugValues::*, float LotCarDebugValues::*,
                 float RoadJoinDetectorSettings::*, int RoadJoinDetectorSettings::*,
                 bool RoadJoinDetectorSettings::*>;

struct DebugTuningRow {
  std::string_view name;
  std::string_view category;
  DebugTuningField field;
  // False for a value the running level's objects do not carry: it is kept and saved only.
  bool onLevel = true;
};

inline constexpr std::string_view kLotCarSettingsCategory = "Lot Car Settings";
inline constexpr std::string_view kJoinIndicatorCategory = "Join Indicator";

inline constexpr DebugTuningRow kDebugTuningRows[] = {
    {"LotCarAcceleration", kLotCarSettingsCategory, &LotCarDebugValues::lotCarAcceleration},
    {"LotCarMaxForwardSpeed", kLotCarSettingsCategory, &LotCarDebugValues::lotCarMaxForwardSpeed},
    {"LotCarBackwardSpeed", kLotCarSettingsCategory, &LotCarDebugValues::lotCarBackwardSpeed},
    {"LotCarFollowingDistance", kLotCarSettingsCategory,
     &LotCarDebugValues::lotCarFollowingDistance},
    {"LotCarJoiningTrafficLimit", kLotCarSettingsCategory,
     &RoadJoinDetectorSettings::lotCarJoiningTrafficLimit},
    {"JoinIndicatorEnabled", kLotCarSettingsCategory,
     &RoadJoinDetectorSettings::joinIndicatorEnabled},
    {"ChangeLotCarBodyToTrafficCarBodyColorOnJoin", kLotCarSettingsCategory,
     &RoadJoinDetectorSettings::changeLotCarBodyToTrafficCarBodyColorOnJoin},
    {"ComboEnabled", kLotCarSettingsCategory, &RoadJoinDetectorSettings::comboEnabled},
    {"IncreaseValueOnCombo", kLotCarSettingsCategory,
     &RoadJoinDetectorSettings::increaseValueOnCombo},
    {"PerfectFitAllowedErrorPercentage", kLotCarSettingsCategory,
     &RoadJoinDetectorSettings::perfectFitAllowedErrorPercentage, false},
    {"CarRotationOnJoinRoadZAxis", kLotCarSettingsCategory,
     &RoadJoinDetectorSettings::carRotationOnJoinRoadZAxis, false},
    {"CarRotationOnJoinRoadYAxis", kLotCarSettingsCategory,
     &RoadJoinDetectorSettings::carRotationOnJoinRoadYAxis},
    {"CrashForce", kLotCarSettingsCategory, &TrafficCarDebugValues::crashForce},
    {"JoinIndicatorSpawnAmount", kJoinIndicatorCategory,
     &RoadJoinDetectorSettings::joinIndicatorSpawnAmount},
    {"JoinIndicatorSpawnInterval", kJoinIndicatorCategory,
     &RoadJoinDetectorSettings::joinIndicatorSpawnInterval},
    {"JoinIndicatorAnimationTime", kJoinIndicatorCategory,
     &RoadJoinDetectorSettings::joinIndicatorAnimationTime},
    {"JoinIndicatorAnimationSize", kJoinIndicatorCategory,
     &RoadJoinDetectorSettings::joinIndicatorAnimationSize},
    {"JoinIndicatorScaleTime", kJoinIndicatorCategory,
     &RoadJoinDetectorSettings::joinIndicatorScaleTime},
};

inline constexpr std::size_t kDebugTuningCount = std::size(kDebugTuningRows);

// The record of the preferences that holds a field of this record type.
template <class Record>
Record& RecordIn(DebugPreferences& preferences) {
  if constexpr (std::is_same_v<Record, TrafficCarDebugValues>) {
    return preferences.trafficCarDebugValues;
  } else if constexpr (std::is_same_v<Record, LotCarDebugValues>) {
    return preferences.lotCarDebugValues;
  } else {
    return preferences.roadJoinDetectorSettings;
  }
}

template <class Record>
const Record& RecordIn(const DebugPreferences& preferences) {
  return RecordIn<Record>(const_cast<DebugPreferences&>(preferences));
}

// The row's value in the preferences, and its kind.
DebugValue TuningValue(const DebugTuningRow& row, const DebugPreferences& preferences);
DebugOptionKind TuningKind(const DebugTuningRow& row);
// False, changing nothing, when the value is not of the row's kind (a whole number is taken
// for a decimal one).
bool SetTuningValue(const DebugTuningRow& row, DebugPreferences& preferences,
                    const DebugValue& value);
// Copies the row's field from one record set to another.
void CopyTuningField(const DebugTuningRow& row, const DebugPreferences& from, DebugPreferences& to);

}  // namespace vantaro
