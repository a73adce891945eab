#pragma once
// What the ad subsystem expects of any ad network: per-format load, show and dispose, a load
// state per format, and events for loaded, started, finished, reward earned and revenue paid.
// Every write of a status raises its status event with the new value, changed or not.
//
// Besides what a network reports, a rewarded ad that was asked for and cannot be shown (none
// loaded, or the network failed to display it) raises RewardedAdFailedToShow, so a screen
// waiting for its ad can give its buttons back at once.
#include "engine/core/event.h"
#include "src/packages/ad/kel_ad_types.h"

namespace vantaro {

class KelAdAdapterBase {
 public:
  // Empty base of a network's own start-up data.
  class SdkInitializeInformationBase {
   public:
    virtual ~SdkInitializeInformationBase() = default;
  };

  virtual ~KelAdAdapterBase() = default;

  engine::Event<> BannerLoaded, BannerStarted, BannerFinished;
  engine::Event<bool> BannerToggled;
  engine::Event<> InterstitialLoaded, InterstitialStarted, InterstitialFinished;
  engine::Event<> RewardedAdLoaded, RewardedAdStarted, RewardedAdFinished, RewardedAdRewardEarned;
  engine::Event<> RewardedAdFailedToShow;
  engine::Event<const AdRevenueInformation&> AdRevenueCollected;

  // For the ad subsystem.
  engine::Event<> Initialized;
  engine::Event<AdStatus> BannerStatusChanged, InterstitialStatusChanged, RewardedStatusChanged;

  AdStatus BannerStatus() const { return _bannerStatus; }
  AdStatus InterstitialStatus() const { return _interstitialStatus; }
  AdStatus RewardedStatus() const { return _rewardedStatus; }

  // Sets every status to NotInitialized, then subscribes to the SDK.
  virtual void Initialize(const SdkInitializeInformationBase* info);
  virtual void LoadRewarded() = 0;
  virtual void StartRewarded() = 0;
  virtual void DisposeRewardedAds() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void StartInterstitial() = 0;
  virtual void DisposeInterstitials() = 0;
  virtual void LoadBanner() = 0;
  virtual void StartBanner() = 0;
  virtual void DisposeBanners() = 0;
  virtual void ToggleBanners(bool isEnabled) = 0;

 protected:
  virtual void SubscribeToSdk() = 0;

  void SetBannerStatus(AdStatus status);
  void SetInterstitialStatus(AdStatus status);
  void SetRewardedStatus(AdStatus status);

  void TriggerAdapterInitializationCompletionEvent() { Initialized.Raise(); }
  void OnBannerLoaded() { BannerLoaded.Raise(); }
  void OnBannerToggled(bool isEnabled) { BannerToggled.Raise(isEnabled); }
  void OnInterstitialLoaded() { InterstitialLoaded.Raise(); }
  void OnInterstitialStarted() { InterstitialStarted.Raise(); }
  void OnInterstitialFinished() { InterstitialFinished.Raise(); }
  void OnRewardedLoaded() { RewardedAdLoaded.Raise(); }
  void OnRewardedStarted() { RewardedAdStarted.Raise(); }
  void OnRewardedAdFinished() { RewardedAdFinished.Raise(); }
  void OnRewardAdRewardEarned() { RewardedAdRewardEarned.Raise(); }
  void OnRewardedAdFailedToShow() { RewardedAdFailedToShow.Raise(); }
  // Logs the record, then raises AdRevenueCollected.
  void OnAdRevenueCollected(const AdRevenueInformation& info);

 private:
  AdStatus _bannerStatus = AdStatus::NotInitialized;
  AdStatus _interstitialStatus = AdStatus::NotInitialized;
  AdStatus _rewardedStatus = AdStatus::NotInitialized;
};

}  // namespace vantaro
