#pragma once
// What the game needs from an ad-mediation SDK: a key and a user id, a start-up with its
// initialised callback, one banner, interstitial and rewarded unit each, and the per-format
// callbacks of the SDK (loaded, load failed, displayed, display failed, clicked, hidden, revenue
// paid, and for rewarded ads the reward). Callbacks are events a caller subscribes to and
// unsubscribes from; they are raised on the main thread, never inside the call that caused them.
#include <string>

#include "engine/core/event.h"

namespace vantaro {

enum class AdNetworkFormat { Banner, Interstitial, Rewarded };

enum class BannerPosition { BottomCenter, TopCenter };

// What the SDK tells about one ad.
struct AdNetworkAdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  std::string placement;  // may be empty
  double revenue = 0;     // of this impression, in US dollars
};

struct AdNetworkError {
  int code = 0;
  std::string message;
};

// Kept from the SDK's initialised callback.
struct AdNetworkConfiguration {
  std::string countryCode;
  bool isSuccessfullyInitialized = false;
};

// One format's callbacks; every one names the ad unit it is about.
struct AdNetworkFormatCallbacks {
  engine::Event<const std::string&, const AdNetworkAdInfo&> OnAdLoadedEvent;
  engine::Event<const std::string&, const AdNetworkError&> OnAdLoadFailedEvent;
  engine::Event<const std::string&, const AdNetworkAdInfo&> OnAdDisplayedEvent;
  engine::Event<const std::string&, const AdNetworkError&, const AdNetworkAdInfo&>
      OnAdDisplayFailedEvent;
  engine::Event<const std::string&, const AdNetworkAdInfo&> OnAdClickedEvent;
  engine::Event<const std::string&, const AdNetworkAdInfo&> OnAdHiddenEvent;
  engine::Event<const std::string&, const AdNetworkAdInfo&> OnAdRevenuePaidEvent;
  // Rewarded ads only.
  engine::Event<const std::string&, const AdNetworkAdInfo&> OnAdReceivedRewardEvent;
  // Banners only.
  engine::Event<const std::string&, const AdNetworkAdInfo&> OnAdExpandedEvent;
  engine::Event<const std::string&, const AdNetworkAdInfo&> OnAdCollapsedEvent;
};

class IAdNetworkSdk {
 public:
  virtual ~IAdNetworkSdk() = default;

  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void InitializeSdk() = 0;
  // Raised once the SDK has started.
  virtual engine::Event<const AdNetworkConfiguration&>& OnSdkInitializedEvent() = 0;
  virtual AdNetworkFormatCallbacks& Callbacks(AdNetworkFormat format) = 0;

  // The banner loads as soon as it is created and shows once it is loaded and shown.
  virtual void CreateBanner(const std::string& adUnitIdentifier, BannerPosition position) = 0;
  virtual void ShowBanner(const std::string& adUnitIdentifier) = 0;
  virtual void HideBanner(const std::string& adUnitIdentifier) = 0;

  virtual void LoadInterstitial(const std::string& adUnitIdentifier) = 0;
  virtual void ShowInterstitial(const std::string& adUnitIdentifier) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitIdentifier) = 0;
  virtual void ShowRewardedAd(const std::string& adUnitIdentifier) = 0;
};

}  // namespace vantaro
