/*
 * Turns the SDK's callbacks into status changes and events of the base adapter, and keeps
 * full-screen ads loaded. Initialize starts the SDK; when it reports ready, OnSdkInitialized
 * subscribes the three formats and announces completion. Interstitial and rewarded ads share
 * LoadWithWait and OnLoadFailed: a request sets the status to Requested, a finished load to Ready,
 * and a failed or closed ad sets it to Idle and asks for the next one. Banners are created
 * directly, without the wait. The status decides whether a load or a full-screen show goes
 * through.
 */
#include "src/packages/ad/kel_applovin_max_adapter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "src/logger/kel_logger.h"
#include "src/packages/analytics/analytics_vocabulary.h"
#include "src/packages/analytics/kel_analytics_controller.h"
#include "src/packages/sdk/main_thread_dispatcher.h"

namespace vantaro {
namespace {

// The texts that differ between the two full-screen formats, so that one load path and one failure
// path can serve both.
struct FullScreenNames {
  std::string_view demandLog;
  std::string_view loadFailedEvent;
  std::string_view name;
};

constexpr FullScreenNames kInterstitialNames{"Demanding interstitial load from MAX",
                                             AnalyticsVocabulary::InterstitialLoadFailed,
                                             "Interstitial"};
constexpr FullScreenNames kRewardedNames{"Demanding rewarded load from MAX",
                                         AnalyticsVocabulary::RewardedLoadFailed, "Rewarded ad"};

}  // namespace

// Takes ownership of the SDK, which must not be null. The dispatcher is only referenced and must
// outlive the adapter.
KelApplovinMaxAdapter::KelApplovinMaxAdapter(std::unique_ptr<IAdNetworkSdk> sdk,
                                             MainThreadDispatcher& dispatcher)
    : _sdk(std::move(sdk)), _dispatcher(dispatcher) {}

KelApplovinMaxAdapter::~KelApplovinMaxAdapter() {
  *_alive = false;
  // A nonzero id means the SDK has not reported ready yet. This handler and those of the formats
  // capture this, so they are all dropped while _sdk still exists.
  if (_initializedSubscription) _sdk->OnSdkInitializedEvent().UnSubscribe(_initializedSubscription);
  for (AdNetworkFormat format :
       {AdNetworkFormat::Banner, AdNetworkFormat::Interstitial, AdNetworkFormat::Rewarded}) {
    Unsubscribe(format);
  }
}

double KelApplovinMaxAdapter::RetryWaitSeconds(int failedLoadsInARow) {
  // No failures means no wait, which also keeps the exponent below from going negative.
  if (failedLoadsInARow <= 0) return 0;
  // 2^6 = 64: past six failures the wait stays at its longest.
  const int exponent = std::min(failedLoadsInARow, 6);
  // The first failure gives 2 * 2^0 = 2 s, the third 2 * 2^2 = 8 s, and the sixth 2 * 2^5 = 64 s,
  // which is the cap.
  return std::min(LongestRetrySeconds, FirstRetrySeconds * std::ldexp(1.0, exponent - 1));
}

// Start-up.

void KelApplovinMaxAdapter::Initialize(const SdkInitializeInformationBase* info) {
  KelAdAdapterBase::Initialize(info);
  // The cast gives null both for a null pointer and for another SDK's information; either way the
  // SDK is not started.
  const auto* applovin = dynamic_cast<const ApplovinSdkInitializeInformation*>(info);
  if (!applovin) {
    KelLogger::Log(
        "Applovin Max Adapter tried to be initialized with an inappropriate information.\n"
        "If you see this log, you should know that the ads won't work!!!",
        KelLogger::LogType::Error);
    return;
  }
  // A copy is kept because later loads and shows read the unit ids from it. SetInfo runs on the
  // copy before the key is read, and key and user id are handed over before the SDK starts.
  _sdkInitializeInformation = *applovin;
  _sdkInitializeInformation.SetInfo();
  _sdk->SetSdkKey(_sdkInitializeInformation.info.SdkKey);
  _sdk->SetUserId(_sdkInitializeInformation.userId);
  _sdk->InitializeSdk();
}

void KelApplovinMaxAdapter::SubscribeToSdk() {
  // Zero stands for no subscription, so a second call while still waiting does not make
  // OnSdkInitialized run twice.
  if (_initializedSubscription) return;
  _initializedSubscription = _sdk->OnSdkInitializedEvent().Subscribe(
      [this](const AdNetworkConfiguration& configuration) { OnSdkInitialized(configuration); });
}

void KelApplovinMaxAdapter::OnSdkInitialized(const AdNetworkConfiguration& configuration) {
  _configuration = configuration;
  // One report is enough. Resetting the id also tells the destructor that nothing is left to drop
  // here.
  _sdk->OnSdkInitializedEvent().UnSubscribe(_initializedSubscription);
  _initializedSubscription = 0;
  // The formats are subscribed before completion is announced, so a load started in answer to the
  // announcement has its callbacks heard.
  SubscribeToBanner();
  SubscribeToInterstitial();
  SubscribeToRewarded();
  TriggerAdapterInitializationCompletionEvent();
}

template <class... Args, class Handler>
void KelApplovinMaxAdapter::Listen(AdNetworkFormat format, engine::Event<Args...>& event,
                                   Handler handler) {
  // The stored closure refers to the event itself, so the event must live until Unsubscribe runs.
  // The format's value is the array index and must stay within 0 to 2.
  const engine::SubscriptionId id = event.Subscribe(std::move(handler));
  _unsubscribers[static_cast<int>(format)].push_back([&event, id] { event.UnSubscribe(id); });
}

void KelApplovinMaxAdapter::Unsubscribe(AdNetworkFormat format) {
  auto& unsubscribers = _unsubscribers[static_cast<int>(format)];
  for (const auto& unsubscribe : unsubscribers) unsubscribe();
  // Emptied so that a later call, such as the destructor's after a Dispose, does not drop the same
  // ids again.
  unsubscribers.clear();
}

void KelApplovinMaxAdapter::SubscribeToBanner() {
  AdNetworkFormatCallbacks& banner = _sdk->Callbacks(AdNetworkFormat::Banner);
  Listen(AdNetworkFormat::Banner, banner.OnAdLoadedEvent,
         [this](const std::string&, const AdNetworkAdInfo&) {
           // The status is Ready before OnBannerLoaded runs, so code called from there already
           // sees the new state.
           SetBannerStatus(AdStatus::Ready);
           OnBannerLoaded();
         });
  Listen(AdNetworkFormat::Banner, banner.OnAdRevenuePaidEvent,
         [this](const std::string&, const AdNetworkAdInfo& info) {
           OnRevenuePaid(SupportedAdTypes::Banner, info);
         });
}

void KelApplovinMaxAdapter::SubscribeToInterstitial() {
  const AdNetworkFormat f = AdNetworkFormat::Interstitial;
  AdNetworkFormatCallbacks& events = _sdk->Callbacks(f);
  Listen(f, events.OnAdLoadedEvent, [this](const std::string&, const AdNetworkAdInfo&) {
    SetInterstitialStatus(AdStatus::Ready);
    // Ends the run of failures: the request that follows this ad's show has a wait of 0.
    _interstitialLoadRetryCount = 0;
    OnInterstitialLoaded();
  });
  Listen(f, events.OnAdLoadFailedEvent, [this](const std::string&, const AdNetworkError& error) {
    OnLoadFailed(FullScreen::Interstitial, error);
  });
  Listen(f, events.OnAdDisplayedEvent,
         [this](const std::string&, const AdNetworkAdInfo&) { OnInterstitialStarted(); });
  // An ad that reached the display step had loaded, so the failure count is 0 and its replacement
  // is requested without backoff.
  Listen(f, events.OnAdDisplayFailedEvent,
         [this](const std::string&, const AdNetworkError&, const AdNetworkAdInfo&) {
           SetInterstitialStatus(AdStatus::Idle);
           LoadInterstitial();
         });
  Listen(f, events.OnAdHiddenEvent, [this](const std::string&, const AdNetworkAdInfo&) {
    OnInterstitialFinished();
    SetInterstitialStatus(AdStatus::Idle);
    LoadInterstitial();
  });
  Listen(f, events.OnAdRevenuePaidEvent, [this](const std::string&, const AdNetworkAdInfo& info) {
    OnRevenuePaid(SupportedAdTypes::Interstitial, info);
  });
}

void KelApplovinMaxAdapter::SubscribeToRewarded() {
  const AdNetworkFormat f = AdNetworkFormat::Rewarded;
  AdNetworkFormatCallbacks& events = _sdk->Callbacks(f);
  Listen(f, events.OnAdLoadedEvent, [this](const std::string&, const AdNetworkAdInfo&) {
    OnRewardedLoaded();
    LogDebug("Rewarded ready.");
    _rewardedLoadRetryCount = 0;
    SetRewardedStatus(AdStatus::Ready);
  });
  Listen(f, events.OnAdLoadFailedEvent, [this](const std::string&, const AdNetworkError& error) {
    OnLoadFailed(FullScreen::Rewarded, error);
  });
  Listen(f, events.OnAdDisplayedEvent,
         [this](const std::string&, const AdNetworkAdInfo&) { OnRewardedStarted(); });
  Listen(f, events.OnAdDisplayFailedEvent,
         [this](const std::string&, const AdNetworkError&, const AdNetworkAdInfo&) {
           // Set to Idle before the failure is announced, so the ad that could not be shown no
           // longer counts as Ready.
           SetRewardedStatus(AdStatus::Idle);
           OnRewardedAdFailedToShow();
           LoadRewarded();
         });
  Listen(f, events.OnAdHiddenEvent, [this](const std::string&, const AdNetworkAdInfo&) {
    // Idle comes before the finish is announced: a StartRewarded made from there is refused
    // instead of showing the used ad again. If a load is requested from there, the LoadRewarded
    // below finds Requested and does nothing.
    SetRewardedStatus(AdStatus::Idle);
    OnRewardedAdFinished();
    LoadRewarded();
  });
  Listen(f, events.OnAdReceivedRewardEvent,
         [this](const std::string&, const AdNetworkAdInfo&) { OnRewardAdRewardEarned(); });
  Listen(f, events.OnAdRevenuePaidEvent, [this](const std::string&, const AdNetworkAdInfo& info) {
    OnRevenuePaid(SupportedAdTypes::Rewarded, info);
  });
}

// Loading and showing.

AdStatus KelApplovinMaxAdapter::StatusOf(FullScreen format) const {
  return format == FullScreen::Interstitial ? InterstitialStatus() : RewardedStatus();
}

void KelApplovinMaxAdapter::SetStatusOf(FullScreen format, AdStatus status) {
  if (format == FullScreen::Interstitial) {
    SetInterstitialStatus(status);
  } else {
    SetRewardedStatus(status);
  }
}

void KelApplovinMaxAdapter::LoadWithWait(FullScreen format) {
  if (StatusOf(format) == AdStatus::Requested) return;  // one request at a time
  // Requested covers the backoff as well as the load itself, so calls made during a 64 s wait add
  // no second request.
  SetStatusOf(format, AdStatus::Requested);
  const bool interstitial = format == FullScreen::Interstitial;
  const double wait =
      RetryWaitSeconds(interstitial ? _interstitialLoadRetryCount : _rewardedLoadRetryCount);
  // The posted task can outlive the adapter. It holds only a weak reference, so the lock fails
  // once the adapter is gone, and the flag, set to false first in the destructor, covers the time
  // while it is being torn down.
  std::weak_ptr<bool> alive = _alive;
  _dispatcher.Post(wait, [this, alive, interstitial] {
    if (auto token = alive.lock(); !token || !*token) return;
    const ApplovinPlatformInfo& info = _sdkInitializeInformation.info;
    if (interstitial) {
      _sdk->LoadInterstitial(info.InterstitialId);
      LogDebug(kInterstitialNames.demandLog);
    } else {
      _sdk->LoadRewardedAd(info.RewardedId);
      LogDebug(kRewardedNames.demandLog);
    }
  });
}

void KelApplovinMaxAdapter::OnLoadFailed(FullScreen format, const AdNetworkError& error) {
  const bool interstitial = format == FullScreen::Interstitial;
  const FullScreenNames& names = interstitial ? kInterstitialNames : kRewardedNames;
  // A reference to the format's own counter, so failures of one format do not lengthen the wait of
  // the other.
  int& failures = interstitial ? _interstitialLoadRetryCount : _rewardedLoadRetryCount;
  // Without this the status would still be Requested and the load at the end would return at once,
  // ending the retries.
  SetStatusOf(format, AdStatus::Idle);
  AnalyticsEvents::Send(names.loadFailedEvent);
  // Raised before the reload, which reads it for the wait: the first failure makes it 1, so the
  // next request goes out after 2 s.
  ++failures;
  LogDebug(fmt::format("{0} failed to load ({1}: {2}); trying again in {3} s", names.name,
                       error.code, error.message, RetryWaitSeconds(failures)));
  if (interstitial) {
    LoadInterstitial();
  } else {
    LoadRewarded();
  }
}

void KelApplovinMaxAdapter::LoadInterstitial() { LoadWithWait(FullScreen::Interstitial); }
void KelApplovinMaxAdapter::LoadRewarded() { LoadWithWait(FullScreen::Rewarded); }

void KelApplovinMaxAdapter::StartInterstitial() {
  // An interstitial that is not ready is skipped with only a log line, and no failure is
  // announced.
  if (InterstitialStatus() != AdStatus::Ready) {
    LogDebug("Interstitial is not ready yet.");
    return;
  }
  _sdk->ShowInterstitial(_sdkInitializeInformation.info.InterstitialId);
}

void KelApplovinMaxAdapter::StartRewarded() {
  if (RewardedStatus() != AdStatus::Ready) {
    LogDebug("Rewarded ad is not ready yet.");
    // Unlike an interstitial, a refused rewarded ad is announced, inside this call, because the
    // player asked for it and a screen may be waiting for the answer.
    OnRewardedAdFailedToShow();
    return;
  }
  _sdk->ShowRewardedAd(_sdkInitializeInformation.info.RewardedId);
}

// The Dispose methods only stop this adapter from hearing the format's events; a load already
// posted still goes out.
void KelApplovinMaxAdapter::DisposeInterstitials() { Unsubscribe(AdNetworkFormat::Interstitial); }
void KelApplovinMaxAdapter::DisposeRewardedAds() { Unsubscribe(AdNetworkFormat::Rewarded); }
void KelApplovinMaxAdapter::DisposeBanners() { Unsubscribe(AdNetworkFormat::Banner); }

// Banner.

void KelApplovinMaxAdapter::LoadBanner() {
  if (BannerStatus() == AdStatus::Requested) return;
  // Set before CreateBanner, so a loaded callback that came inside the call would not have its
  // Ready overwritten.
  SetBannerStatus(AdStatus::Requested);
  _sdk->CreateBanner(_sdkInitializeInformation.info.BannerId, BannerPosition::BottomCenter);
}

void KelApplovinMaxAdapter::StartBanner() { ToggleBanners(true); }

void KelApplovinMaxAdapter::ToggleBanners(bool isEnabled) {
  OnBannerToggled(isEnabled);
  const std::string& unit = _sdkInitializeInformation.info.BannerId;
  if (isEnabled) {
    LogDebug("[ADTEST: ADREWARDEDCONTROLLER] Show Banner");
    _sdk->ShowBanner(unit);
  } else {
    LogDebug("[ADTEST: ADREWARDEDCONTROLLER] Hide Banner");
    _sdk->HideBanner(unit);
  }
}

// Revenue.

void KelApplovinMaxAdapter::OnRevenuePaid(SupportedAdTypes type, const AdNetworkAdInfo& info) {
  // Picks the counter of this format by reference. It goes up before the report is built, so the
  // first paid impression carries 1, and a second interstitial carries 2 whatever the banners have
  // reached.
  int& count = type == SupportedAdTypes::Banner         ? _numberOfBannerAdsWithRevenuePaid
               : type == SupportedAdTypes::Interstitial ? _numberOfInterstitialAdsWithRevenuePaid
                                                        : _numberOfRewardedAdsWithRevenuePaid;
  ++count;
  OnAdRevenueCollected(AdRevenueInformation(AdapterName, type, info.revenue, info.networkName,
                                            info.adUnitIdentifier, info.placement, count));
}

}  // namespace vantaro
