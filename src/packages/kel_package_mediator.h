#pragma once
// Starts the external services in a fixed order when the game launches, waits for them up to
// a time limit while reporting the elapsed share of it, then tells the game that start-up has
// ended, whether or not every service made it in time.
//
//   mediator->SdkInitializationCompleted.Subscribe(this, &Game::OnServicesStarted);
//   mediator->InitializationPercentageUpdated.Subscribe(this, &Game::OnStartupProgress);
//   mediator->Initialize(7);
//
// Each service sits in its slot (startup_service.h). Notifications, remote configuration,
// analytics, review, ads and attribution are there from the start (each present when its
// controller is in the scene). An empty slot is skipped with a log line and counts as ready,
// so start-up ends as soon as every service that is there is ready.
//
// From Initialize on it forwards: the level cycle's reports to analytics, the ad controller's
// paid impressions to attribution and then analytics (OnAdRevenueCollected), and its started
// ads to analytics (OnAdStarted).
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "src/packages/ad/kel_ad_types.h"
#include "src/packages/ad_revenue_report.h"
#include "src/packages/sdk/service_dependency_check.h"
#include "src/packages/startup_service.h"
#include "src/utils/singleton_component.h"

namespace vantaro {

class KelPackageMediator : public SingletonComponent<KelPackageMediator> {
 public:
  void SetStartupService(StartupServiceSlot slot, std::unique_ptr<IStartupService> service);
  // Without one, the local check is used (every dependency available).
  void SetDependencyCheck(std::unique_ptr<IServiceDependencyCheck> check);

  // Once, by the game at creation, after it subscribed to both events.
  void Initialize(float sdkInitializationWaitTime);

  // Raised once, when start-up ends.
  engine::Event<> SdkInitializationCompleted;
  // Each frame of the wait: the share of the wait limit that has passed, 0 to 1.
  engine::Event<float> InitializationPercentageUpdated;

  float SDKInitializationWaitTime() const { return _sdkInitializationWaitTime; }
  // Start-up has ended.
  bool isInitialized() const { return _isInitialized; }
  // Ads, attribution, remote configuration and analytics have all started.
  bool SdkInitializationProcessEnded() const;

  // Called while the game applies remote values; nothing to do here.
  void UpdateRemoteValues() {}

  // A paid ad impression: attribution first, then analytics.
  void OnAdRevenueCollected(const AdRevenueReport& information);
  // A started interstitial or rewarded ad, by its format's name, with the screen's reason.
  void OnAdStarted(std::string_view adFormat, std::string_view reason);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine SdkInitializationRoutine();
  // Starts the slot's service, or logs that it is not there.
  void InitializeService(StartupServiceSlot slot, std::function<void()> onInitialized = {});
  void OnDependenciesChecked(DependencyStatus status);
  bool IsReady(StartupServiceSlot slot) const;
  IStartupService* ServiceAt(StartupServiceSlot slot) const;
  void OnLevelCompletionCalled(const std::string& levelStatus, const std::string& outcomeReason,
                               int levelNumber, double time, bool isSuccessful);
  // The ad controller's two reports, connected at Initialize.
  void SubscribeToAds();
  void OnAdControllerRevenue(const AdRevenueInformation& information);

  std::array<std::unique_ptr<IStartupService>, static_cast<int>(StartupServiceSlot::kCount)>
      _services;
  std::unique_ptr<IServiceDependencyCheck> _dependencyCheck;
  float _sdkInitializationWaitTime = 0;
  bool _initializeCalled = false;
  bool _isInitialized = false;
  engine::SubscriptionId _adRevenueSubscription = 0;
  engine::SubscriptionId _adStartedSubscription = 0;
};

}  // namespace vantaro
