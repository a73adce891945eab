/*
 * Checks the player's lasting record: its defaults, its lists of themes and cars, the car being
 * worked towards and its counters. Building another VantaroPlayerData over the same preferences
 * stands for restarting the game, so whatever the second one reads must have been stored by the
 * first. Tests that need a particular past write raw preference keys, which makes the key names
 * and the comma-joined lists part of what is checked. Cars are granted either through Economy or
 * by the record's own calls, and both end up in the same stored list.
 */
#include "src/game/player/vantaro_player_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "src/game/player/economy.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"

namespace vantaro {
namespace {

using Names = std::vector<std::string>;
using Prefs = KelPlayerDataManager;

class VantaroPlayerDataTest : public ::testing::Test {
 protected:
  // A record as a new run of the game makes it.
  std::unique_ptr<VantaroPlayerData> NewRun(Names themeKeys = {"missouri_theme", "Desert",
                                                               "City"}) {
    // The progress order is handed over as a callable that reads the fixture's field, so a record
    // must not outlive the fixture.
    return std::make_unique<VantaroPlayerData>(std::move(themeKeys),
                                               [this] { return progressOrder; });
  }

  Names progressOrder = {"A", "B", "C"};
  testing::ScratchPreferences prefs;
};

// With nothing stored, the first theme key counts as owned and selected, while the list of cars
// stays empty until an initial car is given.
TEST_F(VantaroPlayerDataTest, AFreshInstallReadsEveryDefault) {
  auto data = NewRun();
  EXPECT_TRUE(data->IsFirstOpen());
  EXPECT_TRUE(data->PlayerHasWonLatestLevel);
  EXPECT_EQ(data->MoneyAmount(), 0);
  EXPECT_EQ(data->GetMoneyAmount(), 0);
  EXPECT_EQ(data->UnlockedLevelThemeSets(), (Names{"missouri_theme"}));
  EXPECT_EQ(data->SelectedThemeKey, "missouri_theme");
  EXPECT_EQ(data->ThemeProgressLevel, 0);
  EXPECT_TRUE(data->UnlockedCarNames().empty());
  EXPECT_EQ(data->GetNameOfSelectedLotCar(), "");
  struct Counter {
    const char* name;
    int value;
    int expected;
  };
  // The values are read as the table is built. The leaderboard rank is the one counter here whose
  // default is not zero.
  const Counter counters[] = {
      {"keys", data->GetKeyCount(), 0},
      {"car progress", data->GetCarUnlockProgress(), 0},
      {"purchased cars", data->PurchasedCarCount(), 0},
      {"combo progress", data->GetComboProgress(), 0},
      {"leaderboard score", data->GetLeaderboardScore(), 0},
      {"leaderboard rank", data->GetLeaderboardRank(), 35316},
      {"left cars", data->GetLeftCarProgressCountOfThisVersion(), 0},
      {"left-car version", data->GetLeftCarProgressVersion(), 0},
      {"left cars last level", data->GetLeftCarCountOfLastLevel(), 0},
  };
  for (const Counter& c : counters) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value, c.expected);
  }
  std::string carInProgress;
  EXPECT_TRUE(data->TryGetCarInProgressName(carInProgress));
  EXPECT_EQ(carInProgress, "A");  // none stored: the first of the progress order

  const std::string name = data->GetPlayerName();
  // substr throws when its start lies past the end, so the start is capped at the length; a name
  // that is too short then fails the check below and is printed.
  const std::string digits = name.substr(std::min<std::size_t>(name.size(), 4));
  EXPECT_TRUE(name.starts_with("user") && digits.size() == 7 && digits[0] != '0' &&
              std::ranges::all_of(digits, [](char d) { return d >= '0' && d <= '9'; }))
      << name;
  // Creating the first record is enough to end the first-open state; no other call is needed for
  // the next run to see it.
  auto nextRun = NewRun();
  EXPECT_FALSE(nextRun->IsFirstOpen());
  EXPECT_EQ(nextRun->GetPlayerName(), name);  // drawn once, then kept
}

