#pragma once
// The one way into advertisements. Screens ask it for rewarded ads with a reason, the level
// end asks for interstitials, the start-up mediator starts it; nothing else touches the ad
// network. It owns the network adapter and, once the network is ready, the three per-format
// controllers, which it switches on (or, for a player who paid to remove ads, off). It
// republishes that an ad started (with its reason) and that an ad earned revenue.
//
//   ads->StartRewardedAd("main_menu_earn_coin");     // the outcome comes as events:
//   ads->RewardedAdController()->RewardEarned ...    // once the ad has started
//   ads->RewardedAdRequestFailed ...                  // when it cannot show at all
//
// Every request is guarded: before the network is ready it logs a warning, for a switched-off
// format it logs that the format is inactive; a rewarded request that cannot show raises
// RewardedAdRequestFailed, so the screen gives its buttons back at once.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "src/packages/ad/applovin_sdk_initialize_information.h"
#include "src/packages/ad/kel_ad_banner_controller.h"
#include "src/packages/ad/kel_ad_interstitial_controller.h"
#include "src/packages/ad/kel_ad_rewarded_controller.h"
#include "src/packages/ad/kel_ad_types.h"
#include "src/packages/ad/sdk/ad_network_sdk.h"
#include "src/utils/singleton_component.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class KelAdAdapterBase;

// The run's choice, from the command line (--no-ads): the settings a paying player has.
struct KelAdSettings final : engine::Service {
  explicit KelAdSettings(engine::Runtime&) {}
  bool adsRemoved = false;
};

class KelAdController : public SingletonComponent<KelAdController> {
 public:
  using SupportedAdTypes = vantaro::SupportedAdTypes;
  using AdControllerMode = vantaro::AdControllerMode;
  using SupportedSDKs = vantaro::SupportedSDKs;
  using AdStatus = vantaro::AdStatus;
  using AdRevenueInformation = vantaro::AdRevenueInformation;

  static void Describe(engine::FieldList<KelAdController>& fields);

  // Raised once per paid impression.
  engine::Event<const AdRevenueInformation&> AdRevenueCollected;
  // An interstitial (reason "") or a rewarded ad (its request's reason) was displayed.
  engine::Event<SupportedAdTypes, const std::string&> AdStarted;
  // A rewarded request could not show an ad: not ready, switched off, or failed to display.
  engine::Event<> RewardedAdRequestFailed;

  // Designer data. The adapter's start-up data comes from the build settings record at
  // Initialize, unless its key was given beforehand.
  KelAdRewardedControllerInitializationData rewardedAdControllerInitializationData;
  ApplovinSdkInitializeInformation adapterInitializationInfo;
  // What the interstitial pacing reads; the game's progress record and remote values unless
  // changed before the network is ready.
  KelAdInterstitialController::PacingSource interstitialPacingSource =
      KelAdInterstitialController::GamePacingSource();

  // The network the adapter talks to; the local ad network when none is given before
  // Initialize.
  void SetSdk(std::unique_ptr<IAdNetworkSdk> sdk);

  // Once, by the start-up mediator. The continuation runs once the network is ready.
  void Initialize(std::function<void()> doAfterInitialized);

  void StartInterstitialAd();
  void StartRewardedAd(const std::string& reason);
  void ToggleBanner(bool isEnabled);

  AdControllerMode CurrentAdControllerMode() const { return _currentAdControllerMode; }
  // None until the network is ready.
  KelAdBannerController* BannerAdController() const { return _bannerAdController.get(); }
  KelAdInterstitialController* InterstitialAdController() const {
    return _interstitialAdController.get();
  }
  KelAdRewardedController* RewardedAdController() const { return _rewardedAdController.get(); }
  // An interstitial or rewarded ad covers the screen (from its start to its close).
  bool IsFullScreenAdShowing() const { return _interstitialShowing || _rewardedShowing; }
  // The network adapter, for the ad subsystem's own checks.
  const KelAdAdapterBase* Adapter() const { return _adAdapter.get(); }
  // Whether a rewarded request can be made at all (the format exists and is on).
  bool RewardedAdsAvailable() const;
  // Every format off (a paying player's settings) or on again, from now on: the run's choice
  // (--no-ads) changed while the game runs, as the developer tools do.
  void SetAdsRemoved(bool removed);
  bool AdsRemoved() const;

 protected:
  void OnDestroy() override;

 private:
  void SetResetInterstitialCooldownAfterRewardedWatched(bool reset) {
    rewardedAdControllerInitializationData.resetInterstitialCooldownAfterRewardedWatched = reset;
  }
  void OnAdapterInitialized();
  void SwitchFormats(KelAdTypeControllerBase::AdTypeControllerState state);
  void EnterMode(AdControllerMode mode);
  // Logs and returns false when the request cannot reach the format.
  bool CanReach(const KelAdTypeControllerBase* format) const;
  void OnRewardedAdFinished();

  std::unique_ptr<IAdNetworkSdk> _sdk;
  // Declared before the per-format controllers, so it is destroyed after them.
  std::unique_ptr<KelAdAdapterBase> _adAdapter;
  std::unique_ptr<KelAdBannerController> _bannerAdController;
  std::unique_ptr<KelAdInterstitialController> _interstitialAdController;
  std::unique_ptr<KelAdRewardedController> _rewardedAdController;
  std::map<AdControllerMode, std::function<void()>> _adModeInitActions;
  std::function<void()> _doAfterInitialized;
  SupportedSDKs _selectedSdk = SupportedSDKs::AppLovin;
  AdControllerMode _currentAdControllerMode = AdControllerMode::NotInitialized;
  bool _initializeCalled = false;
  bool _interstitialShowing = false;
  bool _rewardedShowing = false;
};

}  // namespace vantaro
