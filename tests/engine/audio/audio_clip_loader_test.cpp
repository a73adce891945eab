#include "engine/audio/audio_clip_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/wav_format.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

// Clips are read from a scratch asset root; the previous root comes back afterwards.
class AudioClipLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _previousRoot = AudioAssetRoot();
    SetAudioAssetRoot(root.Path());
    std::filesystem::create_directories(root.Path() / "Sounds");
  }
  void TearDown() override { SetAudioAssetRoot(_previousRoot); }
  void WriteClip(const std::string& name, const std::string& bytes) {
    testing::WriteBytes(root.Path() / AudioClipPath(name), bytes);
  }

  testing::ScratchDirectory root;

 private:
  std::filesystem::path _previousRoot;
};

// A header in the layout EncodeWav writes, with the format fields chosen by the case.
std::string Header(std::uint16_t format, std::uint16_t channels, std::uint16_t bits) {
  std::string wav = EncodeWav(22050, std::vector<std::int16_t>(4, 0));
  wav[20] = static_cast<char>(format);
  wav[22] = static_cast<char>(channels);
  wav[34] = static_cast<char>(bits);
  return wav;
}

TEST_F(AudioClipLoaderTest, AWrittenClipLoadsBackByNameWithItsSamples) {
  const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
  WriteClip("pop", EncodeWav(11025, samples));
  AudioClipHandle clip;
  std::string error;
  ASSERT_TRUE(TryLoadAudioClip("pop", clip, error)) << error;
  EXPECT_EQ(clip->name, "pop");
  EXPECT_EQ(clip->sampleRate, 11025);
  EXPECT_EQ(clip->samples, samples);
  EXPECT_DOUBLE_EQ(clip->DurationSeconds(), 6.0 / 11025);
}

TEST_F(AudioClipLoaderTest, ChunksBeforeTheDataAreSkippedWithTheirPadding) {
  std::string wav = EncodeWav(22050, std::vector<std::int16_t>{5, -5});
  // A three-byte "LIST" chunk (padded to four) between the format and the data.
  const std::string list = std::string("LIST") + std::string("\x03\x00\x00\x00", 4) + "abc" + '\0';
  wav.insert(36, list);
  WriteClip("tagged", wav);
  AudioClipHandle clip;
  std::string error;
  ASSERT_TRUE(TryLoadAudioClip("tagged", clip, error)) << error;
  EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{5, -5}));
}

TEST_F(AudioClipLoaderTest, EveryFailureNamesTheClipAndSaysWhy) {
  struct Case {
    const char* name;
    std::string bytes;  // empty: no file at all
    const char* reason;
  };
  const std::string good = EncodeWav(22050, std::vector<std::int16_t>(8, 0));
  const Case cases[] = {
      {"missing", "", "not found (Sounds/missing.wav)"},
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
    EXPECT_EQ(clip, nullptr);
    EXPECT_NE(error.find("audio clip \"" + std::string(c.name) + "\""), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST_F(AudioClipLoaderTest, LoadAudioClipLogsTheErrorAndGivesNoClip) {
  testing::LoggedErrors errors;
  EXPECT_EQ(LoadAudioClip("ghost"), nullptr);
  ASSERT_EQ(errors.Messages().size(), 1u);
  EXPECT_NE(errors.Messages()[0].find("\"ghost\""), std::string::npos);
}

}  // namespace
}  // namespace engine
