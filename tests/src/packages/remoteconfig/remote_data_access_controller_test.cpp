/*
 * Checks how text from the server becomes typed settings, from the JSON file through the remote
 * component to the getters of the access component. Each key has its own rule for parsing and
 * range; a value that breaks it is logged as the values arrive, and the getter gives the built-in
 * default. Getters also work before any fetch, so tests of the defaults create the components
 * without starting them. Car count overrides go another way: they are merged level by level at
 * each update and looked up by level name.
 */
#include "src/packages/remoteconfig/remote_data_access_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "src/packages/remoteconfig/remote_keys.h"
#include "src/packages/remoteconfig/remote_value_text.h"
#include "tests/src/packages/remoteconfig/remote_config_fixture.h"

namespace vantaro {
namespace {

using Ints = std::vector<int>;
using Floats = std::vector<float>;
using Names = std::vector<std::string>;

// Adds a single call that brings a test to the point where the server's values are in use. It
// creates the components itself, so a test calls it once and before reading any getter.
class RemoteDataAccessControllerTest : public testing::RemoteConfigFixture {
 protected:
  // Starts on a server holding the given JSON object and runs until its values are in force.
  void StartOnServer(std::string_view json) {
    LocalRemoteConfigOptions options;
    options.serverFile = WriteServerFile(json);
    MakeRemoteComponents(options);
    access->Initialize();
    ASSERT_TRUE(RunUntil([this] { return remote->Initialized(); }, 5));
    // A controller that gave up after errors also counts as initialized, so the state is checked
    // as well; otherwise a test could run on defaults unnoticed.
    ASSERT_EQ(remote->CurrentState(), KelRemoteConfigControllerState::UsingRemoteValues);
  }
};

TEST_F(RemoteDataAccessControllerTest, TheBuiltInTableHoldsEveryKeyAndEachDefaultParses) {
  const RemoteConfigDefaults& defaults =
      RemoteDataAccessController::DefaultRemoteValuesDictionary();
  // The 24 getters called below and the car count override make up the 25 keys. A new key changes
  // this number and needs its getter added to the list.
  EXPECT_EQ(defaults.size(), 25u);
  MakeRemoteComponents();
  // Every getter once: a default that does not fit its own rule would log an error.
  (void)access->GetLevels();
  (void)access->GetInputType();
  (void)access->GetFirstInterstitialLevel();
  (void)access->GetFirstRateUsLevel();
  (void)access->GetInterstitialSequence();
  (void)access->GetInterstitialLoseSequence();
  (void)access->GetEnvironmentChangeLevels();
  (void)access->GetCarUnlockCoinAmounts();
  (void)access->GetComboType();
  (void)access->GetComboFillAmountPerComboPieceCollect();
  (void)access->GetSoundOnOff();
  (void)access->GetComboItemSpawnChancesInSingleSpace();
  (void)access->GetComboItemSpawnChancesInDoubleSpace();
  (void)access->GetComboItemSpawnChancesInTripleSpace();
  (void)access->GetComboItemSpawnChanceChangeInterval();
  (void)access->GetComboCooldownTime();
  (void)access->GetComboFinishesTheLevel();
  (void)access->GetUniqueLevelSpeeds();
  (void)access->GetLotCarSpeedMultiplierDuringCombo();
  (void)access->GetEmptySpaceDistributionType();
  (void)access->GetInitialCarName();
  (void)access->GetLeaderboardType();
  (void)access->GetLeftCarProgressVersion();
  (void)access->GetMissionSystemType();
  std::vector<int> counts;
  // No overrides have arrived, so even a level that is in the default order has no count.
  EXPECT_FALSE(access->TryGetCarCountOfLevel("bonus_level", counts));
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(RemoteDataAccessControllerTest, WithoutRemoteValuesEveryGetterGivesItsDefault) {
  MakeRemoteComponents();
  EXPECT_EQ(access->GetInputType(), "Mix");
  EXPECT_EQ(access->GetFirstInterstitialLevel(), 2);
  EXPECT_EQ(access->GetFirstRateUsLevel(), 4);
  EXPECT_EQ(access->GetInterstitialSequence(), (Ints{0, 15}));
  EXPECT_EQ(access->GetInterstitialLoseSequence(), (Ints{0, 30}));
  EXPECT_EQ(access->GetEnvironmentChangeLevels(), (Ints{8, 18, 28, 43, 58}));
  EXPECT_EQ(access->GetCarUnlockCoinAmounts(), (Ints{300, 450, 600, 1000}));
  EXPECT_EQ(access->GetComboType(), 3);
  EXPECT_EQ(access->GetComboFillAmountPerComboPieceCollect(), 1.0f);
  EXPECT_TRUE(access->GetSoundOnOff());
  EXPECT_EQ(access->GetComboItemSpawnChancesInSingleSpace(), (Floats{100}));
  EXPECT_EQ(access->GetComboItemSpawnChancesInDoubleSpace(), (Floats{40}));
  EXPECT_EQ(access->GetComboItemSpawnChancesInTripleSpace(), (Floats{10}));
  EXPECT_EQ(access->GetComboItemSpawnChanceChangeInterval(), 20);
  EXPECT_EQ(access->GetComboCooldownTime(), 1000.0f);
  EXPECT_TRUE(access->GetComboFinishesTheLevel());
  EXPECT_EQ(access->GetUniqueLevelSpeeds(), (Floats{4.5f}));
  // Compared exactly, so the default text must parse to the same float as the literal 1.1f.
  EXPECT_EQ(access->GetLotCarSpeedMultiplierDuringCombo(), 1.1f);
  EXPECT_EQ(access->GetEmptySpaceDistributionType(), 1);
  EXPECT_EQ(access->GetInitialCarName(), "RoundyCar_01");
  EXPECT_EQ(access->GetLeaderboardType(), 2);
  EXPECT_EQ(access->GetLeftCarProgressVersion(), 0);
  EXPECT_EQ(access->GetMissionSystemType(), 0);
}

TEST_F(RemoteDataAccessControllerTest, TheDefaultLevelOrderHasItsHundredAndFifteenNames) {
  MakeRemoteComponents();
  const Names levels = access->GetLevels();
  ASSERT_EQ(levels.size(), 115u);
  // 15 of the 115 entries are repeats. The ten bonus_level entries found below account for nine of
  // them, and other levels that come round again for the remaining six.
  EXPECT_EQ(std::set<std::string>(levels.begin(), levels.end()).size(), 100u);
  EXPECT_EQ(levels.front(), "tutorial_uniqueanddefault");
  EXPECT_EQ(levels[24], "newuniquelevel_3");
  EXPECT_EQ(levels.back(), "newuniquelevel_100");
  Ints bonusPositions;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Positions count from 1, as level numbers do, so index 5 is stored as 6. From there a bonus
    // level comes every 11 levels, up to 6 + 9 * 11 = 105.
    if (levels[i] == "bonus_level") bonusPositions.push_back(static_cast<int>(i) + 1);
  }
  EXPECT_EQ(bonusPositions, (Ints{6, 17, 28, 39, 50, 61, 72, 83, 94, 105}));
}

TEST_F(RemoteDataAccessControllerTest, RemoteValuesAreParsedByTheirKeysRules) {
  StartOnServer(R"j({
    "level_order": "a, b,c",
    "input_type": "Tap",
    "first_interstitial_level": " +5 ",
    "interstitial_intervals_in_seconds": "10, 20 ,30",
    "combo_type": "259",
    "empty_space_distribution_type": "-251",
    "leaderboard_type": "256",
    "combo_cooldown_time": "2.75",
    "sound_on_off": "FALSE",
    "combo_finishes_the_level": "False",
    "unique_level_speeds": "4.5,6,7.25",
    "initial_car_name": " SpaceCar "
  })j");
  // A space after a comma stays: " b" is no level's name.
  EXPECT_EQ(access->GetLevels(), (Names{"a", " b", "c"}));
  EXPECT_EQ(access->GetInputType(), "Tap");
  // Spaces around a number and a leading plus sign are accepted.
  EXPECT_EQ(access->GetFirstInterstitialLevel(), 5);
  // Spaces inside a list of numbers are ignored, unlike those in the list of names above.
  EXPECT_EQ(access->GetInterstitialSequence(), (Ints{10, 20, 30}));
  EXPECT_EQ(access->GetComboType(), 3);
  // The type settings keep only the low byte of the number, and the range is applied to what is
  // left: -251 becomes -251 + 256 = 5, and 256 becomes 0 for the leaderboard below.
  EXPECT_EQ(access->GetEmptySpaceDistributionType(), 5);
  EXPECT_EQ(access->GetLeaderboardType(), 0);
  EXPECT_EQ(access->GetComboCooldownTime(), 2.75f);
  // Upper and lower case make no difference to a truth value: FALSE here and False below both
  // count.
  EXPECT_FALSE(access->GetSoundOnOff());
  EXPECT_FALSE(access->GetComboFinishesTheLevel());
  EXPECT_EQ(access->GetUniqueLevelSpeeds(), (Floats{4.5f, 6.0f, 7.25f}));
  // Plain text is handed over as it came, with its outer spaces.
  EXPECT_EQ(access->GetInitialCarName(), " SpaceCar ");
  // Keys the server did not send keep their defaults.
  EXPECT_EQ(access->GetFirstRateUsLevel(), 4);
  EXPECT_TRUE(log.Errors().empty());
}

// Remote data never stops the game: text that does not fit gives the default and an error
// naming the key and the value.
TEST_F(RemoteDataAccessControllerTest, ARemoteValueThatDoesNotParseGivesTheDefault) {
  // The values cover plain words, empty text, a number too large for any integer type, a fraction
  // where a whole number is due, lists with a bad entry, a comma used as decimal point, and nan.
  StartOnServer(R"j({
    "first_rate_us_level": "abc",
    "first_interstitial_level": "",
    "combo_item_spawn_chance_change_interval": "99999999999999999999",
    "combo_type": "3.5",
    "car_unlock_coin_amounts": "300,x,600",
    "environment_change_levels": "8,18,",
    "lot_car_speed_multiplier_during_combo": "1,1",
    "unique_level_speeds": "nan",
    "sound_on_off": "yes"
  })j");
  struct Case {
    const char* key;
    const char* value;
    // The getters return different types, so each case wraps its own call and comparison in a
    // function that answers yes or no.
    std::function<bool()> givesDefault;
  };
  const Case cases[] = {
      {"first_rate_us_level", "abc", [&] { return access->GetFirstRateUsLevel() == 4; }},
      {"first_interstitial_level", "", [&] { return access->GetFirstInterstitialLevel() == 2; }},
      {"combo_item_spawn_chance_change_interval", "99999999999999999999",
       [&] { return access->GetComboItemSpawnChanceChangeInterval() == 20; }},
      {"combo_type", "3.5", [&] { return access->GetComboType() == 3; }},
      {"car_unlock_coin_amounts", "300,x,600",
       [&] {
         // One bad entry refuses the whole list; 300 and 600 are not kept on their own.
         return access->GetCarUnlockCoinAmounts() == Ints{300, 450, 600, 1000};
       }},
      {"environment_change_levels", "8,18,",
       [&] {
         // The comma at the end leaves an empty last entry, which is no number, so this list is
         // refused as well.
         return access->GetEnvironmentChangeLevels() == Ints{8, 18, 28, 43, 58};
       }},
      {"lot_car_speed_multiplier_during_combo", "1,1",
       [&] { return access->GetLotCarSpeedMultiplierDuringCombo() == 1.1f; }},
      {"unique_level_speeds", "nan",
       [&] { return access->GetUniqueLevelSpeeds() == Floats{4.5f}; }},
      {"sound_on_off", "yes", [&] { return access->GetSoundOnOff(); }},
  };
  // Each is told once, as the values arrive, and not again however often it is read.
  const std::size_t told = log.lines.size();
  for (const Case& c : cases) {
    EXPECT_TRUE(c.givesDefault()) << c.key;
    // The quotes around value and key are part of the search, so a value that is also a piece of
    // some other value cannot match by accident.
    const std::string named = std::string("\"") + c.value + "\" of key \"" + c.key + "\"";
    int lines = 0;
    // The comparison adds 1 for each error that names this value and key, and 0 for the others.
    for (const std::string& error : log.Errors()) lines += error.find(named) != std::string::npos;
    EXPECT_EQ(lines, 1) << named;
  }
  // Compares the number of lines of every kind, so a getter that logged a warning or a debug line
  // would be caught too.
  EXPECT_EQ(log.lines.size(), told);
}

