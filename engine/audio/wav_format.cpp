/*
 * Turns 16-bit mono samples into the bytes of a WAV file and back, all in memory. The encoder
 * writes the same format constants that the decoder checks for. The decoder walks the chunks in
 * file order, needs the format before the data, and ends at the first data chunk. It fills `out`
 * only once the format is accepted, so a failed call leaves `out` as it was.
 */
#include "engine/audio/wav_format.h"

#include <cstddef>

namespace engine {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kMono = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFmtChunkSize = 16;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kRiffHeaderSize = 12;

// Byte by byte, so the file reads the same on a machine of either endianness.
void PutU16(std::string& out, std::uint16_t v) {
  // Low byte first: 0x1234 goes out as 34 12.
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void PutU32(std::string& out, std::uint32_t v) {
  PutU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  PutU16(out, static_cast<std::uint16_t>(v >> 16));
}
std::uint16_t GetU16(std::string_view b, std::size_t at) {
  // Each byte goes through unsigned char, or one of 0x80 and above could be sign-extended and
  // spoil the other half.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}
std::uint32_t GetU32(std::string_view b, std::size_t at) {
  // Widened before the shift, since a 16-bit value is promoted to a signed int.
  return GetU16(b, at) | static_cast<std::uint32_t>(GetU16(b, at + 2)) << 16;
}

struct Format {
  std::uint16_t audioFormat = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bitsPerSample = 0;
};

bool CheckFormat(const Format& f, std::string& error) {
  if (f.audioFormat != kPcmFormat) {
    error = "not PCM (format " + std::to_string(f.audioFormat) + ")";
  } else if (f.channels != kMono) {
    error = "not mono (" + std::to_string(f.channels) + " channels)";
  } else if (f.bitsPerSample != kBitsPerSample) {
    error = "not 16-bit (" + std::to_string(f.bitsPerSample) + " bits per sample)";
  } else if (f.sampleRate == 0) {
    error = "sample rate is 0";
  } else {
    return true;
  }
  return false;
}

}  // namespace

std::string EncodeWav(int sampleRate, std::span<const std::int16_t> samples) {
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  const std::uint16_t blockAlign = kMono * kBitsPerSample / 8;
  std::string out;
  out.reserve(kRiffHeaderSize + 2 * kChunkHeaderSize + kFmtChunkSize + dataSize);
  out += "RIFF";
  // The size of all that follows this field. With three samples, dataSize is 6, so this is 4 + 8 +
  // 16 + 8 + 6 = 42 and the file has 50 bytes.
  PutU32(out, 4 + kChunkHeaderSize + kFmtChunkSize + kChunkHeaderSize + dataSize);
  out += "WAVE";
  out += "fmt ";
  PutU32(out, kFmtChunkSize);
  PutU16(out, kPcmFormat);
  PutU16(out, kMono);
  PutU32(out, rate);
  // Bytes per second: 44100 samples of 2 bytes give 88200.
  PutU32(out, rate * blockAlign);
  PutU16(out, blockAlign);
  PutU16(out, kBitsPerSample);
  out += "data";
  PutU32(out, dataSize);
  for (std::int16_t s : samples) PutU16(out, static_cast<std::uint16_t>(s));
  return out;
}

bool DecodeWav(std::string_view bytes, WavData& out, std::string& error) {
  if (bytes.size() < kRiffHeaderSize || bytes.substr(0, 4) != "RIFF" ||
      bytes.substr(8, 4) != "WAVE") {
    error = "not a RIFF WAVE file";
    return false;
  }
  Format format;
  bool haveFormat = false;
  std::size_t at = kRiffHeaderSize;
  while (at + kChunkHeaderSize <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = GetU32(bytes, at + 4);
    const std::size_t body = at + kChunkHeaderSize;
    // The loop condition keeps `body` within the file, so this subtraction cannot wrap, while
    // adding `size` to `body` could where size_t is 32 bits.
    if (size > bytes.size() - body) {
      error = "chunk \"" + std::string(id) + "\" runs past the end of the file";
      return false;
    }
    if (id == "fmt ") {
      if (size < kFmtChunkSize) {
        error = "format chunk too short";
        return false;
      }
      // The byte rate and block align, at offsets 8 to 13, are passed over; longer format chunks
      // are accepted and their extra bytes ignored.
      format = {GetU16(bytes, body), GetU16(bytes, body + 2), GetU32(bytes, body + 4),
                GetU16(bytes, body + 14)};
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) {
        error = "data before the format chunk";
        return false;
      }
      if (!CheckFormat(format, error)) return false;
      out.sampleRate = static_cast<int>(format.sampleRate);
      // An odd last byte is dropped: 7 bytes give 3 samples.
      out.samples.resize(size / sizeof(std::int16_t));
      for (std::size_t i = 0; i < out.samples.size(); ++i) {
        out.samples[i] = static_cast<std::int16_t>(GetU16(bytes, body + 2 * i));
      }
      return true;
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  error = haveFormat ? "no data chunk" : "no format chunk";
  return false;
}

}  // namespace engine
