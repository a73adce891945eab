#pragma once
// The remote values the lots, their cars and the input read, from the scene's
// RemoteDataAccessController, or the built-in defaults when there is none (small scenes and
// tools run without the remote components).
#include <string>

#include "src/game/data/enumerations.h"

namespace vantaro::LotRemoteTuning {

std::string GetInputType();                   // "input_type"
bool GetComboFinishesTheLevel();              // "combo_finishes_the_level"
float GetLotCarSpeedMultiplierDuringCombo();  // "lot_car_speed_multiplier_during_combo"
ComboType GetComboType();                     // "combo_type", its low 8 bits
// "combo_cooldown_time": seconds a full combo bar lasts during a combo. A value not above 0
// (or not a number) would empty the bar at once or never; it is refused with a warning naming
// the key, and the built-in default is used.
float GetComboCooldownTime();
std::uint8_t GetLeaderboardType();  // "leaderboard_type", its low 8 bits

}  // namespace vantaro::LotRemoteTuning
