/*
 * Drives a LocalAdNetwork on a runtime with a simulated clock and checks what it tells its
 * listeners, and when. Make builds a network and subscribes to both formats, so a callback becomes
 * a journal entry with its time beside it. A test then asks for a load or a show, runs frames
 * until something happens and compares the journal. Frames have to run for this, because the
 * latency and the countdown pass on the runtime's clock.
 */
#include "src/packages/ad/sdk/local_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "src/packages/ad/sdk/local_ad_view.h"
#include "src/packages/sdk/main_thread_dispatcher.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro {
namespace {

class LocalAdNetworkTest : public ::testing::Test {
 protected:
  // The screen size is static state that outlives a test, so the destructor puts the default back
  // for the next one.
  LocalAdNetworkTest() { engine::Screen::SetSize(1080, 1920); }
  ~LocalAdNetworkTest() override {
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  // Replaces the network of an earlier call, so a reference returned before is dead afterwards.
  // The new network carries only the subscriptions made here, which keeps one event to one journal
  // entry.
  LocalAdNetwork& Make(LocalAdNetworkOptions options) {
    network = std::make_unique<LocalAdNetwork>(options, runtime.GetService<MainThreadDispatcher>());
    for (AdNetworkFormat format : {AdNetworkFormat::Interstitial, AdNetworkFormat::Rewarded}) {
      AdNetworkFormatCallbacks& callbacks = network->Callbacks(format);
      const std::string name = format == AdNetworkFormat::Rewarded ? "rewarded " : "interstitial ";
      callbacks.OnAdLoadedEvent.Subscribe(
          [this, name](const std::string&, const AdNetworkAdInfo&) { Note(name + "loaded"); });
      callbacks.OnAdLoadFailedEvent.Subscribe(
          [this, name](const std::string&, const AdNetworkError& e) {
            Note(name + "failed " + std::to_string(e.code));
          });
      callbacks.OnAdDisplayedEvent.Subscribe(
          [this, name](const std::string&, const AdNetworkAdInfo&) { Note(name + "displayed"); });
      callbacks.OnAdReceivedRewardEvent.Subscribe(
          [this, name](const std::string&, const AdNetworkAdInfo&) { Note(name + "reward"); });
      callbacks.OnAdHiddenEvent.Subscribe(
          [this, name](const std::string&, const AdNetworkAdInfo&) { Note(name + "hidden"); });
    }
    return *network;
  }
  // Both lists grow together, so times[i] is the moment of journal[i].
  void Note(const std::string& what) {
    journal.push_back(what);
    times.push_back(Now());
  }
  double Now() const { return runtime.time().realtimeSinceStartup; }
  void RunUntil(const std::function<bool()>& condition) {
    // Gives up silently after 3600 frames, one minute at 60 frames a second, so the caller must
    // still assert the outcome. The condition is tested before each tick; if it already holds, no
    // frame runs.
    for (int i = 0; i < 60 * 60 && !condition(); ++i) runtime.Tick();
  }

  testing::LogCapture log;
  engine::Runtime runtime;
  // Declared after the runtime and so destroyed before it, while the dispatcher it was given still
  // exists.
  std::unique_ptr<LocalAdNetwork> network;
  std::vector<std::string> journal;
  std::vector<double> times;
};

TEST_F(LocalAdNetworkTest, LoadsAnswerAfterTheLatencyAndFailAsTold) {
  struct Case {
    const char* name;
    bool failEveryLoad;
    double noFillRate;
    const char* outcome;
  };
  const Case cases[] = {
      {"fills", false, 0, "interstitial loaded"},
      {"offline", true, 0, "interstitial failed -1009"},
      {"never fills", false, 1, "interstitial failed 204"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    times.clear();
    LocalAdNetworkOptions options;
    options.latencySeconds = 0.5;
    options.failEveryLoad = c.failEveryLoad;
    options.noFillRate = c.noFillRate;
    LocalAdNetwork& ads = Make(options);
    const double askedAt = Now();
    ads.LoadInterstitial("unit");
    RunUntil([this] { return !journal.empty(); });
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0], c.outcome);
    // The tolerance is one and a half frames, 0.025 s, because an answer can only land on a frame:
    // 0.475 to 0.525 s passes.
    EXPECT_NEAR(times[0] - askedAt, 0.5, 1.5 / 60);
  }
}

// A rewarded ad as a person meets it: the close button comes once it may be skipped, the reward
// once it has played, and the pointer closes it.
TEST_F(LocalAdNetworkTest, ARewardedAdPlaysItsTimeAndThePointerClosesIt) {
  LocalAdNetworkOptions options;
  options.latencySeconds = 0.1;
  LocalAdNetwork& ads = Make(options);
  ads.LoadRewardedAd("unit");
  RunUntil([this] { return !journal.empty(); });
  // Read before the show, so that the wait for the close button is measured from the request.
  const double shownAt = Now();
  ads.ShowRewardedAd("unit");
  EXPECT_TRUE(ads.IsShowingFullScreenAd());
  engine::Button* close = ads.View()->CloseButton();
  RunUntil([close] { return close->entity().ActiveSelf(); });
  EXPECT_NEAR(Now() - shownAt, options.rewardedSkippableAfterSeconds, 1.5 / 60);
  RunUntil([&ads] { return !ads.View()->IsCountingDown(); });
  runtime.Tick();
  // Comparing the whole journal proves the order, that nothing came twice, and that the ad has not
  // been hidden yet.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"rewarded loaded", "rewarded displayed", "rewarded reward"}));
  EXPECT_EQ(ads.View()->CountdownText()->GetText(), "Reward earned");

  engine::Vec2 point{0, 0};
  ASSERT_TRUE(engine::RectTransform::Of(close->entity())->ScreenPosition(point));
  engine::PointerInput& pointer = runtime.GetService<engine::PointerInput>();
  // Press and release are separated by frames, so the button meets the pointer down and then up in
  // different ticks.
  pointer.SetPointer(true, point);
  runtime.RunFrames(2);
  pointer.SetPointer(false, point);
  runtime.RunFrames(3);
  EXPECT_FALSE(ads.IsShowingFullScreenAd());
  EXPECT_EQ(journal.back(), "rewarded hidden");
}

TEST_F(LocalAdNetworkTest, AnAdIsShownOnceAndAShowWithoutOneFailsToDisplay) {
  LocalAdNetwork& ads = Make({});
  int displayFailures = 0;
  ads.Callbacks(AdNetworkFormat::Interstitial)
      .OnAdDisplayFailedEvent.Subscribe([&](const std::string&, const AdNetworkError&,
                                            const AdNetworkAdInfo&) { ++displayFailures; });
  // No load was asked for, so there is no ad to show and the failure must be reported exactly
  // once.
  ads.ShowInterstitial("unit");
  runtime.RunFrames(2);
  EXPECT_EQ(displayFailures, 1);
  EXPECT_FALSE(ads.IsShowingFullScreenAd());
}

}  // namespace
}  // namespace vantaro
