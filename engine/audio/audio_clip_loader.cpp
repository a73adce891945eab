#include "engine/audio/audio_clip_loader.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/audio/wav_format.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::filesystem::path& Root() {
  static std::filesystem::path root = "assets";
  return root;
}

bool ReadFile(const std::filesystem::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

}  // namespace

void SetAudioAssetRoot(std::filesystem::path root) { Root() = std::move(root); }
const std::filesystem::path& AudioAssetRoot() { return Root(); }

std::filesystem::path AudioClipPath(std::string_view name) {
  return std::filesystem::path("Sounds") / (std::string(name) + ".wav");
}

bool TryLoadAudioClip(std::string_view name, AudioClipHandle& clip, std::string& error) {
  const std::string quoted = "audio clip \"" + std::string(name) + "\"";
  if (name.empty()) {
    error = "audio clip name is empty";
    return false;
  }
  const std::filesystem::path relative = AudioClipPath(name);
  std::string bytes;
  if (!ReadFile(Root() / relative, bytes)) {
    error = quoted + " not found (" + relative.generic_string() + ")";
    return false;
  }
  WavData wav;
  std::string reason;
  if (!DecodeWav(bytes, wav, reason)) {
    error = quoted + " cannot be read (" + relative.generic_string() + "): " + reason;
    return false;
  }
  auto loaded = std::make_shared<AudioClip>();
  loaded->name = std::string(name);
  loaded->sampleRate = wav.sampleRate;
  loaded->samples = std::move(wav.samples);
  clip = std::move(loaded);
  return true;
}

AudioClipHandle LoadAudioClip(std::string_view name) {
  AudioClipHandle clip;
  std::string error;
  if (!TryLoadAudioClip(name, clip, error)) Log::Error(error);
  return clip;
}

}  // namespace engine
