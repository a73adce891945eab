/*
 * Lets start-up drive KelAdjustController, looking its instance up anew on each call; without one,
 * the service is absent and never ready.
 */
#include "src/packages/attribution/attribution_startup_service.h"

#include "src/packages/attribution/kel_adjust_controller.h"

namespace vantaro {

bool AttributionStartupService::IsPresent() const { return KelAdjustController::Instance(); }

void AttributionStartupService::Initialize(std::function<void()> onInitialized) {
  if (KelAdjustController* attribution = KelAdjustController::Instance()) {
    attribution->Initialize();
  }
  // Runs before Initialize returns, and also when there is no controller to start.
  if (onInitialized) onInitialized();
}

bool AttributionStartupService::IsReady() const {
  const KelAdjustController* attribution = KelAdjustController::Instance();
  return attribution && attribution->CurrentStatus() != KelAdjustStatus::NotInitialized;
}

}  // namespace vantaro
