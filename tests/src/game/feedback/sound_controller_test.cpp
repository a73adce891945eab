/*
 * Checks which clips a SoundController plays, both when it is built in code and when it is loaded
 * from a template, by reading back the names recorded in `played`. MakeController supplies a
 * controller with two series of three clips, and preferences live in a scratch directory. The
 * remote switch comes from real remote-config components, which UseRemoteValues sets up from a
 * local server file. Merges advance a count that picks the road-join clip, so those expectations
 * depend on the order of merges, series switches and resets.
 */
#include "src/game/feedback/sound_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/wav_format.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/engine/assets/temp_assets.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/engine/prefs/prefs_test_support.h"
#include "tests/src/packages/remoteconfig/remote_config_fixture.h"

namespace vantaro {
namespace {

using Names = std::vector<std::string>;

// The remote components are added only by the tests that need a remote value; without them
// the remote switch reads as its default, on.
class SoundControllerTest : public testing::RemoteConfigFixture {
 protected:
  // Runs until a server holding the given JSON object is in force.
  void UseRemoteValues(std::string_view json) {
    // The server file must exist before the components are made, as they are given its path. The
    // wait ends when the remote side reports itself initialized. A failed ASSERT leaves only this
    // helper, not the test that called it.
    LocalRemoteConfigOptions options;
    options.serverFile = WriteServerFile(json);
    MakeRemoteComponents(options);
    access->Initialize();
    ASSERT_TRUE(RunUntil([this] { return remote->Initialized(); }, 5));
  }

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

