#pragma once
// The ad network adapter over the ad-mediation SDK (ad_network_sdk.h; the local ad network in
// this build). It starts the SDK with the build's key, keeps one banner, interstitial and
// rewarded unit, loads again after every show or failure, and turns each paid impression into
// an AdRevenueInformation.
//
// A failed load is tried again after an exponential backoff: 2 s after the first failure in a
// row, then 4, 8, 16, 32 and 64 s, and 64 s from then on; a load that succeeds starts the count
// again, so the next request after a shown ad goes out at once. Offline that is one request a
// minute per format, not a busy loop.
#include <functional>
#include <memory>
#include <vector>

#include "src/packages/ad/applovin_sdk_initialize_information.h"
#include "src/packages/ad/kel_ad_adapter_base.h"
#include "src/packages/ad/sdk/ad_network_sdk.h"

namespace vantaro {

class MainThreadDispatcher;

class KelApplovinMaxAdapter final : public KelAdAdapterBase {
 public:
  static constexpr const char* AdapterName = "AppLovin MAX";
  static constexpr double FirstRetrySeconds = 2;
  static constexpr double LongestRetrySeconds = 64;

  KelApplovinMaxAdapter(std::unique_ptr<IAdNetworkSdk> sdk, MainThreadDispatcher& dispatcher);
  ~KelApplovinMaxAdapter() override;

  // The wait before a load, after this many failed loads in a row.
  static double RetryWaitSeconds(int failedLoadsInARow);

  void Initialize(const SdkInitializeInformationBase* info) override;
  void LoadRewarded() override;
  void StartRewarded() override;
  void DisposeRewardedAds() override;
  void LoadInterstitial() override;
  void StartInterstitial() override;
  void DisposeInterstitials() override;
  void LoadBanner() override;
  void StartBanner() override;
  void DisposeBanners() override;
  void ToggleBanners(bool isEnabled) override;

  int InterstitialLoadRetryCount() const { return _interstitialLoadRetryCount; }
  int RewardedLoadRetryCount() const { return _rewardedLoadRetryCount; }
  IAdNetworkSdk& Sdk() { return *_sdk; }

 protected:
  void SubscribeToSdk() override;

 private:
  enum class FullScreen { Interstitial, Rewarded };

  void OnSdkInitialized(const AdNetworkConfiguration& configuration);
  void SubscribeToBanner();
  void SubscribeToInterstitial();
  void SubscribeToRewarded();
  void Unsubscribe(AdNetworkFormat format);
  template <class... Args, class Handler>
  void Listen(AdNetworkFormat format, engine::Event<Args...>& event, Handler handler);

  void LoadWithWait(FullScreen format);
  void OnLoadFailed(FullScreen format, const AdNetworkError& error);
  void OnRevenuePaid(SupportedAdTypes type, const AdNetworkAdInfo& info);
  AdStatus StatusOf(FullScreen format) const;
  void SetStatusOf(FullScreen format, AdStatus status);

  std::unique_ptr<IAdNetworkSdk> _sdk;
  MainThreadDispatcher& _dispatcher;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  ApplovinSdkInitializeInformation _sdkInitializeInformation;
  AdNetworkConfiguration _configuration;
  engine::SubscriptionId _initializedSubscription = 0;
  // How to drop each format's subscriptions to the SDK.
  std::vector<std::function<void()>> _unsubscribers[3];

  int _numberOfBannerAdsWithRevenuePaid = 0;
  int _numberOfInterstitialAdsWithRevenuePaid = 0;
  int _numberOfRewardedAdsWithRevenuePaid = 0;
  // Failed loads in a row, for the wait before the next request.
  int _interstitialLoadRetryCount = 0;
  int _rewardedLoadRetryCount = 0;
};

}  // namespace vantaro
