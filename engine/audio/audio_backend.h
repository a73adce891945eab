#pragma once
// What makes the sound. The audio system hands every one-shot to a back end: SDL_mixer in a
// window, the null one (which only records) in headless runs and tests.
#include "engine/audio/audio_clip.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the clip at once, on top of whatever is already sounding. `volume` is in [0, 1];
  // `time` is the frame's unscaled time in seconds, for back ends that keep a record.
  virtual void PlayOneShot(const AudioClipHandle& clip, float volume, double time) = 0;
  // Silences everything that is sounding.
  virtual void StopAll() = 0;
};

}  // namespace engine
