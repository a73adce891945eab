#pragma once
// A sound the game plays by name: 16-bit mono samples at the clip's own rate. Clips are shared
// and never change once loaded, so any number of sources may play one at the same time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 22050;
  std::vector<std::int16_t> samples;

  double DurationSeconds() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
};

// What designer fields and sources hold: empty when no clip was set.
using AudioClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace engine
