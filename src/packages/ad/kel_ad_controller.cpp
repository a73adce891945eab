/*
 * Starts the ad network once, then routes requests to the per-format controllers and their events
 * back out. Initialize builds the adapter and returns; the rest of the setup happens in
 * OnAdapterInitialized, when the adapter reports ready. Until then the mode is NotInitialized, the
 * format controllers are null and CanReach turns requests away. After that the mode decides
 * whether the formats are on, and EnterMode applies it to all three together.
 */
#include "src/packages/ad/kel_ad_controller.h"

#include <fmt/format.h>

#include <utility>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/core/runtime.h"
#include "src/logger/kel_logger.h"
#include "src/packages/ad/kel_applovin_max_adapter.h"
#include "src/packages/ad/sdk/local_ad_network.h"
#include "src/packages/build_settings/kel_build_settings.h"
#include "src/packages/sdk/main_thread_dispatcher.h"

namespace vantaro {

static const engine::RegisterComponent<KelAdController> kKelAdControllerComponent{
    "KelAdController"};

namespace {

using State = KelAdTypeControllerBase::AdTypeControllerState;

}  // namespace

void KelAdController::Describe(engine::FieldList<KelAdController>& fields) {
  fields.Property("resetInterstitialCooldownAfterRewardedWatched",
                  &KelAdController::SetResetInterstitialCooldownAfterRewardedWatched);
}

void KelAdController::SetSdk(std::unique_ptr<IAdNetworkSdk> sdk) { _sdk = std::move(sdk); }

void KelAdController::Initialize(std::function<void()> doAfterInitialized) {
  if (_initializeCalled) {
    KelLogger::Log("KelAdController is already initialized", KelLogger::LogType::Warning);
    return;
  }
  _initializeCalled = true;
  // The entity has to outlive scene changes, because a later Initialize would be refused by the
  // guard above.
  runtime().DontDestroyOnLoad(&entity());
  _doAfterInitialized = std::move(doAfterInitialized);
  _currentAdControllerMode = AdControllerMode::NotInitialized;
  // Filled before the adapter starts, since OnAdapterInitialized looks the mode's action up here.
  // The empty action of NotInitialized is skipped by EnterMode.
  _adModeInitActions = {
      {AdControllerMode::NotInitialized, {}},
      {AdControllerMode::AdsFullOpen, [this] { SwitchFormats(State::Active); }},
      {AdControllerMode::AdsRemoved, [this] { SwitchFormats(State::Inactive); }},
  };
  // Whatever the choice of SDK, this build talks to it through the MAX adapter.
  (void)_selectedSdk;
  // A key given beforehand for either platform keeps the whole supplied record; the build settings
  // replace it only when both keys are empty.
  if (adapterInitializationInfo.androidInfo.SdkKey.empty() &&
      adapterInitializationInfo.iosInfo.SdkKey.empty()) {
    adapterInitializationInfo =
        ApplovinSdkInitializeInformation::FromBuildSettings(KelBuildSettings::Current());
  }
  // The SDK is moved into the adapter just below, so a SetSdk call after this point no longer
  // changes the network in use.
  if (!_sdk) _sdk = LocalAdNetwork::MakeFromSettings(runtime());
  auto adapter = std::make_unique<KelApplovinMaxAdapter>(
      std::move(_sdk), runtime().GetService<MainThreadDispatcher>());
  // Subscribing and storing the adapter both come before its Initialize: if it reports ready
  // during that call, the handler is already listening and can use _adAdapter.
  adapter->Initialized.Subscribe(this, &KelAdController::OnAdapterInitialized);
  _adAdapter = std::move(adapter);
  _adAdapter->Initialize(&adapterInitializationInfo);
}

void KelAdController::OnAdapterInitialized() {
  LogDebug("Kel Ad Controller Initialized.");
  // Readiness is handled once; a second report would otherwise build the format controllers again
  // and replace the ones in use.
  _adAdapter->Initialized.UnSubscribe(this, &KelAdController::OnAdapterInitialized);
  _adAdapter->AdRevenueCollected.Subscribe(
      this, [this](const AdRevenueInformation& info) { AdRevenueCollected.Raise(info); });

  // All three must exist before EnterMode below, because SwitchFormats uses them without a null
  // check.
  _bannerAdController = KelAdTypeControllerBase::Create<KelAdBannerController>(*_adAdapter);
  _interstitialAdController = KelAdTypeControllerBase::Create<KelAdInterstitialController>(
      *_adAdapter, interstitialPacingSource);
  _rewardedAdController = KelAdTypeControllerBase::Create<KelAdRewardedController>(
      *_adAdapter, rewardedAdControllerInitializationData);

  _rewardedAdController->AdFinished.Subscribe(this, [this] {
    // The flag is cleared before the cooldown is touched, so IsFullScreenAdShowing no longer
    // counts this ad by then.
    _rewardedShowing = false;
    OnRewardedAdFinished();
  });
  _interstitialAdController->AdFinished.Subscribe(this, [this] { _interstitialShowing = false; });
  _interstitialAdController->AdStarted.Subscribe(this, [this] {
    // The flag is set before AdStarted goes out, so its listeners already see a full-screen ad
    // showing.
    _interstitialShowing = true;
    AdStarted.Raise(SupportedAdTypes::Interstitial, "");
  });
  _rewardedAdController->AdStarted.Subscribe(this, [this] {
    _rewardedShowing = true;
    AdStarted.Raise(SupportedAdTypes::Rewarded, _rewardedAdController->CurrentAdReason());
  });
  _rewardedAdController->AdFailedToShow.Subscribe(this,
                                                  [this] { RewardedAdRequestFailed.Raise(); });

  if (_currentAdControllerMode == AdControllerMode::NotInitialized) {
    // Read at readiness and not in Initialize, so a SetAdsRemoved call made while the network was
    // starting still counts.
    const bool removed = runtime().GetService<KelAdSettings>().adsRemoved;
    EnterMode(removed ? AdControllerMode::AdsRemoved : AdControllerMode::AdsFullOpen);
  }
  // Runs last, when the formats are built and switched, so the continuation can request ads at
  // once. An empty function is skipped.
  if (std::function<void()> continuation = std::move(_doAfterInitialized)) continuation();
}

void KelAdController::EnterMode(AdControllerMode mode) {
  // The mode is stored before its action runs, so a request made during the switch is judged by
  // the new mode.
  _currentAdControllerMode = mode;
  const auto action = _adModeInitActions.find(mode);
  if (action != _adModeInitActions.end() && action->second) action->second();
}

void KelAdController::SwitchFormats(State state) {
  _bannerAdController->SwitchState(state);
  _interstitialAdController->SwitchState(state);
  _rewardedAdController->SwitchState(state);
}

// Requests.

bool KelAdController::CanReach(const KelAdTypeControllerBase* format) const {
  // The null check also covers the time after OnDestroy, when the mode is still set but the format
  // controllers are gone.
  if (_currentAdControllerMode == AdControllerMode::NotInitialized || !format) {
    KelLogger::Log(
        "You are trying to reach the ads, but the KelAdController is not initialized yet.",
        KelLogger::LogType::Warning);
    return false;
  }
  if (format->CurrentState() != State::Active) {
    LogDebug("You are trying to reach the ads, but the ad type is inactive.");
    return false;
  }
  return true;
}

void KelAdController::StartInterstitialAd() {
  LogDebug("[ADTEST: ADCONTROLLER] Start Interstitial");
  if (CanReach(_interstitialAdController.get())) _interstitialAdController->StartAd();
}

void KelAdController::StartRewardedAd(const std::string& reason) {
  LogDebug("[ADTEST: ADCONTROLLER] Start Rewarded Ad");
  // A refused rewarded request is answered with an event, while a refused interstitial or banner
  // request is only logged.
  if (!CanReach(_rewardedAdController.get())) {
    RewardedAdRequestFailed.Raise();
    return;
  }
  _rewardedAdController->StartAd(reason);
}

void KelAdController::ToggleBanner(bool isEnabled) {
  LogDebug(fmt::format("[ADTEST: ADCONTROLLER] Toggle Banner {0}", isEnabled ? "True" : "False"));
  if (CanReach(_bannerAdController.get())) _bannerAdController->ToggleBanner(isEnabled);
}

bool KelAdController::RewardedAdsAvailable() const {
  // The same tests as CanReach without the logging, so it suits frequent polling. It does not tell
  // whether an ad is loaded.
  return _rewardedAdController && _currentAdControllerMode != AdControllerMode::NotInitialized &&
         _rewardedAdController->CurrentState() == State::Active;
}

void KelAdController::SetAdsRemoved(bool removed) {
  runtime().GetService<KelAdSettings>().adsRemoved = removed;
  // Before the network is ready the choice waits for it, as the command line's does.
  if (_currentAdControllerMode == AdControllerMode::NotInitialized) return;
  // Runs even when the mode stays the same, so each format's SwitchState is then called again with
  // its current state.
  EnterMode(removed ? AdControllerMode::AdsRemoved : AdControllerMode::AdsFullOpen);
}

bool KelAdController::AdsRemoved() const {
  return runtime().GetService<KelAdSettings>().adsRemoved;
}

void KelAdController::OnRewardedAdFinished() {
  if (!rewardedAdControllerInitializationData.resetInterstitialCooldownAfterRewardedWatched) return;
  // Restarts the interstitial gap from now, as if an interstitial had just closed, without raising
  // the count of interstitials shown.
  _interstitialAdController->SetInterstitialCooldown();
}

void KelAdController::OnDestroy() {
  // The per-format controllers drop their subscriptions to the adapter as they go, and take
  // their own events (which this controller listened to) with them.
  _rewardedAdController.reset();
  _interstitialAdController.reset();
  _bannerAdController.reset();
  // Last, because the format controllers were created with a reference to the adapter.
  _adAdapter.reset();
}

}  // namespace vantaro
