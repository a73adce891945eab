#include "src/packages/ad/applovin_sdk_initialize_information.h"

namespace vantaro {

ApplovinPlatformInfo ApplovinSdkInitializeInformation::DefaultPlatformInfo() {
  ApplovinPlatformInfo info;
  info.PrivacyPolicyUrl = "https://vantaro.example/privacy";
  info.SdkKey = "vantaro-local-ad-network";
  info.BannerId = "vantaro-banner";
  info.InterstitialId = "vantaro-interstitial";
  info.RewardedId = "vantaro-rewarded";
  return info;
}

void ApplovinSdkInitializeInformation::SetInfo() {
#if defined(__APPLE__)
  info = iosInfo;
#else
  info = androidInfo;
#endif
}

}  // namespace vantaro
