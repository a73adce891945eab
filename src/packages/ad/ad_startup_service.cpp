/*
 * Passes start-up's questions on to the ad controller, looking it up afresh each time.
 */
#include "src/packages/ad/ad_startup_service.h"

#include <utility>

#include "src/packages/ad/kel_ad_controller.h"

namespace vantaro {

bool AdStartupService::IsPresent() const { return KelAdController::Instance() != nullptr; }

void AdStartupService::Initialize(std::function<void()> onInitialized) {
  // Without a controller the continuation is dropped uncalled, so a caller waiting for it should
  // ask IsPresent first.
  if (KelAdController* ads = KelAdController::Instance()) ads->Initialize(std::move(onInitialized));
}

bool AdStartupService::IsReady() const {
  const KelAdController* ads = KelAdController::Instance();
  return ads && ads->CurrentAdControllerMode() != AdControllerMode::NotInitialized;
}

}  // namespace vantaro
