#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/null_audio_backend.h"

namespace engine {

AudioSystem::AudioSystem(Runtime& runtime)
    : _runtime(runtime), _backend(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() {
  if (_backend) _backend->StopAll();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (_backend) _backend->StopAll();
  _backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::PlayOneShot(const AudioClipHandle& clip, float volume) {
  // Sound keeps real time: slow motion does not slow a clip, so the record uses unscaled time.
  _backend->PlayOneShot(clip, std::clamp(volume, 0.0f, 1.0f), _runtime.time().unscaledTime);
}

}  // namespace engine
