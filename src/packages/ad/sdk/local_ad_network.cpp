/*
 * Simulates an ad SDK by moving each format through load, loaded and shown, and raising the
 * matching callbacks. A call records its state and hands the outcome to Later; every callback is
 * raised from work posted there. Banner, interstitial and rewarded ads share the load path, and
 * the two full-screen formats also share one show path, which lets one ad up at a time. A load has
 * to finish before an ad can be shown, and showing a full-screen ad uses that load up. The overlay
 * is built on first need and reports its close button back here.
 */
#include "src/packages/ad/sdk/local_ad_network.h"

#include <algorithm>
#include <utility>

#include "engine/core/entity.h"
#include "engine/core/time.h"
#include "src/packages/ad/sdk/local_ad_view.h"
#include "src/packages/sdk/main_thread_dispatcher.h"

namespace vantaro {
namespace {

constexpr char32_t kCarGlyph = 0xf1b9;

// The enumerators count from 0, so Banner, Interstitial and Rewarded pick slots 0, 1 and 2 of the
// three-slot arrays; a new format needs both arrays enlarged.
int IndexOf(AdNetworkFormat format) { return static_cast<int>(format); }

}  // namespace

// The generator is seeded from the _options member, as the parameter has been moved from by then;
// _options must stay declared before _random.
LocalAdNetwork::LocalAdNetwork(LocalAdNetworkOptions options, MainThreadDispatcher& dispatcher,
                               std::function<std::vector<HouseAdCreative>()> houseAds)
    : _options(std::move(options)),
      _dispatcher(dispatcher),
      _houseAds(std::move(houseAds)),
      _random(_options.seed) {}

// The token is cleared before the view is destroyed, so pending work and a late close press find
// it false and leave this object alone.
LocalAdNetwork::~LocalAdNetwork() {
  *_alive = false;
  if (engine::Entity* root = _viewRoot.Get()) root->runtime().Destroy(root);
}

std::unique_ptr<LocalAdNetwork> LocalAdNetwork::MakeFromSettings(engine::Runtime& runtime) {
  // The options are copied into the network, so later changes to the settings do not reach one
  // already made.
  const LocalAdNetworkSettings& settings = runtime.GetService<LocalAdNetworkSettings>();
  return std::make_unique<LocalAdNetwork>(
      settings.options, runtime.GetService<MainThreadDispatcher>(), settings.houseAds);
}

// Work captures a raw this, so it runs only while the token exists and is true. The weak pointer
// does not keep the token alive past the network.
void LocalAdNetwork::Later(double delaySeconds, std::function<void()> work) {
  std::weak_ptr<bool> alive = _alive;
  _dispatcher.Post(delaySeconds, [alive, work = std::move(work)] {
    if (auto token = alive.lock(); token && *token) work();
  });
}

AdNetworkFormatCallbacks& LocalAdNetwork::Callbacks(AdNetworkFormat format) {
  return _callbacks[IndexOf(format)];
}

LocalAdNetwork::FormatState& LocalAdNetwork::StateOf(AdNetworkFormat format) {
  return _formats[IndexOf(format)];
}

int LocalAdNetwork::LoadRequestCount(AdNetworkFormat format) const {
  return _formats[IndexOf(format)].loadRequests;
}

// A second call does nothing, so the callback is raised once however often start-up is asked for.
void LocalAdNetwork::InitializeSdk() {
  if (_initializeCalled) return;
  _initializeCalled = true;
  Later(_options.initializeSeconds, [this] {
    AdNetworkConfiguration configuration;
    configuration.countryCode = "US";
    configuration.isSuccessfullyInitialized = true;
    _initialized.Raise(configuration);
  });
}

// Loading.

void LocalAdNetwork::Load(AdNetworkFormat format, const std::string& unit) {
  FormatState& state = StateOf(format);
  // The unit is replaced even while a load is under way, so that load reports the newest one. The
  // count below likewise includes requests that start no load of their own, and the banner's
  // retries.
  state.unit = unit;
  ++state.loadRequests;
  if (state.loading) return;  // the SDK answers the load already under way
  state.loading = true;
  Later(_options.latencySeconds, [this, format] { FinishLoad(format); });
}

void LocalAdNetwork::FinishLoad(AdNetworkFormat format) {
  FormatState& state = StateOf(format);
  // Cleared before any callback, so a handler that asks for a new load starts one instead of being
  // taken for a repeat of this one.
  state.loading = false;
  // Copied, because a handler may call Load and change state.unit while the event is still being
  // raised.
  const std::string unit = state.unit;
  // Drawn every time, so whether a load fills does not depend on how earlier ones went.
  const float draw = _random.Value();
  // With a rate of 0.25 a draw of 0.1 finds no ad and a draw of 0.25 does; a rate of 1 or more
  // fails whatever is drawn.
  const bool noFill = _options.noFillRate >= 1 || draw < static_cast<float>(_options.noFillRate);
  if (_options.failEveryLoad || noFill) {
    state.loaded = false;
    const AdNetworkError error = _options.failEveryLoad
                                     ? AdNetworkError{NetworkErrorCode, "No network connection"}
                                     : AdNetworkError{NoFillErrorCode, "No Fill"};
    Callbacks(format).OnAdLoadFailedEvent.Raise(unit, error);
    if (format == AdNetworkFormat::Banner && _bannerCreated) {
      // A banner keeps trying by itself, as the SDK's banners do.
      Later(_options.bannerRetrySeconds, [this, unit] { Load(AdNetworkFormat::Banner, unit); });
    }
    return;
  }
  // Set before the callback, so a handler can show the ad at once.
  state.loaded = true;
  Callbacks(format).OnAdLoadedEvent.Raise(unit, InfoFor(format, false));
  if (format == AdNetworkFormat::Banner) {
    _bannerImpressionPaid = false;
    RefreshBanner();
  }
}

// Banner.

void LocalAdNetwork::CreateBanner(const std::string& adUnitIdentifier, BannerPosition) {
  // The position is not used: the view has a single strip, at the bottom edge.
  _bannerCreated = true;
  Load(AdNetworkFormat::Banner, adUnitIdentifier);
}

void LocalAdNetwork::ShowBanner(const std::string&) {
  _bannerShown = true;
  RefreshBanner();
}

void LocalAdNetwork::HideBanner(const std::string&) {
  _bannerShown = false;
  RefreshBanner();
}

bool LocalAdNetwork::IsBannerVisible() const {
  const LocalAdView* view = View();
  return view && view->IsBannerShown();
}

// Called after each change to what the strip depends on, so create, show and load may come in
// different orders: a banner shown before its load appears when FinishLoad gets here. Hiding goes
// through View, which builds nothing. Hiding and showing again brings the next creative but no
// second payment until another load has finished.
void LocalAdNetwork::RefreshBanner() {
  const bool visible = _bannerCreated && _bannerShown && StateOf(AdNetworkFormat::Banner).loaded;
  if (!visible) {
    if (LocalAdView* view = View()) view->HideBanner();
    return;
  }
  if (LocalAdView* view = View(); view && view->IsBannerShown()) return;
  EnsureView().ShowBanner(NextCreative());
  if (_bannerImpressionPaid) return;
  _bannerImpressionPaid = true;
  const std::string unit = StateOf(AdNetworkFormat::Banner).unit;
  Later(0, [this, unit] {
    Callbacks(AdNetworkFormat::Banner)
        .OnAdRevenuePaidEvent.Raise(unit, InfoFor(AdNetworkFormat::Banner, true));
  });
}

// Full-screen ads.

void LocalAdNetwork::LoadInterstitial(const std::string& adUnitIdentifier) {
  Load(AdNetworkFormat::Interstitial, adUnitIdentifier);
}

void LocalAdNetwork::ShowInterstitial(const std::string& adUnitIdentifier) {
  ShowFullScreen(AdNetworkFormat::Interstitial, adUnitIdentifier);
}

void LocalAdNetwork::LoadRewardedAd(const std::string& adUnitIdentifier) {
  Load(AdNetworkFormat::Rewarded, adUnitIdentifier);
}

void LocalAdNetwork::ShowRewardedAd(const std::string& adUnitIdentifier) {
  ShowFullScreen(AdNetworkFormat::Rewarded, adUnitIdentifier);
}

void LocalAdNetwork::ShowFullScreen(AdNetworkFormat format, const std::string& unit) {
  FormatState& state = StateOf(format);
  // A refused show leaves the loaded flag as it was, so an ad refused because another is up can
  // still be shown later.
  if (!state.loaded || _showing != Showing::None) {
    const AdNetworkError error{
        -23, _showing != Showing::None ? "Another ad is showing" : "No ad is loaded"};
    Later(0, [this, format, unit, error] {
      Callbacks(format).OnAdDisplayFailedEvent.Raise(unit, error, InfoFor(format, false));
    });
    return;
  }
  state.loaded = false;  // an ad is shown once
  const bool rewarded = format == AdNetworkFormat::Rewarded;
  _showing = rewarded ? Showing::Rewarded : Showing::Interstitial;
  _rewardGranted = false;
  // The timers below carry this number. If the first ad, number 1, is closed after 6 s, closing
  // makes it 2, and the timer due at 15 s no longer matches and grants nothing.
  const std::uint64_t impression = ++_impression;
  const double now = engine::Time::RealtimeSinceStartup();
  const double plays = rewarded ? _options.rewardedSeconds : _options.interstitialSeconds;
  // Capped at the playing time: a skip time of 5 s on a 3 s ad gives 3. With the defaults a
  // rewarded ad shown at 100 s can be closed from 105 and ends at 115; for an interstitial both
  // are 105.
  const double closableAfter =
      rewarded ? std::min(_options.rewardedSkippableAfterSeconds, plays) : plays;
  EnsureView().ShowFullScreen(NextCreative(), rewarded, now + plays, now + closableAfter);
  Later(0, [this, format, unit] {
    Callbacks(format).OnAdDisplayedEvent.Raise(unit, InfoFor(format, false));
    Callbacks(format).OnAdRevenuePaidEvent.Raise(unit, InfoFor(format, true));
  });
  Later(closableAfter, [this, impression] { OnFullScreenSkippable(impression); });
  Later(plays, [this, impression] { OnFullScreenPlayed(impression); });
}

void LocalAdNetwork::OnFullScreenSkippable(std::uint64_t impression) {
  if (impression != _impression || _showing == Showing::None) return;
  if (LocalAdView* view = View()) view->SetClosable();
}

// The reward comes when the ad has played out, while it is still on screen, and so ahead of the
// hidden callback. An interstitial only gets its close button here.
void LocalAdNetwork::OnFullScreenPlayed(std::uint64_t impression) {
  if (impression != _impression || _showing == Showing::None) return;
  if (LocalAdView* view = View()) view->SetClosable();
  if (_showing != Showing::Rewarded) return;
  _rewardGranted = true;
  const std::string unit = StateOf(AdNetworkFormat::Rewarded).unit;
  Callbacks(AdNetworkFormat::Rewarded)
      .OnAdReceivedRewardEvent.Raise(unit, InfoFor(AdNetworkFormat::Rewarded, false));
}

// Does not check whether the ad may be closed yet; the close button, inactive until then, holds
// the player back. A second press finds nothing showing and raises no second hidden callback.
void LocalAdNetwork::CloseFullScreenAd() {
  if (_showing == Showing::None) return;
  const AdNetworkFormat format =
      _showing == Showing::Rewarded ? AdNetworkFormat::Rewarded : AdNetworkFormat::Interstitial;
  _showing = Showing::None;
  ++_impression;  // what was still to come for this ad is dropped
  if (LocalAdView* view = View()) view->HideFullScreen();
  const std::string unit = StateOf(format).unit;
  Later(0, [this, format, unit] {
    Callbacks(format).OnAdHiddenEvent.Raise(unit, InfoFor(format, false));
  });
}

// What it shows and pays.

AdNetworkAdInfo LocalAdNetwork::InfoFor(AdNetworkFormat format, bool paid) {
  AdNetworkAdInfo info;
  info.adUnitIdentifier = StateOf(format).unit;
  info.networkName = NetworkName;
  if (!paid) return info;
  const double ecpm = format == AdNetworkFormat::Banner         ? _options.bannerEcpm
                      : format == AdNetworkFormat::Interstitial ? _options.interstitialEcpm
                                                                : _options.rewardedEcpm;
  // The factor runs from 0.7 to 1.3. For a rewarded eCPM of 12 the base is 0.012 dollars, so an
  // impression pays 0.0084 to 0.0156. Each paid call draws again, so ask once per impression.
  info.revenue = ecpm / 1000.0 * (0.7 + 0.6 * _random.Value());
  return info;
}

// The list is fetched anew each time and the running index wrapped to its present size: index 4
// among 3 cars gives car 1. Banners and full-screen ads advance the same index.
HouseAdCreative LocalAdNetwork::NextCreative() {
  std::vector<HouseAdCreative> creatives = _houseAds ? _houseAds() : std::vector<HouseAdCreative>{};
  if (creatives.empty()) return {"Vantaro", "Send every car out of the lot", kCarGlyph};
  // In turn, so every car gets its showing.
  const HouseAdCreative& creative = creatives[_creativeIndex % creatives.size()];
  ++_creativeIndex;
  return creative;
}

LocalAdView* LocalAdNetwork::View() const {
  engine::Entity* root = _viewRoot.Get();
  return root ? root->GetComponent<LocalAdView>() : nullptr;
}

// Builds the view again if its root entity is gone. The close handler checks the token because the
// view belongs to the runtime, not to this object.
LocalAdView& LocalAdNetwork::EnsureView() {
  if (LocalAdView* view = View()) return *view;
  LocalAdView& view = LocalAdView::Build(engine::Runtime::Current());
  _viewRoot = &view.entity();
  std::weak_ptr<bool> alive = _alive;
  view.CloseClicked.Subscribe([this, alive] {
    if (auto token = alive.lock(); token && *token) CloseFullScreenAd();
  });
  return view;
}

}  // namespace vantaro
