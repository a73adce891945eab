/*
 * The tests write WAV bytes into a temporary asset folder, load them by bare clip name and compare
 * the clip, or the error text, with what went in. EncodeWav supplies the valid bytes, and the
 * broken cases are made by patching or cutting them at fixed offsets. Those offsets hold only
 * while EncodeWav writes a 12-byte RIFF header, a 24-byte format chunk and then the data chunk.
 */
#include "engine/audio/audio_clip_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset_validation.h"
#include "engine/audio/wav_format.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

class AudioClipLoaderTest : public ::testing::Test {
 protected:
  void WriteClip(const std::string& name, const std::string& bytes) {
    assets.Write("Sounds/" + name + ".wav", bytes);
  }
  testing::TempAssets assets;
};

// A header in the layout EncodeWav writes, with the format fields chosen by the case.
std::string Header(std::uint16_t format, std::uint16_t channels, std::uint16_t bits) {
  // Format, channels and bits are 16-bit little-endian fields. Only their low bytes are replaced,
  // which is enough for values below 128 because the high bytes are already zero.
  std::string wav = EncodeWav(22050, std::vector<std::int16_t>(4, 0));
  wav[20] = static_cast<char>(format);
  wav[22] = static_cast<char>(channels);
  wav[34] = static_cast<char>(bits);
  return wav;
}

TEST_F(AudioClipLoaderTest, AWrittenClipLoadsBackByNameWithItsSamples) {
  // Includes both ends of the 16-bit range, where a sign or scaling mistake would show.
  const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
  WriteClip("pop", EncodeWav(11025, samples));
  AudioClipHandle clip;
  std::string error;
  ASSERT_TRUE(TryLoadAudioClip("pop", clip, error)) << error;
  EXPECT_EQ(clip.Name(), "Sounds/pop");
  EXPECT_EQ(clip->sampleRate, 11025);
  EXPECT_EQ(clip->samples, samples);
  EXPECT_DOUBLE_EQ(clip->DurationSeconds(), 6.0 / 11025);
}

TEST_F(AudioClipLoaderTest, ChunksBeforeTheDataAreSkippedWithTheirPadding) {
  std::string wav = EncodeWav(22050, std::vector<std::int16_t>{5, -5});
  // A three-byte "LIST" chunk (padded to four) between the format and the data.
  const std::string list = std::string("LIST") + std::string("\x03\x00\x00\x00", 4) + "abc" + '\0';
  // Byte 36 is where the data chunk starts. The insert adds 12 bytes but leaves the size in the
  // RIFF header as it was, so loading must not depend on that size being exact.
  wav.insert(36, list);
  WriteClip("tagged", wav);
  AudioClipHandle clip;
  std::string error;
  ASSERT_TRUE(TryLoadAudioClip("tagged", clip, error)) << error;
  EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{5, -5}));
}

TEST_F(AudioClipLoaderTest, EveryFailureNamesTheClipsFileAndSaysWhy) {
  struct Case {
    const char* name;
    std::string bytes;  // empty: no file at all
    const char* reason;
  };
  const std::string good = EncodeWav(22050, std::vector<std::int16_t>(8, 0));
  // The good file holds 16 bytes of samples. Without its last four, the data chunk still announces
  // 16 but only 12 follow; its first 36 bytes end just after the format chunk.
  const Case cases[] = {
      {"missing", "", "no such audio clip \"Sounds/missing\""},
      {"text", "hello, I am not a sound", "not a RIFF WAVE file"},
      {"stereo", Header(1, 2, 16), "not mono (2 channels)"},
      {"eight_bit", Header(1, 1, 8), "not 16-bit (8 bits per sample)"},
      {"float", Header(3, 1, 16), "not PCM (format 3)"},
      {"cut_short", good.substr(0, good.size() - 4), "chunk \"data\" runs past the end"},
      {"no_data", good.substr(0, 36), "no data chunk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.bytes.empty()) WriteClip(c.name, c.bytes);
    AudioClipHandle clip;
    std::string error;
    EXPECT_FALSE(TryLoadAudioClip(c.name, clip, error));
    EXPECT_FALSE(clip);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the file name.
    EXPECT_EQ(error.rfind("Sounds/" + std::string(c.name) + ".wav: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // The validator finds the broken clips too, one problem each (the missing one has no file).
  EXPECT_EQ(ValidateAssets().problems.size(), std::size(cases) - 1);
}

TEST_F(AudioClipLoaderTest, LoadAudioClipLogsTheErrorAndGivesNoClip) {
  testing::LoggedErrors errors;
  EXPECT_FALSE(LoadAudioClip("ghost"));
  ASSERT_EQ(errors.Messages().size(), 1u);
  EXPECT_NE(errors.Messages()[0].find("Sounds/ghost"), std::string::npos);
}

}  // namespace
}  // namespace engine
