/*
 * Runs rewarded and interstitial ads against the screens with a local network in place of a real
 * one. A test calls StartAds first, which builds the controller and waits until loading has
 * settled, then opens a screen and presses its button. The two watching helpers then wait for the
 * ad view and tap its close button through the same pointer path as any other widget. All of them
 * share the network pointer, so none works before StartAds.
 */
#pragma once
// The screens' fixture with the local ad network started on the real-time clock, and the ways
// a player watches an ad: to its end, or closed as soon as it may be skipped.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/ui/button.h"
#include "src/packages/ad/kel_ad_controller.h"
#include "src/packages/ad/sdk/local_ad_network.h"
#include "src/packages/ad/sdk/local_ad_view.h"
#include "src/packages/sdk/main_thread_dispatcher.h"
#include "tests/src/game/screens/screens_fixture.h"

namespace vantaro::testing {

class RewardedScreensTest : public ScreensFixture {
 protected:
  void StartAds(bool failEveryLoad = false) {
    LocalAdNetworkOptions options;
    options.latencySeconds = 0.1;
    options.initializeSeconds = 0;
    options.failEveryLoad = failEveryLoad;
    ads = runtime.CreateEntity("Ads")->AddComponent<KelAdController>();
    auto sdk =
        std::make_unique<LocalAdNetwork>(options, runtime.GetService<MainThreadDispatcher>());
    // The controller takes ownership of the network on the next line, so this plain pointer is
    // kept for the tests and is valid only as long as the controller keeps it.
    network = sdk.get();
    ads->SetSdk(std::move(sdk));
    ads->Initialize({});
    ASSERT_TRUE(RunRealUntil(
        [this, failEveryLoad] {
          // When every load fails the status can't become Ready, so the wait is for the
          // controller's own availability instead.
          return ads->Adapter() &&
                 (failEveryLoad ? ads->RewardedAdsAvailable()
                                : ads->Adapter()->RewardedStatus() == AdStatus::Ready);
        },
        3));
    // Counts ads of every type, interstitials included.
    ads->AdStarted.Subscribe([this](SupportedAdTypes, const std::string&) { ++adsStarted; });
  }
  // The ads play on the real-time clock.
  bool RunRealUntil(const std::function<bool()>& condition, double seconds) {
    const double end = engine::Time::RealtimeSinceStartup() + seconds;
    while (!condition()) {
      // The condition is tested before the clock, so one that already holds succeeds without a
      // tick.
      if (engine::Time::RealtimeSinceStartup() >= end) return false;
      runtime.Tick();
    }
    return true;
  }
  void WatchToTheEndAndClose() {
    ASSERT_TRUE(RunRealUntil([this] { return network->IsShowingFullScreenAd(); }, 1));
    ASSERT_TRUE(RunRealUntil([this] { return !network->View()->IsCountingDown(); }, 30));
    Tap(CentreOf(network->View()->CloseButton()->entity()));
  }
  void CloseAsSoonAsItMayBeSkipped() {
    // The close button appears before the countdown ends, and pressing it then forfeits the
    // reward.
    ASSERT_TRUE(RunRealUntil(
        [this] {
          return network->IsShowingFullScreenAd() &&
                 network->View()->CloseButton()->entity().ActiveSelf();
        },
        10));
    Tap(CentreOf(network->View()->CloseButton()->entity()));
  }
  engine::Button& ButtonAt(engine::Component& screen, const char* path) {
    return *Find(screen, path).GetComponent<engine::Button>();
  }

  KelAdController* ads = nullptr;
  LocalAdNetwork* network = nullptr;
  int adsStarted = 0;
};

}  // namespace vantaro::testing
