#pragma once
// The ad controller on the local ad network, with the build's settings, a scratch preference
// store, the pacing's game facts chosen by the test, and a log and event journal to look at.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "src/packages/ad/kel_ad_controller.h"
#include "src/packages/ad/sdk/local_ad_network.h"
#include "src/packages/ad/sdk/local_ad_view.h"
#include "src/packages/sdk/main_thread_dispatcher.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"
#include "tests/src/packages/log_capture.h"
#include "tests/src/packages/test_build_settings.h"

namespace vantaro::testing {

class AdFixture : public ::testing::Test {
 protected:
  AdFixture() {
    BuildSettings settings = TestBuildSettings();
    settings.androidAdUnits = {"test-banner", "test-interstitial", "test-rewarded"};
    settings.iosAdUnits = settings.androidAdUnits;
    AddBuildSettings(runtime, settings);
    ads = runtime.CreateEntity("Ads")->AddComponent<KelAdController>();
  }

  // Quick loads by default, so a test reaches a loaded ad in a few frames.
  static LocalAdNetworkOptions QuickNetwork() {
    LocalAdNetworkOptions options;
    options.latencySeconds = 0.1;
    options.initializeSeconds = 0;
    return options;
  }

  // Starts the controller on a local network and waits until it is ready.
  void StartAds(LocalAdNetworkOptions options = QuickNetwork()) {
    auto sdk =
        std::make_unique<LocalAdNetwork>(options, runtime.GetService<MainThreadDispatcher>());
    network = sdk.get();
    ads->SetSdk(std::move(sdk));
    ads->interstitialPacingSource.latestLevelWon = [this] { return wonLatestLevel; };
    ads->interstitialPacingSource.values = [this] { return pacing; };
    ads->AdStarted.Subscribe([this](SupportedAdTypes type, const std::string& reason) {
      started.push_back(std::string(AdTypeName(type)) + ":" + reason);
    });
    ads->RewardedAdRequestFailed.Subscribe([this] { ++failures; });
    ads->Initialize([this] { ++continuations; });
    ASSERT_TRUE(RunUntil(
        [this] { return ads->CurrentAdControllerMode() != AdControllerMode::NotInitialized; }, 2));
  }
  // Until both full-screen formats have an ad loaded.
  void WaitForLoadedAds() {
    ASSERT_TRUE(RunUntil(
        [this] {
          const KelAdAdapterBase* adapter = ads->Adapter();
          return adapter && adapter->RewardedStatus() == AdStatus::Ready &&
                 adapter->InterstitialStatus() == AdStatus::Ready;
        },
        5));
  }
  const KelAdAdapterBase& Adapter() { return *ads->Adapter(); }

  bool RunUntil(const std::function<bool()>& condition, double realSeconds) {
    const double end = engine::Time::RealtimeSinceStartup() + realSeconds;
    while (!condition()) {
      if (engine::Time::RealtimeSinceStartup() >= end) return false;
      runtime.Tick();
    }
    return true;
  }
  void RunSeconds(double realSeconds) {
    RunUntil([] { return false; }, realSeconds);
  }
  // Plays the full-screen ad showing to its end and closes it, as a person waiting for it.
  void WatchToTheEndAndClose() {
    ASSERT_TRUE(RunUntil([this] { return !network->View()->IsCountingDown(); }, 30));
    network->CloseFullScreenAd();
    runtime.RunFrames(3);  // the hidden callback, then the next load it asks for
  }

  ScratchPreferences prefs;
  LogCapture log;
  engine::Runtime runtime;
  KelAdController* ads = nullptr;
  LocalAdNetwork* network = nullptr;
  bool wonLatestLevel = true;
  KelAdInterstitialController::PacingValues pacing{{0, 15}, {0, 30}, 2};
  std::vector<std::string> started;
  int failures = 0;
  int continuations = 0;
};

}  // namespace vantaro::testing
