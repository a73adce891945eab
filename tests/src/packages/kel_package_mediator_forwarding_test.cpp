// The mediator with the real service controllers: the start-up order they meet, and what it
// forwards between them for the rest of the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/game/level/vantaro_level_behaviour.h"
#include "src/packages/ad/kel_ad_controller.h"
#include "src/packages/ad/sdk/local_ad_network.h"
#include "src/packages/analytics/kel_analytics_controller.h"
#include "src/packages/attribution/kel_adjust_controller.h"
#include "src/packages/attribution/sdk/local_attribution_service.h"
#include "src/packages/kel_package_mediator.h"
#include "src/packages/notification/kel_notification_controller.h"
#include "src/packages/review/kel_in_app_review_controller.h"
#include "src/packages/sdk/local_services_settings.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"
#include "tests/src/packages/analytics/analytics_lines.h"
#include "tests/src/packages/remoteconfig/remote_config_fixture.h"
#include "tests/src/packages/test_build_settings.h"

namespace vantaro {
namespace {

// Puts the notification, analytics, review and attribution controllers and the mediator into one
// runtime, but initializes none of them. Start-up begins when a test calls StartUp, so a test can
// add another service, such as the ad controller, before that call.
class MediatorWithServicesTest : public testing::RemoteConfigFixture {
 protected:
  MediatorWithServicesTest() {
    // With the answer given beforehand, no permission popup stands waiting for a button press
    // while start-up runs.
    runtime.GetService<LocalServicesSettings>().notificationsPermission =
        NotificationsPermissionAnswer::Granted;
    testing::AddBuildSettings(runtime);
    MakeRemoteComponents();
    engine::Entity* services = runtime.CreateEntity("Services");
    services->AddComponent<KelNotificationController>();
    analytics = services->AddComponent<KelAnalyticsController>();
    services->AddComponent<KelInAppReviewController>();
    attribution = services->AddComponent<KelAdjustController>();
    // The mediator has an entity to itself, so a test can destroy it and leave the services
    // running.
    mediator = runtime.CreateEntity("Mediator")->AddComponent<KelPackageMediator>();
  }
  void StartUp() {
    // The wait of eight seconds of game time outlasts the seven given to the mediator, so a
    // start-up that ends by its time limit is still seen to end. The helper must return void,
    // because ASSERT_TRUE leaves it with a bare return.
    mediator->Initialize(7);
    ASSERT_TRUE(RunUntil([this] { return mediator->isInitialized(); }, 8));
  }
  // Gives the index of the first captured line that contains the text, or -1 if there is none.
  // Lines are kept in the order they were logged, so comparing two indexes tells which event came
  // first.
  int LineOf(std::string_view text) const {
    for (std::size_t i = 0; i < log.lines.size(); ++i) {
      if (log.lines[i].message.find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  }

  testing::ScratchPreferences prefs;
  KelAnalyticsController* analytics = nullptr;
  KelAdjustController* attribution = nullptr;
  KelPackageMediator* mediator = nullptr;
};

TEST_F(MediatorWithServicesTest, EveryServiceStartsInItsOrderAndStartUpEndsWithAllOfThem) {
  StartUp();
  EXPECT_TRUE(mediator->SdkInitializationProcessEnded());
  const int notifications = LineOf("OneSignal initialization started.");
  const int attributionStart = LineOf("Time Passed Since First Open");
  const int analyticsStart = LineOf("Kel Analytics Controller Initialized.");
  // A missing line gives -1, which is less than every real index, so the order checks below mean
  // something only once each line is known to exist.
  ASSERT_NE(notifications, -1);
  ASSERT_NE(attributionStart, -1);
  ASSERT_NE(analyticsStart, -1);
  EXPECT_LT(notifications, attributionStart) << "ads (absent here) go on to attribution";
  EXPECT_LT(attributionStart, analyticsStart) << "analytics waits for the dependency check";
  EXPECT_EQ(attribution->CurrentStatus(), KelAdjustStatus::Initialized);
  EXPECT_NE(KelInAppReviewController::Instance()->AdapterStatus(),
            InAppReviewAdapterStatus::NotInitialized);
  EXPECT_EQ(log.Count("skipped"), 0);
}

TEST_F(MediatorWithServicesTest, LevelReportsReachAnalytics) {
  StartUp();
  // The event belongs to the class, not to a level object, so raising it needs no level in the
  // run; the mediator has to be listening by now.
  VantaroLevelBehaviour::LevelCompletionCalled.Raise("Start", "", 2, 0.0, true);
  VantaroLevelBehaviour::LevelCompletionCalled.Raise("Complete", "challenge_timeout", 2, 30.5,
                                                     false);
  const auto lines = testing::AnalyticsLines(runtime);
  std::vector<std::string> statuses;
  for (const auto& line : lines) {
    // Other events may lie among the lines, so only the level ones are collected, in the order
    // they were recorded.
    if (line.at("name") == "LevelTaskEvent")
      statuses.push_back(line.at("params").at("LevelTaskStatus"));
  }
  EXPECT_EQ(statuses, (std::vector<std::string>{"Start", "Complete"}));
  EXPECT_EQ(lines.back().at("params").at("LevelTaskOutcomeReason"), "challenge_timeout");
}

TEST_F(MediatorWithServicesTest, AdRevenueReachesAttributionBeforeAnalyticsAndAdStartsAnalytics) {
  StartUp();
  mediator->OnAdRevenueCollected({.adFormat = "Interstitial",
                                  .networkName = "LocalNetwork",
                                  .placement = "level_end",
                                  .adUnitIdentifier = "unit",
                                  .adapterName = "LocalAdapter",
                                  .revenue = 0.003});
  // An ad start is a separate report from the revenue above and is forwarded as the ad_impression
  // event, which must be the last one recorded.
  mediator->OnAdStarted("Rewarded", "main_menu_earn_coin");
  const int attributionLine = LineOf("Rewarded ad revenue collected:");
  const int analyticsLine = LineOf("Sending ad revenue event with values:");
  // Only this index needs a guard: if the analytics line were missing, its -1 would fail the
  // comparison below by itself.
  ASSERT_NE(attributionLine, -1);
  EXPECT_LT(attributionLine, analyticsLine);
  EXPECT_EQ(testing::AnalyticsEventNames(runtime).back(), "ad_impression");
  int revenueRecords = 0;
  // Counted in the service's own records, not in the log. Exactly one means that the ad start
  // added no revenue of its own.
  for (const std::string& line : runtime.GetService<LocalAttributionService>().MemoryLines()) {
    if (line.find("\"kind\":\"ad_revenue\"") != std::string::npos) ++revenueRecords;
  }
  EXPECT_EQ(revenueRecords, 1);
}

TEST_F(MediatorWithServicesTest, AGoneMediatorForwardsNoMoreLevelReports) {
  StartUp();
  runtime.Destroy(&mediator->entity());
  runtime.Tick();
  // Counted after the destruction, so only the report raised next could change the number. The
  // event outlives the mediator, so a subscription left behind would still be called.
  const std::size_t before = testing::AnalyticsLines(runtime).size();
  VantaroLevelBehaviour::LevelCompletionCalled.Raise("Start", "", 3, 0.0, true);
  EXPECT_EQ(testing::AnalyticsLines(runtime).size(), before);
}

// The ad controller in its slot: start-up waits for it, attribution starts once it is ready,
// and a shown interstitial reaches attribution (its revenue) and analytics (its impression).
TEST_F(MediatorWithServicesTest, TheAdControllersReportsAreForwarded) {
  LocalAdNetworkOptions quick;
  quick.latencySeconds = 0.1;
  quick.interstitialSeconds = 0.5;
  // The options are in place before the ad controller is created and started, so its network works
  // with the short times.
  runtime.GetService<LocalAdNetworkSettings>().options = quick;
  auto* ads = runtime.CreateEntity("Ads")->AddComponent<KelAdController>();
  StartUp();
  EXPECT_EQ(log.Count("Ads is not part of this run"), 0);
  EXPECT_NE(ads->CurrentAdControllerMode(), AdControllerMode::NotInitialized);
  EXPECT_LT(LineOf("Kel Ad Controller Initialized."), LineOf("Time Passed Since First Open"));

  ASSERT_TRUE(
      RunUntil([ads] { return ads->Adapter()->InterstitialStatus() == AdStatus::Ready; }, 2));
  // Start-up may already have logged such lines, so the test compares against a count taken just
  // before the ad is shown.
  const int revenueBefore = log.Count("Sending ad revenue event with values:");
  ads->StartInterstitialAd();
  // Two frames are far shorter than the half second set for the interstitial, so both reports must
  // come as the ad starts and not when it closes.
  runtime.RunFrames(2);
  EXPECT_EQ(log.Count("Sending ad revenue event with values:"), revenueBefore + 1);
  const auto lines = testing::AnalyticsLines(runtime);
  bool impression = false;
  for (const auto& line : lines) {
    if (line.at("name") == "ad_impression" && line.at("params").at("Ad_Type") == "Interstitial") {
      impression = true;
    }
  }
  EXPECT_TRUE(impression);
}

}  // namespace
}  // namespace vantaro
