#pragma once
// The remote values the lots, their cars and the input read, from the scene's
// RemoteDataAccessController, or the built-in defaults when there is none (small scenes and
// tools run without the remote components).
#include <string>

#include "src/game/environment/lot_level_data.h"

namespace vantaro::LotRemoteTuning {

std::string InputType();                     // "input_type"
bool ComboFinishesTheLevel();                // "combo_finishes_the_level"
float LotCarSpeedMultiplierDuringCombo();    // "lot_car_speed_multiplier_during_combo"
LotComboType ComboType();                    // "combo_type", its low 8 bits
std::uint8_t LeaderboardType();              // "leaderboard_type", its low 8 bits

}  // namespace vantaro::LotRemoteTuning
