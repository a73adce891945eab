#pragma once
// What a level record must hold for the level to be playable: speeds a car can drive at, a
// coin chance that is a chance, speed-mode durations a tween can run over. A record outside
// these cannot be played (a zero-length speed cycle would spin for ever, a negative speed
// drives the traffic backwards, an enormous one through every car); the level that plays it
// is skipped, and `vantaro validate` reports it.
//
//   if (auto problem = FindLevelDataProblem(record)) ...  // "TrafficFlowSpeed -1: expected ..."
#include <optional>
#include <string>

#include "src/game/data/level_data.h"

namespace vantaro {

// Faster than this a car crosses the whole road between two physics steps.
inline constexpr float kFastestLevelSpeed = 100;
// A speed-mode phase longer than this is a typo for something shorter.
inline constexpr float kLongestSpeedPhaseSeconds = 3600;

// None when the record is playable; otherwise the first field out of range, its value and what
// it takes. Car counts are checked against the lots themselves (level_car_counts.h).
std::optional<std::string> FindLevelDataProblem(const LevelData& record);

}  // namespace vantaro
