#pragma once
// A component that plays clips. PlayOneShot starts a clip without stopping the ones it started
// before, so quick merges, a horn and a crash can all be heard together.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

template <class T>
class FieldList;

class AudioSource final : public Component {
 public:
  float volume = 1;  // [0, 1], multiplies every one-shot's own volume
  bool mute = false;

  // Plays `clip` once at volume x volumeScale. A missing clip, or a source that is not active
  // and enabled, plays nothing and logs a warning (it is a content mistake, not a crash).
  void PlayOneShot(const AudioClipHandle& clip, float volumeScale = 1);

  static void Describe(FieldList<AudioSource>& fields);
};

}  // namespace engine
