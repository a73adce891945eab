#pragma once
// The one sound file format we read and write: RIFF WAVE, PCM, 16-bit, mono. The loader reads
// it, the sound tool writes it, and the SDL back end hands it to SDL_mixer, so both directions
// live here.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WavData {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

// The file's bytes: a 44-byte header followed by the samples, little-endian.
std::string EncodeWav(int sampleRate, std::span<const std::int16_t> samples);

// False with `error` saying what is wrong when the bytes are not a 16-bit mono PCM WAV. Chunks
// other than "fmt " and "data" are skipped.
bool DecodeWav(std::string_view bytes, WavData& out, std::string& error);

}  // namespace engine
