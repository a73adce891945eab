#pragma once
// The runtime's audio: owns the back end every source plays through. It is the null back end
// until the window front end opens a real one, so headless runs never touch a sound device.
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/core/runtime.h"

namespace engine {

class AudioSystem final : public Service {
 public:
  explicit AudioSystem(Runtime& runtime);
  ~AudioSystem() override;

  AudioBackend& Backend() { return *_backend; }
  // Null puts the null back end back.
  void SetBackend(std::unique_ptr<AudioBackend> backend);

  // Starts a one-shot now; the volume is clamped to [0, 1].
  void PlayOneShot(const AudioClipHandle& clip, float volume);

 private:
  Runtime& _runtime;
  std::unique_ptr<AudioBackend> _backend;
};

}  // namespace engine
