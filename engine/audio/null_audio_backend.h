#pragma once
// The back end of headless runs and tests: plays nothing, remembers every one-shot it was
// given, and can tell which of them would still be sounding at a moment.
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
  struct PlayedOneShot {
    std::string clip;  // the clip's asset name
    float volume = 1;
    double time = 0;       // when it started, unscaled seconds
    double duration = 0;   // the clip's length in seconds
    bool stopped = false;  // cut short by StopAll
  };

  void PlayOneShot(const AudioClipHandle& clip, float volume, double time) override;
  void StopAll() override;

  // Every one-shot in the order played.
  const std::vector<PlayedOneShot>& Played() const { return _played; }
  // The names of the clips played, in order.
  std::vector<std::string> PlayedNames() const;
  // The names of those sounding at `time`: started at or before it and not yet over.
  std::vector<std::string> SoundingAt(double time) const;
  void Clear() { _played.clear(); }

 private:
  std::vector<PlayedOneShot> _played;
};

}  // namespace engine
