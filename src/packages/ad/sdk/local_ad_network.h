#pragma once
// The ad-mediation SDK played locally, the way remote configuration has its stand-in. It has
// the SDK's shape (ad_network_sdk.h): it starts with a key and a user id, loads each format
// after a simulated latency (or fails to, as told), shows house ads for the game's own cars,
// and pays each impression a simulated eCPM. Every delay runs on the runtime's real-time clock
// through the MainThreadDispatcher, so a headless run on the simulated clock repeats exactly;
// its own draws (no fill, revenue) come from a generator of its own, leaving the game's alone.
//
// In the window a full-screen ad is an overlay drawn by the engine's UI (local_ad_view.h) with
// a countdown and a close button that appears once the ad may be closed; headless the same
// overlay exists, undrawn, and the pointer closes it like a person. While it covers the screen
// the game behind it stands still (time scale 0), as an app does behind a phone's ad.
//
//   runtime.GetService<LocalAdNetworkSettings>().options = options;  // from the command line
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "src/packages/ad/sdk/ad_network_sdk.h"

namespace vantaro {

class LocalAdView;
class MainThreadDispatcher;

// Filled by the app from its command line (--ads-latency, --ads-fail, --ads-no-fill-rate).
struct LocalAdNetworkOptions {
  double latencySeconds = 1.0;  // of a load
  bool failEveryLoad = false;   // every load fails, as offline
  double noFillRate = 0;        // share of loads that find no ad, 0 to 1
  std::uint64_t seed = 1;       // of the stand-in's own draws
  double initializeSeconds = 0.1;
  // How long a full-screen ad plays; an interstitial can be closed when it has played, a
  // rewarded ad can be skipped (without its reward) after the skip time.
  double interstitialSeconds = 5;
  double rewardedSeconds = 15;
  double rewardedSkippableAfterSeconds = 5;
  // A failed banner load is tried again by the SDK itself after this long.
  double bannerRetrySeconds = 30;
  // Simulated eCPM in US dollars per thousand impressions; each impression varies by ±30 %.
  double bannerEcpm = 0.3;
  double interstitialEcpm = 6;
  double rewardedEcpm = 12;
};

// One house ad: what the overlay shows.
struct HouseAdCreative {
  std::string headline;  // "The Taxi is waiting"
  std::string detail;    // "Unlock it in the shop"
  char32_t glyph = 0;    // of the icon font; 0 for none
};

// The options a runtime's stand-in starts from, and where its house ads come from (the game
// sets that; without it the overlay advertises the game itself).
struct LocalAdNetworkSettings final : engine::Service {
  explicit LocalAdNetworkSettings(engine::Runtime&) {}
  LocalAdNetworkOptions options;
  std::function<std::vector<HouseAdCreative>()> houseAds;
};

class LocalAdNetwork final : public IAdNetworkSdk {
 public:
  static constexpr const char* NetworkName = "Vantaro House Ads";
  static constexpr int NoFillErrorCode = 204;
  static constexpr int NetworkErrorCode = -1009;

  LocalAdNetwork(LocalAdNetworkOptions options, MainThreadDispatcher& dispatcher,
                 std::function<std::vector<HouseAdCreative>()> houseAds = {});
  ~LocalAdNetwork() override;
  // Made from the runtime's settings.
  static std::unique_ptr<LocalAdNetwork> MakeFromSettings(engine::Runtime& runtime);

  void SetSdkKey(const std::string& sdkKey) override { _sdkKey = sdkKey; }
  void SetUserId(const std::string& userId) override { _userId = userId; }
  void InitializeSdk() override;
  engine::Event<const AdNetworkConfiguration&>& OnSdkInitializedEvent() override {
    return _initialized;
  }
  AdNetworkFormatCallbacks& Callbacks(AdNetworkFormat format) override;

  void CreateBanner(const std::string& adUnitIdentifier, BannerPosition position) override;
  void ShowBanner(const std::string& adUnitIdentifier) override;
  void HideBanner(const std::string& adUnitIdentifier) override;
  void LoadInterstitial(const std::string& adUnitIdentifier) override;
  void ShowInterstitial(const std::string& adUnitIdentifier) override;
  void LoadRewardedAd(const std::string& adUnitIdentifier) override;
  void ShowRewardedAd(const std::string& adUnitIdentifier) override;

  // Applies to loads finished from now on.
  void SetFailEveryLoad(bool fail) { _options.failEveryLoad = fail; }

  // What a test or the built-in player can see.
  const std::string& SdkKey() const { return _sdkKey; }
  bool IsShowingFullScreenAd() const { return _showing != Showing::None; }
  bool IsBannerVisible() const;
  int LoadRequestCount(AdNetworkFormat format) const;
  LocalAdView* View() const;
  // The close button of the overlay, pressed (as the pointer would).
  void CloseFullScreenAd();

 private:
  enum class Showing { None, Interstitial, Rewarded };
  struct FormatState {
    std::string unit;
    bool loaded = false;
    bool loading = false;
    int loadRequests = 0;
  };

  void Later(double delaySeconds, std::function<void()> work);
  FormatState& StateOf(AdNetworkFormat format);
  void Load(AdNetworkFormat format, const std::string& unit);
  void FinishLoad(AdNetworkFormat format);
  void ShowFullScreen(AdNetworkFormat format, const std::string& unit);
  void OnFullScreenPlayed(std::uint64_t impression);
  void OnFullScreenSkippable(std::uint64_t impression);
  void RefreshBanner();
  AdNetworkAdInfo InfoFor(AdNetworkFormat format, bool paid);
  HouseAdCreative NextCreative();
  LocalAdView& EnsureView();

  LocalAdNetworkOptions _options;
  MainThreadDispatcher& _dispatcher;
  std::function<std::vector<HouseAdCreative>()> _houseAds;
  engine::Random _random;
  // Posted work checks this token before touching the network.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

  std::string _sdkKey;
  std::string _userId;
  bool _initializeCalled = false;
  engine::Event<const AdNetworkConfiguration&> _initialized;
  AdNetworkFormatCallbacks _callbacks[3];
  FormatState _formats[3];

  bool _bannerCreated = false;
  bool _bannerShown = false;
  bool _bannerImpressionPaid = false;

  Showing _showing = Showing::None;
  std::uint64_t _impression = 0;  // of the full-screen ad showing, so late work finds it gone
  bool _rewardGranted = false;
  int _creativeIndex = 0;

  engine::Ref<engine::Entity> _viewRoot;
};

}  // namespace vantaro
