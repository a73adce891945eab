#pragma once
// The kinds and modes the level content is written in. The numbers are part of the data (the
// remote values name some of them by number), so they never change. Records write them by
// name ("Bonus") or by number.
#include <cstdint>
#include <span>

#include "engine/assets/enum_names.h"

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

inline std::span<const engine::EnumName<LevelType>> EnumNames(LevelType) {
  static constexpr engine::EnumName<LevelType> kNames[] = {
      {"Default", LevelType::Default},
      {"Bonus", LevelType::Bonus},
      {"Challenge", LevelType::Challenge},
  };
  return kNames;
}

inline std::span<const engine::EnumName<ChallengeLevelType>> EnumNames(ChallengeLevelType) {
  static constexpr engine::EnumName<ChallengeLevelType> kNames[] = {
      {"Police", ChallengeLevelType::Police},
      {"FireTruck", ChallengeLevelType::FireTruck},
      {"Ambulance", ChallengeLevelType::Ambulance},
  };
  return kNames;
}

inline std::span<const engine::EnumName<LevelSpeedMode>> EnumNames(LevelSpeedMode) {
  static constexpr engine::EnumName<LevelSpeedMode> kNames[] = {
      {"Default", LevelSpeedMode::Default},
      {"InstantSpeedChange", LevelSpeedMode::InstantSpeedChange},
      {"SpeedChangeWithAcceleration", LevelSpeedMode::SpeedChangeWithAcceleration},
      {"SpeedChangeAtEachLotCarLeave", LevelSpeedMode::SpeedChangeAtEachLotCarLeave},
  };
  return kNames;
}

inline std::span<const engine::EnumName<EmptySpaceDistributionType>> EnumNames(
    EmptySpaceDistributionType) {
  static constexpr engine::EnumName<EmptySpaceDistributionType> kNames[] = {
      {"Unknown", EmptySpaceDistributionType::Unknown},
      {"LevelDefaults", EmptySpaceDistributionType::LevelDefaults},
      {"DistributionVector", EmptySpaceDistributionType::DistributionVector},
      {"SpawnSequenceText", EmptySpaceDistributionType::SpawnSequenceText},
      {"DistributionVectorType2", EmptySpaceDistributionType::DistributionVectorType2},
      {"DistributionVectorType3", EmptySpaceDistributionType::DistributionVectorType3},
  };
  return kNames;
}

inline std::span<const engine::EnumName<ComboType>> EnumNames(ComboType) {
  static constexpr engine::EnumName<ComboType> kNames[] = {
      {"Off", ComboType::Off},
      {"EnterRoad", ComboType::EnterRoad},
      {"CollectItem", ComboType::CollectItem},
      {"CollectItemAndClickButton", ComboType::CollectItemAndClickButton},
  };
  return kNames;
}

}  // namespace vantaro
