/*
 * Passes the adapter's rewarded events on to screens and keeps the reason of the current request
 * from StartAd until the ad finishes or fails to show.
 */
#include "src/packages/ad/kel_ad_rewarded_controller.h"

#include "src/logger/kel_logger.h"

namespace vantaro {

void KelAdRewardedController::SubscribeToAdapter() {
  ListenToFormat(AdAdapter.RewardedAdLoaded, AdAdapter.RewardedAdStarted,
                 AdAdapter.RewardedAdFinished, AdAdapter.RewardedStatusChanged);
  Listen(AdAdapter.RewardedAdRewardEarned, [this] { RewardEarned.Raise(); });
  Listen(AdAdapter.RewardedAdFailedToShow, [this] { OnFailedToShow(); });
}

void KelAdRewardedController::LoadAd() {
  LogDebug("[ADTEST: ADREWARDEDCONTROLLER] Load Rewarded");
  AdAdapter.LoadRewarded();
}

void KelAdRewardedController::StartAd(const std::string& adReason) {
  // Stored before the adapter is asked, because a refusal can arrive inside StartRewarded and must
  // find this reason to clear.
  _currentAdReason = adReason;
  RewardedAdRequested.Raise(adReason);
  LogDebug("[ADTEST: ADREWARDEDCONTROLLER] Start Rewarded");
  AdAdapter.StartRewarded();
}

void KelAdRewardedController::DisposeController() {
  LogDebug("[ADTEST: ADREWARDEDCONTROLLER] Dispose");
  AdAdapter.DisposeRewardedAds();
}

void KelAdRewardedController::OnAdStarted() {
  // Counted before AdStarted is raised, so its listeners read the new total.
  ++_numberOfRewardedAdsShown;
  KelAdTypeControllerBase::OnAdStarted();
}

void KelAdRewardedController::OnAdFinished() {
  // Cleared before AdFinished is raised: a listener that starts another ad keeps its new reason.
  _currentAdReason.clear();
  KelAdTypeControllerBase::OnAdFinished();
}

void KelAdRewardedController::OnFailedToShow() {
  _currentAdReason.clear();
  AdFailedToShow.Raise();
}

}  // namespace vantaro
