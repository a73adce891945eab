/*
 * Builds one record per platform from the same build settings, sharing the key and the policy
 * address and differing in the ad units. FromBuildSettings leaves `info` empty, so SetInfo has to
 * run before `info` is read.
 */
#include "src/packages/ad/applovin_sdk_initialize_information.h"

namespace vantaro {

namespace {

ApplovinPlatformInfo PlatformInfo(const BuildSettings& settings, const AdUnitIds& units) {
  ApplovinPlatformInfo info;
  // AdMobAppId is not set here and stays empty.
  info.PrivacyPolicyUrl = settings.privacyPolicyAddress;
  info.SdkKey = settings.adNetworkSdkKey;
  info.BannerId = units.banner;
  info.InterstitialId = units.interstitial;
  info.RewardedId = units.rewarded;
  return info;
}

}  // namespace

ApplovinSdkInitializeInformation ApplovinSdkInitializeInformation::FromBuildSettings(
    const BuildSettings& settings) {
  ApplovinSdkInitializeInformation information;
  information.androidInfo = PlatformInfo(settings, settings.androidAdUnits);
  information.iosInfo = PlatformInfo(settings, settings.iosAdUnits);
  return information;
}

void ApplovinSdkInitializeInformation::SetInfo() {
#if defined(__APPLE__)
  info = iosInfo;
#else
  info = androidInfo;
#endif
}

}  // namespace vantaro
