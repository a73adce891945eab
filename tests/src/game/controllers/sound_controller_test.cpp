/*
 * Checks which clips a SoundController plays, by reading back the clip names recorded in `played`.
 * The fixture opens preferences in a scratch directory and creates a runtime, and MakeController
 * then puts a controller and its source on one entity of that runtime. The remote switch is the
 * flag `remoteSoundOnOff`, read through an installed callback, so a test can flip it between
 * calls. Road-join expectations depend on call order, because merges advance a count that picks
 * the clip, while series switches, resets and level starts change the series or the count.
 */
#include "src/game/controllers/sound_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace vantaro {
namespace {

using Names = std::vector<std::string>;

class SoundControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SoundController::SetRemoteSoundOnOffReader([this] { return remoteSoundOnOff; });
  }
  // The callback is installed through a static call and captures this fixture, so it is taken out
  // before the fixture goes away; a later test would otherwise read a destroyed flag.
  void TearDown() override { SoundController::SetRemoteSoundOnOffReader(nullptr); }

  // A controller as a scene would hold it: its source beside it and series of three clips.
  SoundController* MakeController() {
    engine::Entity* entity = runtime.CreateEntity("SoundController");
    auto* controller = entity->AddComponent<SoundController>();
    controller->soundEffectAudioSource = entity->AddComponent<engine::AudioSource>();
    controller->crashSound = engine::testing::MakeClip("crash");
    controller->carHornSound = engine::testing::MakeClip("horn");
    for (const char* name : {"join1", "join2", "join3"}) {
      controller->defaultRoadJoinSounds.push_back(engine::testing::MakeClip(name));
    }
    for (const char* name : {"combo1", "combo2", "combo3"}) {
      controller->comboRoadJoinSounds.push_back(engine::testing::MakeClip(name));
    }
    controller->Initialize();
    return controller;
  }

  // Members are built in this order and destroyed in reverse: the store needs the directory, and
  // the runtime with its controllers goes first, while the store is still open and current.
  engine::testing::ScratchDirectory dir;
  std::unique_ptr<engine::PreferenceStore> store = engine::PreferenceStore::OpenInDirectory(dir.Path());
  engine::ScopedCurrentPreferences currentStore{*store};
  engine::Runtime runtime;
  engine::NullAudioBackend& played = engine::testing::RecordAudio(runtime);
  bool remoteSoundOnOff = true;
};

TEST_F(SoundControllerTest, ConsecutiveMergesClimbTheSeriesAndRepeatItsLastClip) {
  SoundController* sound = MakeController();
  // Merges one to three use the three clips in turn; the fourth and fifth find no further clip and
  // stay on the third.
  for (int i = 0; i < 5; ++i) sound->PlayRoadJoinSound();
  EXPECT_EQ(played.PlayedNames(), (Names{"join1", "join2", "join3", "join3", "join3"}));
}

TEST_F(SoundControllerTest, AComboKeepsTheCountAndABrokenSeriesOrANewLevelStartsOver) {
  SoundController* sound = MakeController();
  sound->PlayRoadJoinSound();
  // False selects the combo series and true the default one. Neither touches the count, so the
  // second merge plays combo2 rather than combo1, and the fourth, back on the default series,
  // plays join3.
  sound->SwitchRoadJoinSounds(false);
  sound->PlayRoadJoinSound();
  sound->PlayRoadJoinSound();
  sound->SwitchRoadJoinSounds(true);
  sound->PlayRoadJoinSound();
  sound->ResetCarJoinSounds();
  sound->PlayRoadJoinSound();
  sound->SwitchRoadJoinSounds(false);
  sound->PlayRoadJoinSound();
  sound->OnLevelStarted();  // back to the default series, from its first clip
  sound->PlayRoadJoinSound();
  EXPECT_EQ(played.PlayedNames(),
            (Names{"join1", "combo2", "combo3", "join3", "join1", "combo2", "join1"}));
}

TEST_F(SoundControllerTest, EffectsPlayOnlyWithThePlayersSwitchAndTheRemoteSwitchBothOn) {
  struct Case {
    bool player, remote, heard;
  };
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false},
                        {false, false, false}};
  SoundController* sound = MakeController();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "player " << c.player << ", remote " << c.remote);
    played.Clear();
    sound->ToggleSounds(c.player);
    remoteSoundOnOff = c.remote;
    sound->PlayCrashSound();
    sound->PlayCarHornSound();
    // Merges count even while silent, so the reset makes join1 the expected clip whatever rows ran
    // before.
    sound->ResetCarJoinSounds();
    sound->PlayRoadJoinSound();
    EXPECT_EQ(played.PlayedNames(), c.heard ? (Names{"crash", "horn", "join1"}) : Names{});
  }
}

TEST_F(SoundControllerTest, MergesAreCountedWhileSilentSoTheSeriesGoesOnWhenSoundReturns) {
  SoundController* sound = MakeController();
  remoteSoundOnOff = false;
  sound->PlayRoadJoinSound();
  sound->PlayRoadJoinSound();
  remoteSoundOnOff = true;
  // Two silent merges have used up join1 and join2, so the first audible one is the third.
  sound->PlayRoadJoinSound();
  EXPECT_EQ(played.PlayedNames(), Names{"join3"});
}

TEST_F(SoundControllerTest, TheSwitchIsStoredAndANewControllerReadsIt) {
  SoundController* first = MakeController();
  EXPECT_TRUE(first->SoundsEnabled()) << "on for a new player";
  first->ToggleSounds(false);
  // The switch is stored as a number, 0 for off.
  EXPECT_EQ(store->Find(SoundController::SoundsEnabledPrefKey), engine::PreferenceValue(0));
  runtime.Destroy(&first->entity());
  runtime.Tick();

  SoundController* second = MakeController();
  EXPECT_FALSE(second->SoundsEnabled());
  second->PlayCrashSound();
  EXPECT_EQ(played.PlayedNames(), Names{});
  second->ToggleSounds(true);
  EXPECT_TRUE(MakeController()->SoundsEnabled());
}

TEST_F(SoundControllerTest, MissingContentIsLoggedAndNothingPlays) {
  SoundController* sound = MakeController();
  sound->defaultRoadJoinSounds.clear();
  sound->crashSound = nullptr;
  sound->soundEffectAudioSource = nullptr;
  // Errors are gathered only from here on, so anything logged while building the controller does
  // not count.
  engine::testing::LoggedErrors errors;
  sound->PlayRoadJoinSound();
  sound->PlayCrashSound();
  sound->PlayCarHornSound();
  EXPECT_EQ(played.PlayedNames(), Names{});
  EXPECT_FALSE(errors.Messages().empty()) << "a missing audio source is a content error";
}

}  // namespace
}  // namespace vantaro
