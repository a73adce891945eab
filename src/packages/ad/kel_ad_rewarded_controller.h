#pragma once
// Rewarded ads: remembers the reason of the current request, counts the ads shown in this run,
// and announces the reward. For one ad the events come in the order AdStarted, RewardEarned
// (when the ad was watched to its end), AdFinished. A request that cannot show raises
// AdFailedToShow instead, and leaves no reason behind.
#include <string>

#include "src/packages/ad/kel_ad_type_controller_base.h"

namespace vantaro {

struct KelAdRewardedControllerInitializationData {
  // A watched rewarded ad starts the interstitial cooldown again, so no interstitial follows
  // on its heels.
  bool resetInterstitialCooldownAfterRewardedWatched = false;
};

class KelAdRewardedController final : public KelAdTypeControllerBase {
 public:
  engine::Event<const std::string&> RewardedAdRequested;
  engine::Event<> RewardEarned;
  engine::Event<> AdFailedToShow;

  void LoadAd() override;
  // Without a reason.
  void StartAd() override { StartAd(""); }
  void StartAd(const std::string& adReason);
  void DisposeController() override;

  const std::string& CurrentAdReason() const { return _currentAdReason; }
  int NumberOfRewardedAdsShown() const { return _numberOfRewardedAdsShown; }
  const KelAdRewardedControllerInitializationData& InitializationData() const {
    return _kelAdRewardedControllerInitializationData;
  }

 protected:
  void SubscribeToAdapter() override;
  void OnAdStarted() override;
  void OnAdFinished() override;

 private:
  friend class KelAdTypeControllerBase;
  KelAdRewardedController(KelAdAdapterBase& adapter, KelAdRewardedControllerInitializationData data)
      : KelAdTypeControllerBase(adapter), _kelAdRewardedControllerInitializationData(data) {}

  void OnFailedToShow();

  KelAdRewardedControllerInitializationData _kelAdRewardedControllerInitializationData;
  std::string _currentAdReason;
  int _numberOfRewardedAdsShown = 0;
};

}  // namespace vantaro
