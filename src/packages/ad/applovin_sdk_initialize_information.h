#pragma once
// The MAX adapter's start-up data: an SDK key and the ad unit of each format, per platform.
// These are settings supplied with the build; until the build's settings record hands them in,
// the built-in values below (the local ad network's units) are used. The adapter reads only
// `info`, which SetInfo fills from the record of the platform the game is built for.
#include <string>

#include "src/packages/ad/kel_ad_adapter_base.h"

namespace vantaro {

struct ApplovinPlatformInfo {
  std::string PrivacyPolicyUrl;
  std::string SdkKey;
  std::string BannerId;
  std::string InterstitialId;
  std::string RewardedId;
  std::string AdMobAppId;
};

class ApplovinSdkInitializeInformation final
    : public KelAdAdapterBase::SdkInitializeInformationBase {
 public:
  // The built-in values for both platforms.
  static ApplovinPlatformInfo DefaultPlatformInfo();

  ApplovinSdkInitializeInformation() : iosInfo(DefaultPlatformInfo()), androidInfo(DefaultPlatformInfo()) {}

  // Copies the record of the platform the game is built for into `info`: the iOS record on
  // Apple systems, the Android one everywhere else (desktop builds play the Android units).
  void SetInfo();

  std::string userId;
  ApplovinPlatformInfo iosInfo;
  ApplovinPlatformInfo androidInfo;
  ApplovinPlatformInfo info;
};

}  // namespace vantaro
