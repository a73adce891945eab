#pragma once
// Shared by the audio tests: clips made in memory, and the null back end a runtime plays into.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/runtime.h"

namespace engine::testing {

// A quiet tone of the given length, under a name for the back end's record.
inline AudioClipHandle MakeClip(std::string name, double seconds = 0.5, int sampleRate = 22050) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = sampleRate;
  clip->samples.resize(static_cast<std::size_t>(seconds * sampleRate));
  for (std::size_t i = 0; i < clip->samples.size(); ++i) {
    clip->samples[i] = static_cast<std::int16_t>((i % 50) * 100 - 2500);
  }
  return AudioClipHandle(std::move(name), std::move(clip));
}

// A fresh null back end for the runtime's audio, to read what was played.
inline NullAudioBackend& RecordAudio(Runtime& runtime) {
  auto backend = std::make_unique<NullAudioBackend>();
  NullAudioBackend& record = *backend;
  runtime.GetService<AudioSystem>().SetBackend(std::move(backend));
  return record;
}

}  // namespace engine::testing
