/*
 * Drives the ad controller against the local network, from requests made before start-up through
 * loading, showing and closing to ads being removed and restored. Requests go in through the
 * controller, the network's callbacks arrive while the runtime ticks, and the results are read
 * from events, log lines and the network's own state. The format controllers exist once the
 * network is ready, so tests that need them start the ads first. The last test builds its own
 * runtimes to compare two settings.
 */
#include "src/packages/ad/kel_ad_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "src/packages/ad/ad_stored_time.h"
#include "src/playerdata/kel_player_data_manager.h"
#include "tests/src/packages/ad/ad_fixture.h"

namespace vantaro::testing {
namespace {

using Journal = std::vector<std::string>;

// Adds a journal of the rewarded flow to the fixture, so a test can check the order of events as
// well as their number.
class KelAdControllerTest : public AdFixture {
 protected:
  // Notes the rewarded controller's events in their order.
  void FollowRewarded() {
    // The rewarded controller is null until the network is ready, so StartAds must come before
    // this call.
    KelAdRewardedController* rewarded = ads->RewardedAdController();
    rewarded->AdStarted.Subscribe([this] { journal.push_back("started"); });
    rewarded->RewardEarned.Subscribe([this] { journal.push_back("reward"); });
    rewarded->AdFinished.Subscribe([this] { journal.push_back("finished"); });
  }
  Journal journal;
};

TEST_F(KelAdControllerTest, BeforeTheNetworkIsReadyEveryRequestWarnsAndARewardedOneFails) {
  ads->StartRewardedAd("main_menu_earn_coin");
  ads->StartInterstitialAd();
  ads->ToggleBanner(true);
  // One warning for each of the three requests, whichever format was asked for.
  EXPECT_EQ(log.Count("You are trying to reach the ads, but the KelAdController is not "
                      "initialized yet."),
            3);
  EXPECT_EQ(ads->RewardedAdController(), nullptr);
  EXPECT_FALSE(ads->RewardedAdsAvailable());
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(failures, 0);  // nobody had subscribed yet; the fixture does when it starts the ads

  // The failure event belongs to the main controller, so it can be subscribed to while the
  // rewarded controller is still null.
  int failed = 0;
  ads->RewardedAdRequestFailed.Subscribe([&failed] { ++failed; });
  ads->StartRewardedAd("main_menu_earn_coin");
  EXPECT_EQ(failed, 1);
}

TEST_F(KelAdControllerTest, OnceReadyTheBannerIsRequestedAndShownWithoutAnyoneAsking) {
  StartAds();
  EXPECT_EQ(continuations, 1);
  EXPECT_EQ(ads->CurrentAdControllerMode(), AdControllerMode::AdsFullOpen);
  EXPECT_EQ(log.Count("Kel Ad Controller Initialized."), 1);
  // The banner has to load first, which takes 0.1 s on the quick network, so its visibility is
  // polled.
  EXPECT_TRUE(RunUntil([this] { return network->IsBannerVisible(); }, 2));
  EXPECT_EQ(network->SdkKey(), "test-ad-sdk-key");  // from the build settings

  // Hidden and shown again while the format stays on.
  ads->ToggleBanner(false);
  // No frame runs between the toggle and this check: hiding a loaded banner must take effect at
  // once.
  EXPECT_FALSE(network->IsBannerVisible());
  EXPECT_EQ(ads->BannerAdController()->CurrentState(),
            KelAdTypeControllerBase::AdTypeControllerState::Active);
  ads->ToggleBanner(true);
  EXPECT_TRUE(network->IsBannerVisible());
  EXPECT_EQ(log.Count("[ADTEST: ADCONTROLLER] Toggle Banner False"), 1);
}

TEST_F(KelAdControllerTest, AdStartsCarryTheFormatAndTheRequestsReason) {
  StartAds();
  WaitForLoadedAds();
  ads->StartInterstitialAd();
  runtime.RunFrames(2);
  // An interstitial request carries no reason, so the fixture's "type:reason" entry ends at the
  // colon.
  EXPECT_EQ(started, (Journal{"Interstitial:"}));
  EXPECT_TRUE(ads->IsFullScreenAdShowing());
  WatchToTheEndAndClose();
  EXPECT_FALSE(ads->IsFullScreenAdShowing());

  FollowRewarded();
  ads->StartRewardedAd("game_over_multiply_earning");
  runtime.RunFrames(2);
  EXPECT_EQ(started.back(), "Rewarded:game_over_multiply_earning");
  EXPECT_EQ(ads->RewardedAdController()->CurrentAdReason(), "game_over_multiply_earning");
  WatchToTheEndAndClose();
  // The reward must come before the finish, so that a listener to the finish already knows whether
  // one was earned.
  EXPECT_EQ(journal, (Journal{"started", "reward", "finished"}));
  EXPECT_EQ(ads->RewardedAdController()->CurrentAdReason(), "");
}

TEST_F(KelAdControllerTest, ARewardedAdClosedBeforeItsEndEarnsNothing) {
  StartAds();
  WaitForLoadedAds();
  FollowRewarded();
  ads->StartRewardedAd("main_menu_earn_coin");
  // The close button appears before the countdown ends, and that window is what makes an early
  // close possible. Waiting for the countdown instead would earn the reward.
  ASSERT_TRUE(
      RunUntil([this] { return network->View()->CloseButton()->entity().ActiveSelf(); }, 10));
  EXPECT_TRUE(network->View()->IsCountingDown());
  network->CloseFullScreenAd();
  RunSeconds(20);  // past where the reward would have come
  EXPECT_EQ(journal, (Journal{"started", "finished"}));
  EXPECT_EQ(ads->RewardedAdController()->CurrentAdReason(), "");
  // The ad counts as shown although it paid no reward: the count follows showings, not rewards.
  EXPECT_EQ(ads->RewardedAdController()->NumberOfRewardedAdsShown(), 1);
}

TEST_F(KelAdControllerTest, ARewardedRequestThatCannotShowFailsAtOnceAndLeavesNoReason) {
  LocalAdNetworkOptions slow = QuickNetwork();
  // A 30 s load keeps the ad pending well beyond the start-up wait, so the request meets a ready
  // controller without a ready ad.
  slow.latencySeconds = 30;
  StartAds(slow);
  ads->StartRewardedAd("game_over_revive");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(log.Count("Rewarded ad is not ready yet."), 1);
  // The reason must not outlive a refused request, or a later ad could be credited to it.
  EXPECT_EQ(ads->RewardedAdController()->CurrentAdReason(), "");
  EXPECT_TRUE(started.empty());
}

TEST_F(KelAdControllerTest, RevenueIsRepublishedOncePerImpressionUnderItsOwnFormat) {
  std::vector<AdRevenueInformation> paid;
  // Subscribed before the start, because the banner shows without being asked and its impression
  // would otherwise be missed.
  ads->AdRevenueCollected.Subscribe(
      [&paid](const AdRevenueInformation& info) { paid.push_back(info); });
  StartAds();
  WaitForLoadedAds();
  ads->StartInterstitialAd();
  WatchToTheEndAndClose();
  ASSERT_EQ(paid.size(), 2u);  // the banner's impression, then the interstitial's
  EXPECT_EQ(paid[1].KelAdType(), SupportedAdTypes::Interstitial);
  EXPECT_EQ(paid[1].AdapterName(), "AppLovin MAX");
  EXPECT_EQ(paid[1].Unit(), "test-interstitial");
  // This is the second impression overall but the first interstitial, so the banner's impression
  // must not be counted in.
  EXPECT_EQ(paid[1].ImpressionCount(), 1);
  EXPECT_GT(paid[1].Revenue(), 0);
  EXPECT_EQ(log.Count("Interstitial ad revenue collected:"), 1);
  EXPECT_EQ(log.Count("Banner ad revenue collected:"), 1);
  EXPECT_EQ(log.Count("Rewarded ad revenue collected:"), 0);
}

TEST_F(KelAdControllerTest, WithAdsRemovedEveryFormatIsOffCleanly) {
  // Set before the start, so the controller comes up with ads removed instead of switching over
  // later.
  runtime.GetService<KelAdSettings>().adsRemoved = true;
  StartAds();
  EXPECT_EQ(ads->CurrentAdControllerMode(), AdControllerMode::AdsRemoved);
  EXPECT_EQ(continuations, 1);  // start-up goes on as usual
  RunSeconds(3);
  EXPECT_FALSE(network->IsBannerVisible());
  for (AdNetworkFormat format :
       {AdNetworkFormat::Banner, AdNetworkFormat::Interstitial, AdNetworkFormat::Rewarded}) {
    // Removed ads must not even be loaded; hiding them would still send requests to the network.
    EXPECT_EQ(network->LoadRequestCount(format), 0);
  }
  EXPECT_FALSE(ads->RewardedAdsAvailable());
  ads->StartRewardedAd("main_menu_earn_coin");
  ads->StartInterstitialAd();
  // Both requests warn, but the rewarded one alone raises the failure event, hence one failure and
  // two warnings.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(log.Count("You are trying to reach the ads, but the ad type is inactive."), 2);
  EXPECT_FALSE(network->IsShowingFullScreenAd());
}

// The developer tools switch the ads off and on while the game runs; a switch made before the
// network is ready is the choice it starts with.
TEST_F(KelAdControllerTest, AdsRemovedWhileRunningSwitchEveryFormatAndBackAndWaitForTheNetwork) {
  ads->SetAdsRemoved(true);
  // The early switch is remembered without changing the mode, which stays NotInitialized until the
  // network is ready.
  EXPECT_EQ(ads->CurrentAdControllerMode(), AdControllerMode::NotInitialized);
  StartAds();
  EXPECT_EQ(ads->CurrentAdControllerMode(), AdControllerMode::AdsRemoved);
  EXPECT_FALSE(ads->RewardedAdsAvailable());

  ads->SetAdsRemoved(false);
  EXPECT_FALSE(ads->AdsRemoved());
  // True straight after the switch, before any frame has run to load an ad: it tells that the
  // format is on, not that an ad is ready.
  EXPECT_TRUE(ads->RewardedAdsAvailable());
  EXPECT_TRUE(RunUntil([this] { return network->IsBannerVisible(); }, 2));

  ads->SetAdsRemoved(true);
  EXPECT_FALSE(network->IsBannerVisible());
  EXPECT_FALSE(ads->RewardedAdsAvailable());
  ads->StartInterstitialAd();
  runtime.RunFrames(2);
  EXPECT_FALSE(network->IsShowingFullScreenAd());
}

// A watched rewarded ad resets the interstitial cooldown the pacing rule reads, when the
// designer asks for it; otherwise the decision stays what it was.
TEST_F(KelAdControllerTest, ResettingTheCooldownAfterARewardedAdDelaysTheNextInterstitial) {
  for (const bool reset : {true, false}) {
    SCOPED_TRACE(reset ? "reset" : "no reset");
    // Each round needs an empty store, or the watch time saved in the reset round would carry over
    // to the other. Declared before the runtime, it also outlives it.
    ScratchPreferences freshStore;
    engine::Runtime run;
    auto* controller = run.CreateEntity("Ads")->AddComponent<KelAdController>();
    controller->rewardedAdControllerInitializationData
        .resetInterstitialCooldownAfterRewardedWatched = reset;
    controller->interstitialPacingSource.values = [] {
      // Wins and losses share one 20 s gap, so the outcome of the level has no effect, and level 5
      // is past the threshold of 2.
      return KelAdInterstitialController::PacingValues{{20}, {20}, 2};
    };
    auto sdk =
        std::make_unique<LocalAdNetwork>(QuickNetwork(), run.GetService<MainThreadDispatcher>());
    LocalAdNetwork* net = sdk.get();
    controller->SetSdk(std::move(sdk));
    controller->Initialize({});
    // RunUntil ticks the fixture's runtime, so this separate one is ticked by hand.
    while (!controller->Adapter() || controller->Adapter()->RewardedStatus() != AdStatus::Ready)
      run.Tick();
    KelAdInterstitialController& interstitials = *controller->InterstitialAdController();
    ASSERT_TRUE(interstitials.IsInterstitialDueAfterLevel(5));  // never watched one

    controller->StartRewardedAd("main_menu_earn_coin");
    while (net->View() == nullptr || net->View()->IsCountingDown()) run.Tick();
    net->CloseFullScreenAd();
    run.RunFrames(2);

    // With the reset, closing the ad stores the current time, and almost no time has passed
    // against a 20 s gap, so nothing is due. Without it the store stays empty, which still counts
    // as never watched.
    EXPECT_EQ(interstitials.IsInterstitialDueAfterLevel(5), !reset);
    EXPECT_EQ(KelPlayerDataManager::GetStringPlayerPref(
                  KelAdInterstitialController::InterstitialWatchTimePrefKey)
                  .empty(),
              !reset);
  }
}

}  // namespace
}  // namespace vantaro::testing