// Values that parse but that no player could play with: each is refused with one warning naming
// the key and the value (however often the getter runs), and the default is used.
TEST_F(RemoteDataAccessControllerTest, ARemoteValueOutsideItsKeysRangeGivesTheDefault) {
  // The numbers include ones just past a limit, such as 101 and -1 for a spawn chance in percent.
  // One bad entry again refuses its whole list, as in 4.5,-1.
  StartOnServer(R"j({
    "input_type": "Swipe",
    "combo_type": "4",
    "empty_space_distribution_type": "0",
    "leaderboard_type": "3",
    "level_order": "a,,b",
    "first_rate_us_level": "0",
    "first_interstitial_level": "-1",
    "interstitial_intervals_in_seconds": "-5",
    "environment_change_levels": "8",
    "interstitial_intervals_after_lose_in_seconds": "0,-30",
    "car_unlock_coin_amounts": "-300",
    "combo_item_spawn_chance_in_single_space": "101",
    "combo_item_spawn_chance_in_double_space": "-1",
    "combo_item_spawn_chance_change_interval": "-20",
    "combo_cooldown_time": "0",
    "unique_level_speeds": "4.5,-1",
    "lot_car_speed_multiplier_during_combo": "1e30",
    "combo_fill_amount_per_combo_piece_collect": "-1",
    "initial_car_name": "",
    "left_car_progress_version": "-2"
  })j");
  struct Case {
    const char* key;
    const char* value;
    std::function<bool()> givesDefault;
  };
  const Case cases[] = {
      {"input_type", "Swipe", [&] { return access->GetInputType() == "Mix"; }},
      {"combo_type", "4", [&] { return access->GetComboType() == 3; }},
      {"empty_space_distribution_type", "0",
       [&] { return access->GetEmptySpaceDistributionType() == 1; }},
      {"leaderboard_type", "3", [&] { return access->GetLeaderboardType() == 2; }},
      {"level_order", "a,,b", [&] { return access->GetLevels().size() == 115; }},
      {"first_rate_us_level", "0", [&] { return access->GetFirstRateUsLevel() == 4; }},
      {"first_interstitial_level", "-1", [&] { return access->GetFirstInterstitialLevel() == 2; }},
      {"interstitial_intervals_in_seconds", "-5",
       [&] {
         return access->GetInterstitialSequence() == Ints{0, 15};
       }},
      {"interstitial_intervals_after_lose_in_seconds", "0,-30",
       [&] {
         return access->GetInterstitialLoseSequence() == Ints{0, 30};
       }},
      {"environment_change_levels", "8",
       [&] {
         // The level 8 itself stands in the default list, so what is refused here is a list with
         // that single entry, not the number.
         return access->GetEnvironmentChangeLevels() == Ints{8, 18, 28, 43, 58};
       }},
      {"car_unlock_coin_amounts", "-300",
       [&] {
         return access->GetCarUnlockCoinAmounts() == Ints{300, 450, 600, 1000};
       }},
      {"combo_item_spawn_chance_in_single_space", "101",
       [&] { return access->GetComboItemSpawnChancesInSingleSpace() == Floats{100}; }},
      {"combo_item_spawn_chance_in_double_space", "-1",
       [&] { return access->GetComboItemSpawnChancesInDoubleSpace() == Floats{40}; }},
      {"combo_item_spawn_chance_change_interval", "-20",
       [&] { return access->GetComboItemSpawnChanceChangeInterval() == 20; }},
      {"combo_cooldown_time", "0", [&] { return access->GetComboCooldownTime() == 1000; }},
      {"unique_level_speeds", "4.5,-1",
       [&] { return access->GetUniqueLevelSpeeds() == Floats{4.5f}; }},
      {"lot_car_speed_multiplier_during_combo", "1e30",
       [&] { return access->GetLotCarSpeedMultiplierDuringCombo() == 1.1f; }},
      {"combo_fill_amount_per_combo_piece_collect", "-1",
       [&] { return access->GetComboFillAmountPerComboPieceCollect() == 1; }},
      {"initial_car_name", "", [&] { return access->GetInitialCarName() == "RoundyCar_01"; }},
      {"left_car_progress_version", "-2", [&] { return access->GetLeftCarProgressVersion() == 0; }},
  };
  // Each is told once, as the values arrive, and not again however often it is read.
  const std::size_t told = log.lines.size();
  for (const Case& c : cases) {
    // Adds the key to the message of any check that fails in this pass of the loop, since the two
    // checks below look alike for every case.
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(c.givesDefault());
    // The second read is deliberate: it must give the default again without logging another
    // warning, which the line count after the loop confirms.
    EXPECT_TRUE(c.givesDefault());
    // The word refused marks a value that parsed but broke its range. The text stops after
    // expected, because what follows depends on the key.
    const std::string named =
        std::string("\"") + c.value + "\" of key \"" + c.key + "\" refused (expected";
    int warnings = 0;
    for (const auto& line : log.lines) {
      warnings +=
          line.kind == engine::LogKind::Warning && line.message.find(named) != std::string::npos;
    }
    EXPECT_EQ(warnings, 1) << named;
  }
  EXPECT_EQ(log.lines.size(), told);
  // A value out of range is told as a warning, while text that does not parse, as in the test
  // before, is told as an error.
  EXPECT_TRUE(log.Errors().empty());
}

