/*
 * Maps game moments to preset patterns and passes them to the installed player, if there is one
 * and the player's vibration setting allows it.
 */
#include "src/game/feedback/kel_haptic_controller.h"

#include <utility>

#include "src/playerdata/kel_player_data_manager.h"

namespace vantaro {

void KelHapticController::SetHapticPlayer(HapticPlayer player) { _player = std::move(player); }

void KelHapticController::DoCarJoinedRoadHaptic() { Play(HapticPreset::Success); }
void KelHapticController::DoCrashHaptic() { Play(HapticPreset::Failure); }

void KelHapticController::Play(HapticPreset preset) {
  if (!_player) return;
  // Read at each play, so a changed setting takes effect from the next haptic.
  if (!KelPlayerDataManager::GetBooleanPlayerPref(VibrationEnabledPrefKey, true)) return;
  _player(preset);
}

}  // namespace vantaro
