/*
 * Plays the game's one-off sounds through a single audio source, with road joins stepping through
 * a series of clips. The join counter and the selected series are shared state: joins advance the
 * counter, a reset or level start clears it, and switching series leaves it alone. Requests end in
 * PlayOnce, which checks the local and remote switches before touching the source.
 */
#include "src/game/feedback/sound_controller.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<SoundController> kSoundControllerRegistration{
    "SoundController"};

void SoundController::Describe(engine::FieldList<SoundController>& fields) {
  fields.Add("soundEffectAudioSource", &SoundController::soundEffectAudioSource)
      .Add("crashSound", &SoundController::crashSound)
      .Add("carHornSound", &SoundController::carHornSound)
      .Add("winSound", &SoundController::winSound)
      .Add("defaultRoadJoinSounds", &SoundController::defaultRoadJoinSounds)
      .Add("comboRoadJoinSounds", &SoundController::comboRoadJoinSounds);
}

// Loads the saved switch into a member that later plays consult, so the preference is not read
// again for each sound.
void SoundController::Initialize() {
  _soundsEnabled = KelPlayerDataManager::GetBooleanPlayerPref(SoundsEnabledPrefKey, true);
  _selectedRoadJoinSounds = &defaultRoadJoinSounds;
}

// Updates both the member and the saved preference, so the choice applies at once and is there for
// the next Initialize.
void SoundController::ToggleSounds(bool isEnabled) {
  _soundsEnabled = isEnabled;
  KelPlayerDataManager::SetBooleanPlayerPref(SoundsEnabledPrefKey, isEnabled);
}

void SoundController::PlayCrashSound() { PlayOnce(crashSound); }

void SoundController::PlayCarHornSound() { PlayOnce(carHornSound); }

void SoundController::PlayWinSound() { PlayOnce(winSound); }

void SoundController::PlayRoadJoinSound() {
  const std::vector<engine::AudioClipHandle>& series = *_selectedRoadJoinSounds;
  if (series.empty()) {
    ComponentExtensions::KelLog(*this, "no road join sounds in the selected series",
                                KelLogger::LogType::Warning);
  } else {
    const int last = static_cast<int>(series.size()) - 1;
    // Past the end of the series the last clip repeats: with 5 clips, the eighth join has counter
    // 7 and plays index 4.
    PlayOnce(series[std::min(_consequentCarJoins, last)]);
  }
  // Counted even while silent, so switching sound on mid-series keeps the pitch where it was.
  ++_consequentCarJoins;
}

void SoundController::ResetCarJoinSounds() { _consequentCarJoins = 0; }

// Drops any combo series left selected and starts again from the first clip.
void SoundController::OnLevelStarted() {
  _selectedRoadJoinSounds = &defaultRoadJoinSounds;
  _consequentCarJoins = 0;
}

// The counter carries over: after three joins, the next one plays index 3 of the newly selected
// series, or its last clip if it is shorter.
void SoundController::SwitchRoadJoinSounds(bool isDefault) {
  _selectedRoadJoinSounds = isDefault ? &defaultRoadJoinSounds : &comboRoadJoinSounds;
}

// The remote switch is asked at every play, since a fetch can change it mid-run; with no remote
// access in the scene it reads as its built-in default, on.
bool SoundController::MayPlay() const {
  if (!_soundsEnabled) return false;
  const RemoteDataAccessController* remote = RemoteDataAccessController::Instance();
  return !remote || remote->GetSoundOnOff();
}

void SoundController::PlayOnce(const engine::AudioClipHandle& clip) {
  // Asked first, so a missing source is reported only when a sound would have played.
  if (!MayPlay()) return;
  engine::AudioSource* source = soundEffectAudioSource.Get();
  if (!source) {
    ComponentExtensions::KelLog(*this, "no sound effect audio source", KelLogger::LogType::Error);
    return;
  }
  source->PlayOneShot(clip);
}

}  // namespace vantaro
