/*
 * Checks how the interstitial controller turns the shown count, the latest level's outcome and the
 * stored watch time into a decision. Closing an ad raises the count and stores two times; later
 * queries read the watch time back and compare it with the gap from the win or lose list. Tests
 * change the pacing, the outcome or the stored text between queries, since these are read afresh.
 */
#include "src/packages/ad/kel_ad_interstitial_controller.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "src/packages/ad/ad_stored_time.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/packages/ad/ad_fixture.h"

namespace vantaro::testing {
namespace {

class KelAdInterstitialControllerTest : public AdFixture {
 protected:
  // Dereferences the controller, so StartAds must have run.
  KelAdInterstitialController& Interstitials() { return *ads->InterstitialAdController(); }
  // Waits for a loaded ad first, because a request made earlier could not show one and nothing
  // would be stored.
  void ShowAndCloseAnInterstitial() {
    ASSERT_TRUE(RunUntil([this] { return Adapter().InterstitialStatus() == AdStatus::Ready; }, 5));
    ads->StartInterstitialAd();
    WatchToTheEndAndClose();
  }
  void StoreWatchTime(const std::string& text) {
    KelPlayerDataManager::SetStringPlayerPref(
        KelAdInterstitialController::InterstitialWatchTimePrefKey, text);
  }
  static std::optional<double> Stored(std::string_view key) {
    return AdStoredTime::Decode(KelPlayerDataManager::GetStringPlayerPref(key));
  }
};

// Win list [30, 60], lose list [10], interstitials from level 3 on.
TEST_F(KelAdInterstitialControllerTest, GapsFollowTheListsByOutcomeAndCount) {
  pacing = {{30, 60}, {10}, 2};
  StartAds();
  EXPECT_FALSE(Interstitials().IsInterstitialDueAfterLevel(2));
  EXPECT_TRUE(Interstitials().IsInterstitialDueAfterLevel(3));  // nothing stored yet

  ShowAndCloseAnInterstitial();
  EXPECT_EQ(Interstitials().NumberOfInterstitialAdsShown(), 1);
  // One ad shown means index 1 of the win list: 60, not 30.
  EXPECT_EQ(Interstitials().GetNextInterstitialWaitTime(), 60);
  RunSeconds(59);
  EXPECT_FALSE(Interstitials().IsInterstitialDueAfterLevel(4));
  // The same 59 s are short of the win gap but beyond the lose gap of 10, so changing the outcome
  // alone makes an ad due.
  wonLatestLevel = false;
  EXPECT_EQ(Interstitials().GetNextInterstitialWaitTime(), 10);
  EXPECT_TRUE(Interstitials().IsInterstitialDueAfterLevel(4));
  wonLatestLevel = true;
  // Brings the total to about 60.5 s, just over the win gap.
  RunSeconds(1.5);
  EXPECT_TRUE(Interstitials().IsInterstitialDueAfterLevel(4));
}

TEST_F(KelAdInterstitialControllerTest, ClosingOneStoresItsTimeAndTheNextAllowedTimeInUtc) {
  pacing = {{0, 15}, {0, 30}, 2};
  StartAds();
  ShowAndCloseAnInterstitial();
  const double now = engine::Time::WallNow();
  ASSERT_TRUE(Stored(KelAdInterstitialController::InterstitialWatchTimePrefKey));
  ASSERT_TRUE(Stored(KelAdInterstitialController::NextInterstitialPrefKey));
  EXPECT_NEAR(*Stored(KelAdInterstitialController::InterstitialWatchTimePrefKey), now, 0.1);
  // The count is already 1 when the next time is worked out, so the gap is 15 and not 0.
  EXPECT_NEAR(*Stored(KelAdInterstitialController::NextInterstitialPrefKey), now + 15, 0.1);
  EXPECT_EQ(log.Count("Setting interstitial cooldown for 15 seconds later."), 1);
}

// Stored times that cannot be trusted count as absent: an interstitial is due, and the game
// says why.
TEST_F(KelAdInterstitialControllerTest, AnUnreadableOrFarFutureStoredTimeCountsAsAbsent) {
  pacing = {{0, 15}, {0, 30}, 2};
  StartAds();
  const double now = engine::Time::WallNow();
  struct Case {
    const char* name;
    std::string stored;
    bool due;
    const char* warning;
  };
  const Case cases[] = {
      {"not a number", "yesterday", true, "is not a time"},
      {"out of range", "-12", true, "is not a time"},
      {"ahead by more than the longest gap", AdStoredTime::Encode(now + 31), true,
       "ahead of the clock"},
      {"ahead by less: a clock set back a little", AdStoredTime::Encode(now + 10), false, nullptr},
      {"just now", AdStoredTime::Encode(now), false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StoreWatchTime(c.stored);
    // The log keeps growing and two cases share a warning text, so each case compares with the
    // count before its own query.
    const int warningsBefore = c.warning ? log.Count(c.warning) : 0;
    EXPECT_EQ(Interstitials().IsInterstitialDueAfterLevel(5), c.due);
    if (c.warning) {
      EXPECT_GT(log.Count(c.warning), warningsBefore);
    }
  }
}

TEST_F(KelAdInterstitialControllerTest, AnEmptyIntervalListFallsBackToItsBuiltInList) {
  pacing = {{}, {}, 2};
  StartAds();
  EXPECT_EQ(Interstitials().GetNextInterstitialWaitTime(), 0);  // "0,15" at count 0
  EXPECT_TRUE(Interstitials().IsInterstitialDueAfterLevel(3));
  EXPECT_GE(log.Count("is empty; its built-in intervals are used"), 1);
  ShowAndCloseAnInterstitial();
  EXPECT_EQ(Interstitials().GetNextInterstitialWaitTime(), 15);
  wonLatestLevel = false;
  // Losses have their own built-in list, whose entry at count 1 is 30.
  EXPECT_EQ(Interstitials().GetNextInterstitialWaitTime(), 30);
}

}  // namespace
}  // namespace vantaro::testing
