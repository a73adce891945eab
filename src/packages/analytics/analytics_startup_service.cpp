/*
 * Forwards the start-up steps to the KelAnalyticsController singleton, looking it up on each call
 * and keeping no state of its own.
 */
#include "src/packages/analytics/analytics_startup_service.h"

#include "src/packages/analytics/kel_analytics_controller.h"

namespace vantaro {

bool AnalyticsStartupService::IsPresent() const { return KelAnalyticsController::Instance(); }

void AnalyticsStartupService::Initialize(std::function<void()> onInitialized) {
  if (KelAnalyticsController* analytics = KelAnalyticsController::Instance()) {
    analytics->Initialize();
  }
  // Called even without a controller, so start-up does not wait on analytics that are absent.
  if (onInitialized) onInitialized();
}

bool AnalyticsStartupService::IsReady() const {
  const KelAnalyticsController* analytics = KelAnalyticsController::Instance();
  return analytics && analytics->CurrentStatus() != KelAnalyticsControllerStatus::NotInitialized;
}

}  // namespace vantaro
