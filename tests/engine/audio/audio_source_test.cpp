/*
 * One-shots are played through an AudioSource into a null back end, which records each clip's
 * name, volume and start time and can tell which would be sounding at a given moment. No sound
 * device is involved, and time moves only when a test runs frames, so overlaps can be checked
 * exactly.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "tests/engine/audio/audio_test_support.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

class AudioSourceTest : public ::testing::Test {
 protected:
  Runtime runtime;
  // Members initialize in declaration order, so the runtime must come first and the back end must
  // be installed before anything plays. The audio system owns the back end; this is only a
  // reference to it.
  NullAudioBackend& played = testing::RecordAudio(runtime);
  AudioSource* source = runtime.CreateEntity("speaker")->AddComponent<AudioSource>();
  // 1/60 s per frame on the simulated clock.
  void RunSeconds(double seconds) { runtime.RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(AudioSourceTest, OneShotsOverlapInsteadOfCuttingEachOtherOff) {
  runtime.Tick();
  source->PlayOneShot(testing::MakeClip("horn", 0.5));
  RunSeconds(0.2);
  source->PlayOneShot(testing::MakeClip("crash", 0.5));
  source->PlayOneShot(testing::MakeClip("crash", 0.5));  // the same clip twice: two voices
  // The horn has 0.3 s left at this moment and both crashes have 0.5 s. So 0.4 s later only the
  // crashes remain, and 0.6 s later nothing does.
  const double now = runtime.time().unscaledTime;
  EXPECT_EQ(played.SoundingAt(now), (Names{"horn", "crash", "crash"}));
  EXPECT_EQ(played.SoundingAt(now + 0.4), (Names{"crash", "crash"})) << "the horn has ended";
  EXPECT_EQ(played.SoundingAt(now + 0.6), Names{});
  played.StopAll();
  EXPECT_EQ(played.SoundingAt(now), Names{});
}

TEST_F(AudioSourceTest, VolumeIsTheSourcesTimesTheOneShotsWithinZeroToOne) {
  struct Case {
    float sourceVolume, scale, heard;
  };
  // The product is clamped, not each factor: 1 x 3 is heard at 1 and 0.8 x -1 at 0. The silent
  // case is still recorded as played.
  const Case cases[] = {{1, 1, 1}, {0.5f, 0.5f, 0.25f}, {1, 3, 1}, {0.8f, -1, 0}};
  for (const Case& c : cases) {
    played.Clear();
    source->volume = c.sourceVolume;
    source->PlayOneShot(testing::MakeClip("pop"), c.scale);
    ASSERT_EQ(played.Played().size(), 1u);
    EXPECT_FLOAT_EQ(played.Played()[0].volume, c.heard) << c.sourceVolume << " x " << c.scale;
  }
}

// Each obstacle is removed before the next is set, so only one blocks at a time, and the last clip
// shows that the source still works.
TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrFromAMutedDisabledOrInactiveSource) {
  source->PlayOneShot(AudioClipHandle{});
  source->mute = true;
  source->PlayOneShot(testing::MakeClip("muted"));
  source->mute = false;
  source->SetEnabled(false);
  source->PlayOneShot(testing::MakeClip("disabled"));
  source->SetEnabled(true);
  source->entity().SetActive(false);
  source->PlayOneShot(testing::MakeClip("inactive"));
  EXPECT_EQ(played.PlayedNames(), Names{});
  source->entity().SetActive(true);
  source->PlayOneShot(testing::MakeClip("heard"));
  EXPECT_EQ(played.PlayedNames(), Names{"heard"});
}

TEST_F(AudioSourceTest, OneShotsKeepRealTimeInSlowMotion) {
  // After 60 frames real time is at 1 s while scaled time is near 0.25 s, so the recorded time
  // tells which clock was used.
  Time::SetTimeScale(0.25f);
  RunSeconds(1);
  source->PlayOneShot(testing::MakeClip("crash"));
  ASSERT_EQ(played.Played().size(), 1u);
  EXPECT_NEAR(played.Played()[0].time, 1.0, 1e-6);
  EXPECT_LT(runtime.time().time, 0.5) << "scaled time lags behind";
}

TEST(AudioSystem, TheNullBackEndIsThereUntilAnotherIsSetAndComesBackOnNull) {
  Runtime runtime;
  AudioSystem& audio = runtime.GetService<AudioSystem>();
  EXPECT_NE(dynamic_cast<NullAudioBackend*>(&audio.Backend()), nullptr);
  NullAudioBackend& mine = testing::RecordAudio(runtime);
  // Both back ends have the same type, so only the address can show that the new one is in use.
  EXPECT_EQ(&audio.Backend(), &mine);
  // This replaces the back end that the audio system owned, so the reference to it must not be
  // used afterwards.
  audio.SetBackend(nullptr);
  EXPECT_NE(dynamic_cast<NullAudioBackend*>(&audio.Backend()), nullptr);
}

}  // namespace
}  // namespace engine
