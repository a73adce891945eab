#pragma once
// The kinds and modes the level content is written in. The numbers are part of the data (the
// remote values name some of them by number), so they never change.
#include <array>
#include <cstdint>

#include "src/game/data/enum_names.h"

namespace vantaro {

enum class LevelType : std::int32_t { Default = 0, Bonus = 1, Challenge = 2 };

enum class ChallengeLevelType : std::int32_t { Police = 0, FireTruck = 1, Ambulance = 2 };

// How the road speed changes while a level is played.
enum class LevelSpeedMode : std::int32_t {
  Default = 0,                       // the speeds are left alone
  InstantSpeedChange = 1,            // MinSpeed for MinSpeedDuration s, then MaxSpeed for
                                     // MaxSpeedDuration s, repeating
  SpeedChangeWithAcceleration = 2,   // eases Min -> Max -> Min over the two durations, looping
  SpeedChangeAtEachLotCarLeave = 3,  // steps from Min towards Max with every car that leaves
};

// Where the traffic gaps come from (a remote value, read by its low 8 bits).
enum class EmptySpaceDistributionType : std::uint8_t {
  Unknown = 0,
  LevelDefaults = 1,
  DistributionVector = 2,
  SpawnSequenceText = 3,
  DistributionVectorType2 = 4,
  DistributionVectorType3 = 5,
};

// How combos are earned (a remote value, read by its low 8 bits).
enum class ComboType : std::uint8_t {
  Off = 0,
  EnterRoad = 1,
  CollectItem = 2,
  CollectItemAndClickButton = 3,
};

template <>
struct EnumNames<LevelType> {
  static constexpr std::string_view kTypeName = "LevelType";
  static constexpr std::array<EnumName<LevelType>, 3> kEntries{{
      {LevelType::Default, "Default"},
      {LevelType::Bonus, "Bonus"},
      {LevelType::Challenge, "Challenge"},
  }};
};

template <>
struct EnumNames<ChallengeLevelType> {
  static constexpr std::string_view kTypeName = "ChallengeLevelType";
  static constexpr std::array<EnumName<ChallengeLevelType>, 3> kEntries{{
      {ChallengeLevelType::Police, "Police"},
      {ChallengeLevelType::FireTruck, "FireTruck"},
      {ChallengeLevelType::Ambulance, "Ambulance"},
  }};
};

template <>
struct EnumNames<LevelSpeedMode> {
  static constexpr std::string_view kTypeName = "LevelSpeedMode";
  static constexpr std::array<EnumName<LevelSpeedMode>, 4> kEntries{{
      {LevelSpeedMode::Default, "Default"},
      {LevelSpeedMode::InstantSpeedChange, "InstantSpeedChange"},
      {LevelSpeedMode::SpeedChangeWithAcceleration, "SpeedChangeWithAcceleration"},
      {LevelSpeedMode::SpeedChangeAtEachLotCarLeave, "SpeedChangeAtEachLotCarLeave"},
  }};
};

template <>
struct EnumNames<EmptySpaceDistributionType> {
  static constexpr std::string_view kTypeName = "EmptySpaceDistributionType";
  static constexpr std::array<EnumName<EmptySpaceDistributionType>, 6> kEntries{{
      {EmptySpaceDistributionType::Unknown, "Unknown"},
      {EmptySpaceDistributionType::LevelDefaults, "LevelDefaults"},
      {EmptySpaceDistributionType::DistributionVector, "DistributionVector"},
      {EmptySpaceDistributionType::SpawnSequenceText, "SpawnSequenceText"},
      {EmptySpaceDistributionType::DistributionVectorType2, "DistributionVectorType2"},
      {EmptySpaceDistributionType::DistributionVectorType3, "DistributionVectorType3"},
  }};
};

template <>
struct EnumNames<ComboType> {
  static constexpr std::string_view kTypeName = "ComboType";
  static constexpr std::array<EnumName<ComboType>, 4> kEntries{{
      {ComboType::Off, "Off"},
      {ComboType::EnterRoad, "EnterRoad"},
      {ComboType::CollectItem, "CollectItem"},
      {ComboType::CollectItemAndClickButton, "CollectItemAndClickButton"},
  }};
};

}  // namespace vantaro
