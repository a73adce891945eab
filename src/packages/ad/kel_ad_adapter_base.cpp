/*
 * Keeps a status for each ad format and passes status changes and revenue on as events. A
 * network's start goes through Initialize, which resets the statuses before the subclass hooks
 * into its SDK.
 */
#include "src/packages/ad/kel_ad_adapter_base.h"

#include <fmt/format.h>

#include "src/logger/kel_logger.h"

namespace vantaro {

void KelAdAdapterBase::Initialize(const SdkInitializeInformationBase*) {
  SetBannerStatus(AdStatus::NotInitialized);
  SetInterstitialStatus(AdStatus::NotInitialized);
  SetRewardedStatus(AdStatus::NotInitialized);
  // Subscribing comes last, so a status set while subscribing is not overwritten by the reset. The
  // start-up data is not used at this level.
  SubscribeToSdk();
}

void KelAdAdapterBase::SetBannerStatus(AdStatus status) {
  // Stored before the event, so a listener that calls BannerStatus() reads the new value.
  _bannerStatus = status;
  BannerStatusChanged.Raise(status);
}

void KelAdAdapterBase::SetInterstitialStatus(AdStatus status) {
  _interstitialStatus = status;
  InterstitialStatusChanged.Raise(status);
}

void KelAdAdapterBase::SetRewardedStatus(AdStatus status) {
  _rewardedStatus = status;
  RewardedStatusChanged.Raise(status);
}

void KelAdAdapterBase::OnAdRevenueCollected(const AdRevenueInformation& info) {
  // The header names the format that paid.
  LogDebug(fmt::format(
      "{0} ad revenue collected:\nAdapterName: {1}\nKelAdType: {2}\n"
      "Revenue: {3}\nNetworkName: {4}\nAdUnitIdentifier: {5}\n"
      "Placement: {6}\nWatchedRewardedCount: {7}",
      AdTypeName(info.KelAdType()), info.AdapterName(), AdTypeName(info.KelAdType()),
      info.Revenue(), info.Network(), info.Unit(), info.Placement(), info.ImpressionCount()));
  AdRevenueCollected.Raise(info);
}

}  // namespace vantaro
