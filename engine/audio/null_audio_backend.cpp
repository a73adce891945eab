/*
 * Every valid one-shot is appended to one list with its start time and length, and the queries are
 * worked out from that list. Stopping only sets a flag, so the history stays until Clear.
 */
#include "engine/audio/null_audio_backend.h"

namespace engine {

void NullAudioBackend::PlayOneShot(const AudioClipHandle& clip, float volume, double time) {
  if (!clip) return;
  _played.push_back({clip.Name(), volume, time, clip->DurationSeconds(), false});
}

void NullAudioBackend::StopAll() {
  for (PlayedOneShot& shot : _played) shot.stopped = true;
}

std::vector<std::string> NullAudioBackend::PlayedNames() const {
  std::vector<std::string> names;
  names.reserve(_played.size());
  for (const PlayedOneShot& shot : _played) names.push_back(shot.clip);
  return names;
}

std::vector<std::string> NullAudioBackend::SoundingAt(double time) const {
  std::vector<std::string> names;
  for (const PlayedOneShot& shot : _played) {
    // The end is exclusive: a 0.5 s clip started at 2.0 sounds at 2.0 but not at 2.5.
    if (!shot.stopped && shot.time <= time && time < shot.time + shot.duration) {
      names.push_back(shot.clip);
    }
  }
  return names;
}

}  // namespace engine
