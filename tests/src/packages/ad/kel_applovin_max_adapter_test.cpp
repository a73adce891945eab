/*
 * Checks the adapter's load cycle: how long it waits after failures, when it asks again after an
 * ad closes, and what it does with start-up data it cannot use. The run tests go through the whole
 * ad controller and read request times from the log, while the start test drives a bare adapter to
 * show that a refused start leaves each format uninitialized.
 */
#include "src/packages/ad/kel_applovin_max_adapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/packages/analytics/kel_analytics_controller.h"
#include "tests/src/packages/ad/ad_fixture.h"
#include "tests/src/packages/analytics/analytics_lines.h"

namespace vantaro::testing {
namespace {

TEST(KelApplovinMaxAdapterTest, TheWaitBeforeALoadDoublesFromTwoSecondsUpToAMinute) {
  // The index is the number of failures in a row: none means no wait, 3 means 8 s, and from 6 on
  // it stays at 64.
  const double waits[] = {0, 2, 4, 8, 16, 32, 64, 64, 64};
  for (int failures = 0; failures < 9; ++failures) {
    EXPECT_EQ(KelApplovinMaxAdapter::RetryWaitSeconds(failures), waits[failures]) << failures;
  }
  EXPECT_EQ(KelApplovinMaxAdapter::RetryWaitSeconds(1000), 64);
}

class KelApplovinMaxAdapterRunTest : public AdFixture {
 protected:
  // The game times of the interstitial load requests sent to the network.
  std::vector<double> DemandTimes() const {
    std::vector<double> times;
    for (const LogCapture::Line& line : log.lines) {
      // Matches the adapter's log text exactly, so rewording that message empties this list.
      if (line.message == "Demanding interstitial load from MAX") times.push_back(line.seconds);
    }
    return times;
  }
};

// Offline every load fails: the adapter backs off instead of asking again at once, and tells
// analytics of each failure.
TEST_F(KelApplovinMaxAdapterRunTest, FailedLoadsBackOffAndASuccessStartsTheCountAgain) {
  // Analytics must be up before the ads start, or the first failures would go uncounted.
  runtime.CreateEntity("Analytics")->AddComponent<KelAnalyticsController>()->Initialize();
  LocalAdNetworkOptions offline = QuickNetwork();
  offline.failEveryLoad = true;
  // With no latency, the time between two requests is the back-off wait alone.
  offline.latencySeconds = 0;
  StartAds(offline);
  // The waits add up to 190 s, putting requests at about 0, 2, 6, 14, 30, 62, 126 and 190 s; the
  // extra second lets the eighth one in.
  RunSeconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
  const std::vector<double> times = DemandTimes();
  ASSERT_EQ(times.size(), 8u);
  const double gaps[] = {2, 4, 8, 16, 32, 64, 64};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(times[i + 1] - times[i], gaps[i], 0.05) << i;
  // Every request failed, and each failure was told.
  const std::vector<std::string> events = AnalyticsEventNames(runtime);
  EXPECT_EQ(std::count(events.begin(), events.end(), "InterstitialLoadFailed"), 8);
  EXPECT_EQ(std::count(events.begin(), events.end(), "RewardedLoadFailed"), 8);

  // Back online: the next try loads, the count starts again, and the load after a shown ad
  // goes out at once.
  network->SetFailEveryLoad(false);
  // The pending wait is at most 64 s, so 70 s is enough to reach the next try.
  ASSERT_TRUE(RunUntil([this] { return Adapter().InterstitialStatus() == AdStatus::Ready; }, 70));
  const auto* max = dynamic_cast<const KelApplovinMaxAdapter*>(&Adapter());
  ASSERT_NE(max, nullptr);
  EXPECT_EQ(max->InterstitialLoadRetryCount(), 0);
  const std::size_t before = DemandTimes().size();
  ads->StartInterstitialAd();
  WatchToTheEndAndClose();
  // Exactly one new request within the few frames after closing shows that no back-off wait was
  // applied.
  ASSERT_EQ(DemandTimes().size(), before + 1);
}

TEST_F(KelApplovinMaxAdapterRunTest, ClosingARewardedAdGoesIdleFinishesAndRequestsTheNextAtOnce) {
  StartAds();
  WaitForLoadedAds();
  std::vector<std::string> journal;
  // The fixture hands out a const adapter, but subscribing changes its events.
  auto* adapter = const_cast<KelAdAdapterBase*>(&Adapter());
  adapter->RewardedStatusChanged.Subscribe(
      [&journal](AdStatus status) { journal.emplace_back(AdStatusName(status)); });
  adapter->RewardedAdFinished.Subscribe([&journal] { journal.emplace_back("finished"); });
  ads->StartRewardedAd("main_menu_earn_coin");
  WatchToTheEndAndClose();
  // The status must be Idle before the finish is announced, and the next request follows the
  // announcement.
  EXPECT_EQ(journal, (std::vector<std::string>{"Idle", "finished", "Requested"}));
}

TEST(KelApplovinMaxAdapterStartTest, StartUpDataOfAnotherKindLeavesTheAdsOff) {
  engine::Runtime runtime;
  LogCapture log;
  auto sdk = std::make_unique<LocalAdNetwork>(LocalAdNetworkOptions{},
                                              runtime.GetService<MainThreadDispatcher>());
  KelApplovinMaxAdapter adapter(std::move(sdk), runtime.GetService<MainThreadDispatcher>());
  int initialized = 0;
  adapter.Initialized.Subscribe([&initialized] { ++initialized; });
  // The base type carries none of the data this adapter expects, so it must be refused.
  const KelAdAdapterBase::SdkInitializeInformationBase otherKind;
  adapter.Initialize(&otherKind);
  // Gives a late callback time to arrive before the count is checked.
  runtime.RunFrames(30);
  EXPECT_EQ(initialized, 0);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(log.Errors()[0],
            "Applovin Max Adapter tried to be initialized with an inappropriate information.\n"
            "If you see this log, you should know that the ads won't work!!!");
  EXPECT_EQ(adapter.BannerStatus(), AdStatus::NotInitialized);
  EXPECT_EQ(adapter.InterstitialStatus(), AdStatus::NotInitialized);
  EXPECT_EQ(adapter.RewardedStatus(), AdStatus::NotInitialized);
}

}  // namespace
}  // namespace vantaro::testing
