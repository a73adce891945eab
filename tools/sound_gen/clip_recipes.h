#pragma once
// Every clip the game plays, each as a small recipe for the synthesiser.
#include <cstdint>
#include <string>
#include <vector>

namespace vantaro::sound_gen {

struct GeneratedClip {
  std::string name;                   // the file is "<name>.wav"
  std::vector<std::int16_t> samples;  // at kSampleRate
};

// In a fixed order: the merge series, the combo series, then the single effects.
std::vector<GeneratedClip> GenerateAllClips();

}  // namespace vantaro::sound_gen