// A value that would split the log line is told on one line.
TEST_F(RemoteDataAccessControllerTest, ABadValueIsToldOnOneLine) {
  // In a raw string the backslash and n reach the JSON parser as they stand, and the parser turns
  // them into a real line break within the value.
  StartOnServer(R"j({"input_type": "Tap\nHold"})j");
  EXPECT_EQ(access->GetInputType(), "Mix");
  ASSERT_FALSE(log.lines.empty());
  // Looks for a backslash followed by the letter n, so the line break must have been escaped again
  // before logging. The refusal has to be the last line, as reading the getter adds none.
  EXPECT_NE(log.lines.back().message.find("\"Tap\\nHold\""), std::string::npos)
      << log.lines.back().message;
}

TEST_F(RemoteDataAccessControllerTest, GenericGettersApplyTheSameRulesToAnyKey) {
  StartOnServer(R"j({"first_rate_us_level": " 7", "combo_cooldown_time": "0.5"})j");
  EXPECT_EQ(access->GetIntValue(RemoteKeys::kFirstRateUsLevel), 7);
  EXPECT_EQ(access->GetFloatValue(RemoteKeys::kComboCooldownTime), 0.5f);
  // A single number read as a list gives a list of one.
  EXPECT_EQ(access->GetFloatArrayValue(RemoteKeys::kComboCooldownTime), (Floats{0.5f}));
  // The server did not send this key, so its default text is split at the comma into two names.
  EXPECT_EQ(access->GetStringArrayValue(RemoteKeys::kInterstitialIntervals), (Names{"0", "15"}));
  EXPECT_TRUE(log.Errors().empty());
  // A key missing from the table too has no default to fall back on, so the result is 0 and an
  // error names the key.
  EXPECT_EQ(access->GetIntValue("no_such_key"), 0);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("no_such_key"), std::string::npos);
}

