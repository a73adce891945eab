#pragma once
// Starts the external services in a fixed order when the game launches, waits for them up to
// a time limit while reporting the elapsed share of it, then tells the game that start-up has
// ended, whether or not every service made it in time.
//
//   mediator->SdkInitializationCompleted.Subscribe(this, &Game::OnServicesStarted);
//   mediator->InitializationPercentageUpdated.Subscribe(this, &Game::OnStartupProgress);
//   mediator->Initialize(7);
//
// Each service sits in its slot (startup_service.h); remote configuration and ads are there
// from the start, the others are placed by their packages with SetStartupService before
// Initialize. An empty slot is skipped with a log line and counts as ready, so start-up ends
// as soon as every service that is there is ready.
//
// From Initialize on it forwards what the ad controller reports: each paid impression to
// attribution, then to analytics, and each started ad to analytics as an impression. Those
// services take them from the three hooks below (attribution and analytics subscribe when
// they are set up; until then a forwarded record reaches nobody).
#include <array>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "src/packages/ad/kel_ad_types.h"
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

  // The forwarding hooks, raised in this order for each paid impression.
  engine::Event<const AdRevenueInformation&> AdRevenueForAttribution;
  engine::Event<const AdRevenueInformation&> AdRevenueForAnalytics;
  // Each displayed interstitial (reason "") and rewarded ad (its reason).
  engine::Event<SupportedAdTypes, const std::string&> AdImpressionForAnalytics;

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
  void SubscribeToAds();
  void OnAdRevenueCollected(const AdRevenueInformation& information);
  void OnAdStarted(SupportedAdTypes adType, const std::string& reason);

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
