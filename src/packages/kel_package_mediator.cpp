/*
 * Runs start-up as one coroutine that starts the services, checks the awaited slots frame by
 * frame, and raises the completion event once they are ready or the time is used up. Awake fills
 * the slots that are still empty; Initialize then takes effect once and also connects the report
 * forwarding. Two starts are chained: remote configuration and analytics follow the dependency
 * check, and attribution follows the callback from ads. Receiving controllers are looked up at
 * each report, so a missing one just gets nothing.
 */
#include "src/packages/kel_package_mediator.h"

#include <fmt/format.h>

#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/logger/kel_logger.h"
#include "src/packages/ad/ad_startup_service.h"
#include "src/packages/ad/kel_ad_controller.h"
#include "src/packages/analytics/analytics_startup_service.h"
#include "src/packages/analytics/kel_analytics_controller.h"
#include "src/packages/attribution/attribution_startup_service.h"
#include "src/packages/attribution/kel_adjust_controller.h"
#include "src/packages/notification/notification_startup_service.h"
#include "src/packages/remoteconfig/remote_config_startup_service.h"
#include "src/packages/review/in_app_review_startup_service.h"
#include "src/packages/sdk/main_thread_dispatcher.h"

namespace vantaro {

static const engine::RegisterComponent<KelPackageMediator> kKelPackageMediatorComponent{
    "KelPackageMediator"};

namespace {

// The services whose start start-up waits for; notifications and review are started, not
// waited for.
constexpr StartupServiceSlot kAwaited[] = {
    StartupServiceSlot::Ads,
    StartupServiceSlot::Attribution,
    StartupServiceSlot::RemoteConfig,
    StartupServiceSlot::Analytics,
};

float SecondsSinceStart() { return static_cast<float>(engine::Time::RealtimeSinceStartup()); }

}  // namespace

template <class Service>
void PlaceIfEmpty(KelPackageMediator& mediator, StartupServiceSlot slot,
                  const std::unique_ptr<IStartupService>& current) {
  // A service placed through SetStartupService before Awake is kept; the default is made for a
  // null slot.
  if (!current) mediator.SetStartupService(slot, std::make_unique<Service>());
}

void KelPackageMediator::Awake() {
  auto at = [this](StartupServiceSlot slot) -> const std::unique_ptr<IStartupService>& {
    return _services[static_cast<int>(slot)];
  };
  // The order of these calls has no effect on the order of starting, which
  // SdkInitializationRoutine decides.
  PlaceIfEmpty<NotificationStartupService>(*this, StartupServiceSlot::Notifications,
                                           at(StartupServiceSlot::Notifications));
  PlaceIfEmpty<RemoteConfigStartupService>(*this, StartupServiceSlot::RemoteConfig,
                                           at(StartupServiceSlot::RemoteConfig));
  PlaceIfEmpty<AnalyticsStartupService>(*this, StartupServiceSlot::Analytics,
                                        at(StartupServiceSlot::Analytics));
  PlaceIfEmpty<InAppReviewStartupService>(*this, StartupServiceSlot::InAppReview,
                                          at(StartupServiceSlot::InAppReview));
  PlaceIfEmpty<AdStartupService>(*this, StartupServiceSlot::Ads, at(StartupServiceSlot::Ads));
  PlaceIfEmpty<AttributionStartupService>(*this, StartupServiceSlot::Attribution,
                                          at(StartupServiceSlot::Attribution));
}

void KelPackageMediator::OnDestroy() {
  VantaroLevelBehaviour::LevelCompletionCalled.UnSubscribe(
      this, &KelPackageMediator::OnLevelCompletionCalled);
  // The ad controller may be gone by now, so it is looked up again instead of being remembered. An
  // id still at its initial 0 is taken as not subscribed.
  if (KelAdController* ads = KelAdController::Instance()) {
    if (_adRevenueSubscription) ads->AdRevenueCollected.UnSubscribe(_adRevenueSubscription);
    if (_adStartedSubscription) ads->AdStarted.UnSubscribe(_adStartedSubscription);
  }
}

void KelPackageMediator::SubscribeToAds() {
  KelAdController* ads = KelAdController::Instance();
  // The controller is looked for once, during Initialize. If there is none, both ids stay 0 and
  // OnDestroy has nothing to undo.
  if (!ads) return;
  _adRevenueSubscription = ads->AdRevenueCollected.Subscribe(
      this,
      [this](const AdRevenueInformation& information) { OnAdControllerRevenue(information); });
  _adStartedSubscription =
      ads->AdStarted.Subscribe(this, [this](SupportedAdTypes adType, const std::string& reason) {
        OnAdStarted(AdTypeName(adType), reason);
      });
}

// Turns the ad controller's own type into the report that attribution and analytics both receive,
// with the ad type written as its name.
void KelPackageMediator::OnAdControllerRevenue(const AdRevenueInformation& information) {
  AdRevenueReport report;
  report.adFormat = std::string(AdTypeName(information.KelAdType()));
  report.networkName = information.Network();
  report.placement = information.Placement();
  report.adUnitIdentifier = information.Unit();
  report.adapterName = information.AdapterName();
  report.revenue = information.Revenue();
  report.impressionCount = information.ImpressionCount();
  OnAdRevenueCollected(report);
}

void KelPackageMediator::OnLevelCompletionCalled(const std::string& levelStatus,
                                                 const std::string& outcomeReason, int levelNumber,
                                                 double time, bool isSuccessful) {
  if (KelAnalyticsController* analytics = KelAnalyticsController::Instance()) {
    analytics->SendLevelCompletionEvent(levelStatus, outcomeReason, levelNumber, time,
                                        isSuccessful);
  }
}

// The two receivers are checked separately, so analytics still gets the report when attribution is
// absent.
void KelPackageMediator::OnAdRevenueCollected(const AdRevenueReport& information) {
  if (KelAdjustController* attribution = KelAdjustController::Instance()) {
    attribution->ReportAdRevenue(information);
  }
  if (KelAnalyticsController* analytics = KelAnalyticsController::Instance()) {
    analytics->SendAdRevenueEvent(information);
  }
}

void KelPackageMediator::OnAdStarted(std::string_view adFormat, std::string_view reason) {
  if (KelAnalyticsController* analytics = KelAnalyticsController::Instance()) {
    analytics->SendAdImpressionEvent(adFormat, reason);
  }
}

void KelPackageMediator::SetStartupService(StartupServiceSlot slot,
                                           std::unique_ptr<IStartupService> service) {
  // Destroys the service that was in the slot. The new one is not started here, so it has to be in
  // place before the routine reaches its slot.
  _services[static_cast<int>(slot)] = std::move(service);
}

void KelPackageMediator::SetDependencyCheck(std::unique_ptr<IServiceDependencyCheck> check) {
  _dependencyCheck = std::move(check);
}

// An empty slot and a service that says it is not present both come back as null. Presence is
// asked on each call, so a service that stops being present is no longer waited for.
IStartupService* KelPackageMediator::ServiceAt(StartupServiceSlot slot) const {
  IStartupService* service = _services[static_cast<int>(slot)].get();
  return service && service->IsPresent() ? service : nullptr;
}

bool KelPackageMediator::IsReady(StartupServiceSlot slot) const {
  const IStartupService* service = ServiceAt(slot);
  return !service || service->IsReady();
}

bool KelPackageMediator::SdkInitializationProcessEnded() const {
  // With ads present but unready and the other three slots empty, the first check already returns
  // false; once ads is ready, all four pass.
  for (StartupServiceSlot slot : kAwaited) {
    if (!IsReady(slot)) return false;
  }
  return true;
}

void KelPackageMediator::Initialize(float sdkInitializationWaitTime) {
  // _isInitialized would not do as the guard, because it stays false during the wait: a second
  // call then would subscribe again and run a second routine.
  if (_initializeCalled) {
    KelLogger::Log("KelPackageMediator is already initialized", KelLogger::LogType::Warning);
    return;
  }
  _initializeCalled = true;
  // Keeps the entity across scene loads, so the wait and the forwarding outlast the scene that
  // began them.
  runtime().DontDestroyOnLoad(&entity());
  _sdkInitializationWaitTime = sdkInitializationWaitTime;
  // Connected before the routine is started, so reports raised while services are starting are
  // forwarded too.
  VantaroLevelBehaviour::LevelCompletionCalled.Subscribe(
      this, &KelPackageMediator::OnLevelCompletionCalled);
  SubscribeToAds();
  StartCoroutine(SdkInitializationRoutine());
}

void KelPackageMediator::InitializeService(StartupServiceSlot slot,
                                           std::function<void()> onInitialized) {
  IStartupService* service = ServiceAt(slot);
  if (!service) {
    KelLogger::Log(fmt::format("{0} is not part of this run; start-up does not wait for it",
                               StartupServiceSlotName(slot)),
                   KelLogger::LogType::Debug);
    if (onInitialized) onInitialized();  // what waits on it goes ahead
    return;
  }
  // From here the service decides when the callback runs, which may be well after this call
  // returns.
  service->Initialize(std::move(onInitialized));
}

void KelPackageMediator::OnDependenciesChecked(DependencyStatus status) {
  // Any other status leaves both services unstarted. If they are present and not ready, the wait
  // then runs to its time limit.
  if (status != DependencyStatus::Available) {
    engine::Log::Error(fmt::format("Could not resolve all Firebase dependencies: {0}",
                                   DependencyStatusName(status)));
    return;
  }
  InitializeService(StartupServiceSlot::RemoteConfig);
  InitializeService(StartupServiceSlot::Analytics);
}

engine::Routine KelPackageMediator::SdkInitializationRoutine() {
  KelLogger::Log(fmt::format("Started sdk initialization process at: {0}", SecondsSinceStart()),
                 KelLogger::LogType::Debug);

  InitializeService(StartupServiceSlot::Notifications);
  // SetDependencyCheck can supply a different check up to this point.
  if (!_dependencyCheck) {
    _dependencyCheck =
        std::make_unique<LocalServiceDependencyCheck>(runtime().GetService<MainThreadDispatcher>());
  }
  // The callbacks below may run after the mediator is destroyed; the Ref lets them notice that,
  // where a captured this would dangle.
  engine::Ref<KelPackageMediator> self(this);
  _dependencyCheck->CheckAndFixDependencies([self](DependencyStatus status) {
    if (self.Alive()) self->OnDependenciesChecked(status);
  });
  InitializeService(StartupServiceSlot::InAppReview);
  // Attribution starts from the callback of ads, so it cannot get ahead of it. When ads is absent,
  // InitializeService runs the callback at once and attribution starts within this call.
  InitializeService(StartupServiceSlot::Ads, [self] {
    if (self.Alive()) self->InitializeService(StartupServiceSlot::Attribution);
  });

  float remaining = _sdkInitializationWaitTime;
  // A limit of 0 or less skips the loop, which also keeps the division below from having a zero
  // divisor. If everything is ready at the first check, no progress is raised at all.
  while (remaining > 0 && !SdkInitializationProcessEnded()) {
    co_await engine::NextFrame{};
    // Raised before the subtraction, so the first share is 0 and the last stays below 1. With a
    // limit of 7 and frames of 0.5 s, the shares run 0, 0.071 and so on up to 6.5 / 7 = 0.929; the
    // end itself is told by SdkInitializationCompleted.
    InitializationPercentageUpdated.Raise((_sdkInitializationWaitTime - remaining) /
                                          _sdkInitializationWaitTime);
    remaining -= engine::Time::DeltaTime();
  }

  KelLogger::Log(
      fmt::format("Sdk initialization process ended with sdks managed to initialize: "
                  "{0} at {1}",
                  SdkInitializationProcessEnded() ? "True" : "False", SecondsSinceStart()),
      KelLogger::LogType::Debug);
  // Set before the event, so handlers that ask isInitialized() see start-up as ended. The remote
  // configuration controller reads it too, and drops a fetch that completes after this point.
  _isInitialized = true;
  SdkInitializationCompleted.Raise();
}

}  // namespace vantaro
