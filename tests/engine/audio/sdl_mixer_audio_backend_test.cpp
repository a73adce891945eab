#include "engine/audio/sdl_mixer_audio_backend.h"

#include <gtest/gtest.h>

#include "tests/engine/audio/audio_test_support.h"

namespace engine {
namespace {

// SDL's "dummy" driver mixes without a sound card, so the real back end runs on any machine.
std::unique_ptr<SdlMixerAudioBackend> OpenSilently() {
  SdlMixerOptions options;
  options.driver = "dummy";
  return SdlMixerAudioBackend::Open(options);
}

TEST(SdlMixerAudioBackend, OverlapsOneShotsAndTheOldestGivesWayWhenEveryChannelIsBusy) {
  std::unique_ptr<SdlMixerAudioBackend> backend = OpenSilently();
  if (!backend) GTEST_SKIP() << "SDL's dummy audio driver is not available here";
  EXPECT_GE(backend->ChannelCount(), SdlMixerAudioBackend::kMinimumChannels);

  // Five seconds is long enough that no clip should end by itself while channels are being
  // counted.
  const AudioClipHandle clip = testing::MakeClip("long", 5.0);
  backend->PlayOneShot(clip, 1, 0);
  backend->PlayOneShot(clip, 0.5f, 0);
  EXPECT_EQ(backend->PlayingChannelCount(), 2);
  // Two clips are already playing, so this asks for six more than there are channels.
  for (int i = 0; i < backend->ChannelCount() + 4; ++i) backend->PlayOneShot(clip, 1, 0);
  EXPECT_EQ(backend->PlayingChannelCount(), backend->ChannelCount());
  backend->StopAll();
  EXPECT_EQ(backend->PlayingChannelCount(), 0);
}

TEST(SdlMixerAudioBackend, AClipLoadedAgainUnderItsNameIsConvertedOnce) {
  std::unique_ptr<SdlMixerAudioBackend> backend = OpenSilently();
  if (!backend) GTEST_SKIP() << "SDL's dummy audio driver is not available here";
  // Each level load loads its sounds again: new clips, the same names.
  for (int load = 0; load < 3; ++load) {
    backend->PlayOneShot(testing::MakeClip("Sounds/crash"), 1, 0);
    backend->PlayOneShot(testing::MakeClip("Sounds/merge"), 1, 0);
  }
  EXPECT_EQ(backend->ConvertedClipCount(), 2);
  // Clips without a name are told apart by themselves.
  backend->PlayOneShot(testing::MakeClip(""), 1, 0);
  backend->PlayOneShot(testing::MakeClip(""), 1, 0);
  EXPECT_EQ(backend->ConvertedClipCount(), 4);
}

TEST(SdlMixerAudioBackend, AClipUnplayedForAMinuteLetsItsCopyGoUnlessItIsStillSounding) {
  std::unique_ptr<SdlMixerAudioBackend> backend = OpenSilently();
  if (!backend) GTEST_SKIP() << "SDL's dummy audio driver is not available here";
  constexpr double kKept = SdlMixerAudioBackend::kUnplayedSecondsKept;
  backend->PlayOneShot(testing::MakeClip("Sounds/once"), 1, 0);
  backend->StopAll();
  backend->PlayOneShot(testing::MakeClip("Sounds/long", 30.0), 1, 0);  // sounds on in real time
  backend->PlayOneShot(testing::MakeClip("Sounds/recent"), 1, kKept);
  EXPECT_EQ(backend->ConvertedClipCount(), 3);
  // More than a minute after their last play: "once" goes, "long" stays while it sounds.
  backend->PlayOneShot(testing::MakeClip("Sounds/recent"), 1, kKept + 20);
  EXPECT_EQ(backend->ConvertedClipCount(), 2);
  backend->StopAll();
  backend->PlayOneShot(testing::MakeClip("Sounds/recent"), 1, kKept + 40);
  EXPECT_EQ(backend->ConvertedClipCount(), 1);
  // Played again, a clip let go is converted again.
  backend->PlayOneShot(testing::MakeClip("Sounds/once"), 1, kKept + 41);
  EXPECT_EQ(backend->ConvertedClipCount(), 2);
  EXPECT_EQ(backend->PlayingChannelCount(), 2);
}

TEST(SdlMixerAudioBackend, OnlyOneDeviceIsOpenAtATime) {
  std::unique_ptr<SdlMixerAudioBackend> first = OpenSilently();
  if (!first) GTEST_SKIP() << "SDL's dummy audio driver is not available here";
  EXPECT_EQ(OpenSilently(), nullptr);
  first.reset();
  EXPECT_NE(OpenSilently(), nullptr) << "closing lets the next one open";
}

}  // namespace
}  // namespace engine
