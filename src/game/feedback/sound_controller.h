#pragma once
// The game's sound effects: crash, horn and a rising series of merge sounds, all one-shots on
// one audio source. Consecutive merges climb the series (the last clip repeats past its end);
// a combo switches to a brighter series without breaking the count. Nothing plays unless both
// the player's sound switch and the remote "sound_on_off" are on.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "src/utils/singleton_component.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class SoundController final : public SingletonComponent<SoundController> {
 public:
  // Designer-set.
  engine::Ref<engine::AudioSource> soundEffectAudioSource;
  engine::AudioClipHandle crashSound;
  engine::AudioClipHandle carHornSound;
  engine::AudioClipHandle winSound;                            // a won level's jingle
  std::vector<engine::AudioClipHandle> defaultRoadJoinSounds;  // first merge of a series first
  std::vector<engine::AudioClipHandle> comboRoadJoinSounds;

  static constexpr const char* SoundsEnabledPrefKey = "kel_sound_enabled";

  static void Describe(engine::FieldList<SoundController>& fields);

  // When gameplay starts: reads the player's switch (on by default) and selects the default
  // series. Until then the controller stays silent.
  void Initialize();
  // The settings popup's switch; stored at once.
  void ToggleSounds(bool isEnabled);
  bool SoundsEnabled() const { return _soundsEnabled; }

  void PlayCrashSound();
  void PlayWinSound();
  void PlayCarHornSound();
  // Plays the clip for the current count in the selected series, then counts this merge.
  void PlayRoadJoinSound();
  // A merge that did not follow the previous one quickly enough starts a new series.
  void ResetCarJoinSounds();
  // Each level starts on the default series from its first clip.
  void OnLevelStarted();
  // True: the default series; false: the combo series. The count carries over.
  void SwitchRoadJoinSounds(bool isDefault);

 private:
  bool MayPlay() const;
  void PlayOnce(const engine::AudioClipHandle& clip);

  const std::vector<engine::AudioClipHandle>* _selectedRoadJoinSounds = &defaultRoadJoinSounds;
  int _consequentCarJoins = 0;
  bool _soundsEnabled = false;
};

}  // namespace vantaro