TEST_F(RemoteDataAccessControllerTest, CarCountOverridesComeWithTheRemoteValues) {
  // Entries are parted by slashes, and each holds a level name followed by its counts in brackets.
  // The raw string needs the j delimiter because the text itself contains a closing bracket
  // followed by a quote, which would end a plain one.
  StartOnServer(
      R"j({"override_car_count": "(newuniquelevel_3,5,6)/(bonus_level,x)/(newuniquelevel_9,4)"})j");
  EXPECT_EQ(remoteValuesUpdated, 1);
  Ints counts;
  ASSERT_TRUE(access->TryGetCarCountOfLevel("newuniquelevel_3", counts));
  EXPECT_EQ(counts, (Ints{5, 6}));
  ASSERT_TRUE(access->TryGetCarCountOfLevel("newuniquelevel_9", counts));
  EXPECT_EQ(counts, (Ints{4}));
  // A bad entry is dropped alone and its neighbours still count, unlike a list of numbers, which
  // is refused as a whole. The error quotes the entry.
  EXPECT_FALSE(access->TryGetCarCountOfLevel("bonus_level", counts));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("(bonus_level,x)"), std::string::npos);
}

// Each update replaces the levels it names and keeps the rest; an empty text changes nothing.
TEST_F(RemoteDataAccessControllerTest, OverridesAreNeverClearedByALaterUpdate) {
  StartOnServer(R"j({"override_car_count": "(a,1)/(b,2)"})j");
  // Later updates: the server's text changes, is fetched and activated, and the remote
  // component reports new values.
  auto update = [&](std::string_view json) {
    // The file name is made from the name of the test, so this overwrites the very file the
    // service was given at the start.
    WriteServerFile(json);
    bool done = false;
    // Fetched values come into force only when activated, so the activation starts from the
    // completion of the fetch, and done is set last.
    server->FetchAsync(0, [&](RemoteConfigTaskOutcome) {
      server->ActivateAsync([&](RemoteConfigTaskOutcome) { done = true; });
    });
    ASSERT_TRUE(RunUntil([&] { return done; }, 2));
    // The test fetched through the service directly, so the controller has announced nothing;
    // raising its event by hand makes the access component read the new values.
    remote->ValuesUpdated.Raise();
  };
  auto countsOf = [&](const std::string& level) {
    // A list holding just -1 stands for a level without an override, so it cannot be confused with
    // the counts used here.
    Ints counts;
    return access->TryGetCarCountOfLevel(level, counts) ? counts : Ints{-1};
  };
  update(R"j({"override_car_count": "(b,3)"})j");
  // The update named only b, so a keeps the 1 it had from the start while b goes from 2 to 3.
  EXPECT_EQ(countsOf("a"), (Ints{1}));
  EXPECT_EQ(countsOf("b"), (Ints{3}));
  update(R"j({})j");
  EXPECT_EQ(countsOf("a"), (Ints{1}));
  EXPECT_EQ(countsOf("b"), (Ints{3}));
  // One update came from start-up and two from the calls above; the one without overrides is
  // announced as well.
  EXPECT_EQ(remoteValuesUpdated, 3);
}

}  // namespace
}  // namespace vantaro
