#pragma once
// The settings supplied with the build (the record "BuildSettings"): the service keys and
// identifiers issued by the ad network, the analytics, attribution and push services, the
// attribution event tokens, and the privacy policy's web address. They are read where a
// service starts and never written to the log: a key in a log travels wherever the log does.
#include <string>

#include "engine/assets/field_list.h"

namespace vantaro {

// The ad units of one platform, one per format.
struct AdUnitIds {
  std::string banner;
  std::string interstitial;
  std::string rewarded;

  static void Describe(engine::FieldList<AdUnitIds>& fields) {
    fields.Add("banner", &AdUnitIds::banner)
        .Add("interstitial", &AdUnitIds::interstitial)
        .Add("rewarded", &AdUnitIds::rewarded);
  }
};

// The attribution service's six-character tokens, one per tracked event.
struct AttributionEventTokens {
  std::string level20Reached;
  std::string firstDayRetention;
  std::string rewardedAdRevenue;
  std::string interstitialAdRevenue;

  static void Describe(engine::FieldList<AttributionEventTokens>& fields) {
    fields.Add("level20Reached", &AttributionEventTokens::level20Reached)
        .Add("firstDayRetention", &AttributionEventTokens::firstDayRetention)
        .Add("rewardedAdRevenue", &AttributionEventTokens::rewardedAdRevenue)
        .Add("interstitialAdRevenue", &AttributionEventTokens::interstitialAdRevenue);
  }
};

struct BuildSettings {
  std::string adNetworkSdkKey;
  AdUnitIds androidAdUnits;
  AdUnitIds iosAdUnits;
  std::string gameAnalyticsGameKey;
  std::string gameAnalyticsSecretKey;
  std::string attributionAppToken;
  AttributionEventTokens attributionEventTokens;
  std::string notificationAppId;
  std::string privacyPolicyAddress;

  static void Describe(engine::FieldList<BuildSettings>& fields) {
    fields.Add("adNetworkSdkKey", &BuildSettings::adNetworkSdkKey)
        .Add("androidAdUnits", &BuildSettings::androidAdUnits)
        .Add("iosAdUnits", &BuildSettings::iosAdUnits)
        .Add("gameAnalyticsGameKey", &BuildSettings::gameAnalyticsGameKey)
        .Add("gameAnalyticsSecretKey", &BuildSettings::gameAnalyticsSecretKey)
        .Add("attributionAppToken", &BuildSettings::attributionAppToken)
        .Add("attributionEventTokens", &BuildSettings::attributionEventTokens)
        .Add("notificationAppId", &BuildSettings::notificationAppId)
        .Add("privacyPolicyAddress", &BuildSettings::privacyPolicyAddress);
  }
};

}  // namespace vantaro
