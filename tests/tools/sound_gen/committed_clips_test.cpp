// The committed clips are the sound tool's output: regenerated here they must match byte for
// byte, and measured they must be clean (no clipping, no clicks, short) with each merge series
// climbing in pitch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/audio/audio_clip_loader.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tools/sound_gen/clip_recipes.h"
#include "tools/sound_gen/sound_gen.h"

namespace vantaro::sound_gen {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(VANTARO_SOURCE_DIR) / "assets";
// The largest positive 16-bit sample; the level limits below are fractions of it.
constexpr double kFullScale = 32767;

// Looks only at the folder itself, not at folders inside it. A set makes the result independent of
// the order in which the file system lists the files.
std::set<std::string> WavNamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".wav") names.insert(entry.path().stem().string());
  }
  return names;
}

// The clips are made in a scratch directory, so the committed ones are never overwritten by the
// test.
TEST(CommittedClips, AreExactlyWhatTheToolMakes) {
  engine::testing::ScratchDirectory scratch;
  std::string error;
  ASSERT_TRUE(WriteAllClips(scratch.Path(), error)) << error;
  const std::set<std::string> made = WavNamesIn(scratch.Path());
  // Equal sets rule out both a clip the tool no longer makes and one that was never committed; the
  // loop then compares contents.
  EXPECT_EQ(WavNamesIn(kAssets / "Sounds"), made) << "stale or missing clips in assets/Sounds";
  for (const std::string& name : made) {
    const fs::path file = fs::path(name + ".wav");
    EXPECT_TRUE(engine::testing::ReadBytes(scratch.Path() / file) ==
                engine::testing::ReadBytes(kAssets / "Sounds" / file))
        << name << " differs: run vantaro_sound_gen from the project root and commit the clips";
  }
}

// The asset root is shared by the whole process, so the fixture puts the earlier one back after
// each test.
class CommittedClipsMeasured : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be read before SetRoot replaces it.
    _previousRoot = engine::AssetDatabase::Root();
    engine::AssetDatabase::SetRoot(kAssets);
  }
  void TearDown() override { engine::AssetDatabase::SetRoot(_previousRoot); }

  // ASSERT_TRUE cannot be used in a function that returns a value, so a failed load is only
  // recorded here and callers test the handle before using it.
  static engine::AudioClipHandle Load(const std::string& name) {
    engine::AudioClipHandle clip;
    std::string error;
    EXPECT_TRUE(engine::TryLoadAudioClip(name, clip, error)) << error;
    return clip;
  }

 private:
  fs::path _previousRoot;
};

// The loudness of one frequency over the whole clip (Goertzel's single-bin transform).
double PowerAt(const engine::AudioClip& clip, double frequency) {
  // For a quarter of the sample rate this is 2 * cos(pi / 2) = 0. The two states below carry the
  // filter from sample to sample.
  const double coefficient = 2 * std::cos(2 * M_PI * frequency / clip.sampleRate);
  double s1 = 0, s2 = 0;
  for (std::int16_t sample : clip.samples) {
    const double s = sample + coefficient * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  // The squared magnitude, left without a root or a division by length: enough to rank frequencies
  // within one clip, not to compare clips.
  return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}

// The strongest frequency between 100 Hz and 6 kHz: a coarse scan, then a fine one around it.
double DominantFrequency(const engine::AudioClip& clip) {
  // The strict comparison keeps the lowest of equally strong frequencies, and starting below zero
  // lets the first one win even in silence.
  auto strongest = [&](double from, double to, double step) {
    double best = from, bestPower = -1;
    for (double f = from; f <= to; f += step) {
      const double power = PowerAt(clip, f);
      if (power > bestPower) bestPower = power, best = f;
    }
    return best;
  };
  // Scanning the full range in half-hertz steps would take ten times as many passes over the clip.
  // A coarse result of 440 is refined between 435 and 445.
  const double coarse = strongest(100, 6000, 5);
  return strongest(coarse - 5, coarse + 5, 0.5);
}

TEST_F(CommittedClipsMeasured, EveryClipIsShortCleanAndWithinLevel) {
  for (const GeneratedClip& made : GenerateAllClips()) {
    SCOPED_TRACE(made.name);
    const engine::AudioClipHandle clip = Load(made.name);
    // Stops the test here, as the lines below dereference the handle.
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate, 22050);
    EXPECT_GE(clip->DurationSeconds(), 0.03);
    EXPECT_LE(clip->DurationSeconds(), 1.5);
    EXPECT_LT(fs::file_size(kAssets / "Sounds" / (made.name + ".wav")), 100u * 1024);

    int peak = 0;
    // Widened to int because the lowest sample, -32768, has no positive 16-bit counterpart. The
    // limits below let the peak lie between 9831 and 31128.
    for (std::int16_t s : clip->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LE(peak, 0.95 * kFullScale) << "too close to clipping";
    EXPECT_GE(peak, 0.3 * kFullScale) << "too quiet to hear over the others";
    // Starting or stopping away from zero is heard as a click.
    EXPECT_LE(std::abs(clip->samples.front()), 0.01 * kFullScale);
    // One hundredth of full scale allows the end samples up to 327 either way.
    EXPECT_LE(std::abs(clip->samples.back()), 0.01 * kFullScale);
  }
}

TEST_F(CommittedClipsMeasured, EachMergeSeriesClimbsAtLeastASemitoneAClip) {
  for (const std::string series : {"road_join_", "combo_road_join_"}) {
    // Starts again for each series, so a first clip needs only a pitch above zero.
    double previous = 0;
    for (int n = 1; n <= 8; ++n) {
      const std::string name = series + std::to_string(n);
      const engine::AudioClipHandle clip = Load(name);
      ASSERT_TRUE(clip) << name;
      const double pitch = DominantFrequency(*clip);
      // An equal-tempered semitone is a factor of about 1.0595; 1.05 sits just under it and leaves
      // room for the search's half-hertz steps. After 440 Hz the next clip must exceed 462 Hz.
      EXPECT_GT(pitch, previous * 1.05) << name << " at " << pitch << " Hz after " << previous;
      previous = pitch;
    }
  }
}

}  // namespace
}  // namespace vantaro::sound_gen
