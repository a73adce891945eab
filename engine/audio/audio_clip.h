#pragma once
// A sound the game plays: 16-bit mono samples at the clip's own rate. Clips are assets, shared
// and never changed once loaded, so any number of sources may play one at the same time.
#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

struct AudioClip {
  int sampleRate = 22050;
  std::vector<std::int16_t> samples;

  double DurationSeconds() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
};

// What designer fields and sources hold: the clip's asset name ("Sounds/crash") and its data;
// empty when no clip was set.
using AudioClipHandle = Asset<AudioClip>;

}  // namespace engine