  // The runtime belongs to the base fixture, so it already exists when `played` is attached to it,
  // and it outlives the members declared here.
  engine::testing::ScratchDirectory dir;
  std::unique_ptr<engine::PreferenceStore> store =
      engine::PreferenceStore::OpenInDirectory(dir.Path());
  engine::ScopedCurrentPreferences currentStore{*store};
  engine::NullAudioBackend& played = engine::testing::RecordAudio(runtime);
};

TEST_F(SoundControllerTest, ConsecutiveMergesClimbTheSeriesAndRepeatItsLastClip) {
  SoundController* sound = MakeController();
  // Five merges over three clips: the first three climb the series, and the last two stay on its
  // final clip.
  for (int i = 0; i < 5; ++i) sound->PlayRoadJoinSound();
  EXPECT_EQ(played.PlayedNames(), (Names{"join1", "join2", "join3", "join3", "join3"}));
}

TEST_F(SoundControllerTest, AComboKeepsTheCountAndABrokenSeriesOrANewLevelStartsOver) {
  SoundController* sound = MakeController();
  sound->PlayRoadJoinSound();
  // False selects the combo series and true the default one, with the count carried across. Merges
  // two and three therefore play combo2 and combo3, and the fourth, back on the default series, is
  // held at join3. ResetCarJoinSounds then returns the count to the first clip.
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

TEST_F(SoundControllerTest, EffectsFollowThePlayersSwitch) {
  SoundController* sound = MakeController();
  for (bool on : {true, false, true}) {
    SCOPED_TRACE(on);
    played.Clear();
    sound->ToggleSounds(on);
    sound->PlayCrashSound();
    sound->PlayCarHornSound();
    // Merges are counted even in the silent pass, so without this reset the third pass would play
    // join3 instead of join1.
    sound->ResetCarJoinSounds();
    sound->PlayRoadJoinSound();
    EXPECT_EQ(played.PlayedNames(), on ? (Names{"crash", "horn", "join1"}) : Names{});
  }
}

TEST_F(SoundControllerTest, TheRemoteSwitchOffSilencesEverythingWhateverThePlayersSwitch) {
  // The remote value is the text "false", not a JSON boolean.
  UseRemoteValues(R"({"sound_on_off": "false"})");
  SoundController* sound = MakeController();
  EXPECT_TRUE(sound->SoundsEnabled()) << "the player's own switch is left as it was";
  // Both positions of the player's switch are tried, to show that neither gets a sound past the
  // remote one.
  for (bool on : {true, false}) {
    sound->ToggleSounds(on);
    sound->PlayCrashSound();
    sound->PlayCarHornSound();
    sound->PlayRoadJoinSound();
  }
  EXPECT_EQ(played.PlayedNames(), Names{});
}

TEST_F(SoundControllerTest, MergesAreCountedWhileSilentSoTheSeriesGoesOnWhenSoundReturns) {
  SoundController* sound = MakeController();
  sound->ToggleSounds(false);
  sound->PlayRoadJoinSound();
  sound->PlayRoadJoinSound();
  sound->ToggleSounds(true);
  // The two silent merges took the places of join1 and join2, so the first one heard is the third.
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
  // A third controller, made while the second still exists, reads the value the second has just
  // stored.
  EXPECT_TRUE(MakeController()->SoundsEnabled());
}

TEST_F(SoundControllerTest, MissingContentIsLoggedAndNothingPlays) {
  SoundController* sound = MakeController();
  sound->defaultRoadJoinSounds.clear();
  sound->crashSound = {};
  sound->soundEffectAudioSource = nullptr;
  // Starts gathering only now, so errors logged while building the controller are left out.
  engine::testing::LoggedErrors errors;
  sound->PlayRoadJoinSound();
  sound->PlayCrashSound();
  sound->PlayCarHornSound();
  EXPECT_EQ(played.PlayedNames(), Names{});
  EXPECT_FALSE(errors.Messages().empty()) << "a missing audio source is a content error";
}

TEST_F(SoundControllerTest, ATemplateNamesItsSourceAndClipsAndAMissingClipIsNamed) {
  engine::testing::TempAssets assets;
  // The four clips share one short sound, since the expectations look at clip names and not at
  // samples.
  const std::string tone = engine::EncodeWav(22050, std::vector<std::int16_t>(2205, 100));
  for (const char* clip : {"crash", "horn", "join_a", "join_b"}) {
    assets.Write(std::string("Sounds/") + clip + ".wav", tone);
  }
  // The source is referred to by the name of the child entity that carries it, and clips by their
  // path under the assets without the extension. Only the default series is given, with two clips.
  assets.Write("Templates/Sound.json", R"({
    "components": [{"type": "SoundController", "soundEffectAudioSource": "Speaker",
                    "crashSound": "Sounds/crash", "carHornSound": "Sounds/horn",
                    "defaultRoadJoinSounds": ["Sounds/join_a", "Sounds/join_b"]}],
    "children": [{"name": "Speaker", "components": [{"type": "AudioSource", "volume": 0.5}]}]
  })");
  engine::Entity* root = engine::InstantiateTemplate("Templates/Sound");
  ASSERT_NE(root, nullptr);
  SoundController* sound = SoundController::Instance();
  ASSERT_NE(sound, nullptr);
  sound->Initialize();
  sound->PlayCarHornSound();
  // Three merges over two clips: join_a, join_b, then join_b again.
  for (int i = 0; i < 3; ++i) sound->PlayRoadJoinSound();
  EXPECT_EQ(played.PlayedNames(),
            (Names{"Sounds/horn", "Sounds/join_a", "Sounds/join_b", "Sounds/join_b"}));
  // The volume is the one set on the Speaker child, which shows that the horn went through the
  // source the template named.
  EXPECT_FLOAT_EQ(played.Played()[0].volume, 0.5f);

  assets.Write("Templates/Broken.json", R"({
    "components": [{"type": "SoundController", "crashSound": "Sounds/crunch"}]
  })");
  // Drops what was logged so far, so the single error expected below can only come from the broken
  // template.
  log.lines.clear();
  EXPECT_EQ(engine::InstantiateTemplate("Templates/Broken"), nullptr);
  // An ASSERT, because the next lines read the first error and need it to exist.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("no such audio clip \"Sounds/crunch\""), std::string::npos)
      << log.Errors()[0];
}

}  // namespace
}  // namespace vantaro
