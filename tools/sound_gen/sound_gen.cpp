/*
 * Renders the whole set of clips in memory, then encodes and writes them one by one, stopping at
 * the first failure and leaving earlier files in place.
 */
#include "tools/sound_gen/sound_gen.h"

#include <fstream>

#include "engine/audio/wav_format.h"
#include "tools/sound_gen/clip_recipes.h"
#include "tools/sound_gen/synth.h"

namespace vantaro::sound_gen {

bool WriteAllClips(const std::filesystem::path& folder, std::string& error) {
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  // A folder that already exists is not an error here.
  if (made) {
    error = "cannot make " + folder.string() + ": " + made.message();
    return false;
  }
  for (const GeneratedClip& clip : GenerateAllClips()) {
    const std::filesystem::path file = folder / (clip.name + ".wav");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << engine::EncodeWav(kSampleRate, clip.samples);
    // Flushing now brings a failed open or write into the stream state, which the destructor would
    // not report.
    if (!out.flush()) {
      error = "cannot write " + file.string();
      return false;
    }
  }
  return true;
}

}  // namespace vantaro::sound_gen