// The themes not yet owned are taken in catalog order and turned round so that the designated one
// leads. Without missouri_theme they are Desert, Snow, City, Beach; starting at City gives City,
// Beach, Desert, Snow. When the designated theme is already owned there is nothing to turn to, and
// the plain catalog order stays: Desert, Snow, Beach.
TEST_F(VantaroPlayerDataTest, TheDesignatedThemeComesFirstAmongTheNotOpenedOnes) {
  struct Case {
    const char* what;
    const char* storedNextTheme;  // null: absent
    const char* ownedThemes;      // null: absent
    Names notOpened;
    const char* nextThemeName;
  };
  const Names catalog = {"missouri_theme", "Desert", "Snow", "City", "Beach"};
  const Case cases[] = {
      {"default City", nullptr, nullptr, {"City", "Beach", "Desert", "Snow"}, "City"},
      {"stored Snow", "Snow", nullptr, {"Snow", "City", "Beach", "Desert"}, "Snow"},
      {"City owned", nullptr, "missouri_theme,City", {"Desert", "Snow", "Beach"}, "Desert"},
      {"all owned", nullptr, "missouri_theme,Desert,Snow,City,Beach", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has a store of its own, so the themes one case owns do not reach the next. The
    // keys are written before the record is created, as an earlier run would have left them.
    testing::ScratchPreferences store;
    if (c.storedNextTheme) Prefs::SetStringPlayerPref("nextThemeNameKey", c.storedNextTheme);
    if (c.ownedThemes) Prefs::SetStringPlayerPref("purchasedLevelThemeSets", c.ownedThemes);
    auto data = NewRun(catalog);
    EXPECT_EQ(data->NotOpenedThemes(), c.notOpened);
    EXPECT_EQ(data->NextThemeName, c.nextThemeName);
    EXPECT_EQ(data->AllThemesUnlocked(), c.notOpened.empty());
  }
}

TEST_F(VantaroPlayerDataTest, SavingAThemeAppendsItOnceAndRefusesASecondTime) {
  auto data = NewRun();
  testing::LoggedMessages log;
  data->SaveUnlockedLevelThemeSet("City");
  data->SaveUnlockedLevelThemeSet("City");
  EXPECT_EQ(Prefs::GetStringPlayerPref("purchasedLevelThemeSets"), "missouri_theme,City");
  EXPECT_EQ(log.Texts(engine::LogKind::Error),
            (Names{"TRYING TO SAVE THE LEVEL THEME SET KEY MORE THAN ONE TIME!!!!"}));
  // The chosen theme is read back through a new record, which shows that ChangeTheme stores it
  // without a separate save.
  data->ChangeTheme("City");
  EXPECT_EQ(NewRun()->SelectedThemeKey, "City");
}

TEST_F(VantaroPlayerDataTest, TheInitialCarIsGivenOnTheFirstRunAndKeptAfterwards) {
  auto first = NewRun();
  first->SetInitialUnlockedCarIfFirstOpen("A");
  // A repeated call in the first run does not give a second car, but it does move the selection,
  // so the selected car becomes B while only A is owned.
  first->SetInitialUnlockedCarIfFirstOpen("B");  // remote values applied again in the same run
  EXPECT_EQ(Prefs::GetStringPlayerPref("UnlockedCars"), "A");
  EXPECT_EQ(first->UnlockedCarNames(), (Names{"A"}));
  EXPECT_EQ(first->GetNameOfSelectedLotCar(), "B");

  auto later = NewRun();
  // In a later run the same call changes neither part: the owned list stays A and the selection
  // stays B.
  later->SetInitialUnlockedCarIfFirstOpen("C");
  EXPECT_EQ(later->UnlockedCarNames(), (Names{"A"}));
  EXPECT_EQ(later->GetNameOfSelectedLotCar(), "B");
}

TEST_F(VantaroPlayerDataTest, AFirstRunKilledBeforeItsInitialCarIsRepairedOnTheNextRun) {
  struct Case {
    const char* what;
    const char* storedCars;
    const char* storedSelection;
    const char* cars;
    Names carNames;
    const char* selection;
  };
  // The owned cars and the selection are repaired separately, and a part that is present is kept.
  // With only the selection B stored, A is added to the cars and B remains selected, although it
  // is not among them.
  const Case cases[] = {
      {"nothing stored", "", "", "A", {"A"}, "A"},
      {"cars only", "A,B", "", "A,B", {"A", "B"}, "A"},
      {"selection only", "", "B", "A", {"A"}, "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScratchPreferences store;
    Prefs::SetBooleanPlayerPref("FirstOpen", false);  // stored at the first creation, then killed
    Prefs::SetStringPlayerPref("UnlockedCars", c.storedCars);
    Prefs::SetStringPlayerPref("SelectedCar", c.storedSelection);
    auto data = NewRun();
    ASSERT_FALSE(data->IsFirstOpen());
    data->SetInitialUnlockedCarIfFirstOpen("A");
    EXPECT_EQ(Prefs::GetStringPlayerPref("UnlockedCars"), c.cars);
    EXPECT_EQ(data->UnlockedCarNames(), c.carNames);
    EXPECT_EQ(data->GetNameOfSelectedLotCar(), c.selection);
  }
}

TEST_F(VantaroPlayerDataTest, AnUnlockedCarIsAppendedWithoutANamelessFirstEntry) {
  auto data = NewRun();
  // A temporary Economy for each call is enough, because the owned cars live in the record it
  // wraps.
  Economy(*data).UnlockCar("X", EconomyReason::CarProgress);
  EXPECT_EQ(Prefs::GetStringPlayerPref("UnlockedCars"), "X");
  Economy(*data).UnlockCar("Y", EconomyReason::CarProgress);
  EXPECT_EQ(Prefs::GetStringPlayerPref("UnlockedCars"), "X,Y");
  EXPECT_EQ(data->UnlockedCarNames(), (Names{"X", "Y"}));
  EXPECT_TRUE(data->IsCarUnlocked("Y"));
  EXPECT_FALSE(data->IsCarUnlocked(""));
}

// A is owned and B is in progress at 40. Unlocking B makes C the next car and sets the progress
// back to 0, so nothing is carried over; after C no locked car is left, and the marker "AllDone"
// is stored in place of a name.
TEST_F(VantaroPlayerDataTest, UnlockingTheCarInProgressMovesToTheNextLockedOneUntilAllAreDone) {
  auto data = NewRun();
  data->SetInitialUnlockedCarIfFirstOpen("A");
  Prefs::SetStringPlayerPref("CarInProgress", "B");
  data->AddCarUnlockProgress(40);

  EXPECT_EQ(data->UnlockCarInProgressAndSwitchToNext(), "B");
  EXPECT_EQ(Prefs::GetStringPlayerPref("CarInProgress"), "C");
  EXPECT_EQ(data->GetCarUnlockProgress(), 0);
  EXPECT_EQ(data->UnlockCarInProgressAndSwitchToNext(), "C");
  EXPECT_EQ(Prefs::GetStringPlayerPref("CarInProgress"), "AllDone");
  EXPECT_EQ(Prefs::GetStringPlayerPref("UnlockedCars"), "A,B,C");

  // The name starts out filled to show that a failed lookup clears it, so a caller cannot go on
  // with an old car.
  std::string name = "stale";
  EXPECT_FALSE(data->TryGetCarInProgressName(name));
  EXPECT_EQ(name, "");
  // Nothing left to unlock: nothing changes, nothing nameless is added.
  EXPECT_EQ(data->UnlockCarInProgressAndSwitchToNext(), "");
  EXPECT_EQ(Prefs::GetStringPlayerPref("UnlockedCars"), "A,B,C");
}

// Skipping moves along the locked cars of the order and gives none of them away: from B to C, then
// past the end and the owned A back to B. The progress gathered for the skipped car is lost.
TEST_F(VantaroPlayerDataTest, SkippingTheCarInProgressWrapsRoundTheLockedOnes) {
  auto data = NewRun();
  data->SetInitialUnlockedCarIfFirstOpen("A");
  Prefs::SetStringPlayerPref("CarInProgress", "B");
  data->AddCarUnlockProgress(10);
  data->SkipCarInProgressAndSwitchToNext();
  EXPECT_EQ(Prefs::GetStringPlayerPref("CarInProgress"), "C");
  EXPECT_EQ(data->GetCarUnlockProgress(), 0);
  data->SkipCarInProgressAndSwitchToNext();
  EXPECT_EQ(Prefs::GetStringPlayerPref("CarInProgress"), "B");

  Economy(*data).UnlockCar("C",
                           EconomyReason::CarProgress);  // only B is left: it stays in progress
  data->SkipCarInProgressAndSwitchToNext();
  EXPECT_EQ(Prefs::GetStringPlayerPref("CarInProgress"), "B");
  // C is here because Economy gave it; B was skipped three times in all or left in progress, and
  // is still not owned.
  EXPECT_EQ(Prefs::GetStringPlayerPref("UnlockedCars"), "A,C");
}

// A car the player owns (bought, won in a chest, given at the start) is never the car in
// progress: the next locked one of the progress order is.
TEST_F(VantaroPlayerDataTest, AnOwnedCarIsNeverTheCarInProgress) {
  auto data = NewRun();
  data->SetInitialUnlockedCarIfFirstOpen("A");  // the first of the order, owned from the start
  std::string name;
  // No car in progress is stored yet, and the first of the order, A, is owned, so the lookup moves
  // on to B.
  ASSERT_TRUE(data->TryGetCarInProgressName(name));
  EXPECT_EQ(name, "B");

  Prefs::SetStringPlayerPref("CarInProgress", "B");
  Economy(*data).UnlockCar("B", EconomyReason::ChestCar);  // owned before its bar filled
  // The stored name is still B, yet the answer is C: ownership is checked at the lookup, so
  // granting a car elsewhere needs no update of the car in progress.
  ASSERT_TRUE(data->TryGetCarInProgressName(name));
  EXPECT_EQ(name, "C");
  EXPECT_EQ(data->UnlockCarInProgressAndSwitchToNext(), "C");
  EXPECT_EQ(Prefs::GetStringPlayerPref("UnlockedCars"), "A,B,C");  // none listed twice
  EXPECT_EQ(Prefs::GetStringPlayerPref("CarInProgress"), "AllDone");
  EXPECT_FALSE(data->TryGetCarInProgressName(name));

  // The stored name replaces "AllDone", so this checks that ownership decides the answer even when
  // the marker is gone.
  Prefs::SetStringPlayerPref("CarInProgress", "C");  // a stored name that is owned by now
  EXPECT_FALSE(data->TryGetCarInProgressName(name)) << "every car owned: nothing in progress";
  EXPECT_EQ(data->UnlockCarInProgressAndSwitchToNext(), "");
}

TEST_F(VantaroPlayerDataTest, StoredCountersSaturateInsteadOfWrapping) {
  auto data = NewRun();
  data->AddLeaderboardScore(INT_MAX);
  data->AddLeaderboardScore(INT_MAX);
  EXPECT_EQ(data->GetLeaderboardScore(), INT_MAX);
  // A small amount goes in first so that the next sum, 7 + INT_MAX, would overflow; it has to stop
  // at INT_MAX.
  data->IncreaseComboProgress(7);
  data->IncreaseComboProgress(INT_MAX);
  EXPECT_EQ(data->GetComboProgress(), INT_MAX);
}

// Held in memory for its readers every frame, but stored at each change for the next run.
TEST_F(VantaroPlayerDataTest, TheComboProgressIsStoredAtEachChangeAndReadByTheNextRun) {
  auto data = NewRun();
  data->IncreaseComboProgress(2);
  // The fallback of -1 differs from any progress expected here, so a missing key cannot pass for a
  // stored value.
  EXPECT_EQ(Prefs::GetIntPlayerPref(VantaroPlayerData::CurrentComboProgressKey, -1), 2);
  EXPECT_EQ(NewRun()->GetComboProgress(), 2);
  data->ResetComboProgress();
  EXPECT_EQ(data->GetComboProgress(), 0);
  // The reset must reach the store as well, or the next run would bring back the 2.
  EXPECT_EQ(NewRun()->GetComboProgress(), 0);
}

}  // namespace
}  // namespace vantaro
