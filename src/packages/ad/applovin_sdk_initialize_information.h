#pragma once
// The MAX adapter's start-up data: an SDK key and the ad unit of each format, per platform.
// They are settings supplied with the build (the build settings record); the adapter reads
// only `info`, which SetInfo fills from the record of the platform the game is built for.
#include <string>

#include "src/packages/ad/kel_ad_adapter_base.h"
#include "src/packages/build_settings/build_settings.h"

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
  // The key, each platform's units and the privacy policy's address, from the build's record.
  static ApplovinSdkInitializeInformation FromBuildSettings(const BuildSettings& settings);

  // Copies the record of the platform the game is built for into `info`: the iOS record on
  // Apple systems, the Android one everywhere else (desktop builds play the Android units).
  void SetInfo();

  std::string userId;
  ApplovinPlatformInfo iosInfo;
  ApplovinPlatformInfo androidInfo;
  ApplovinPlatformInfo info;
};

}  // namespace vantaro
