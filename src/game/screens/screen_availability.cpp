/*
 * Answers whether a screen or service can be used by looking it up at the moment of the call;
 * without the controller concerned the answer is no.
 */
#include "src/game/screens/screen_availability.h"

#include <vector>

#include "engine/core/entity.h"
#include "src/packages/ad/kel_ad_controller.h"
#include "src/ui_frames/kel_popup_base.h"
#include "src/ui_frames/kel_ui_controller.h"

namespace vantaro::ScreenAvailability {

bool HasPanel(std::string_view key) {
  const KelUIController* controller = KelUIController::Instance();
  return controller && controller->FindPanel(key) != nullptr;
}

bool HasPopup(std::string_view key) {
  const KelUIController* controller = KelUIController::Instance();
  if (!controller) return false;
  std::vector<KelPopupBase*> popups;
  // Inactive popups have to be included, or one that exists but is not showing would count as
  // missing. Keys are compared with each popup's ContextKey.
  controller->entity().GetComponentsInChildren(popups, /*includeInactive=*/true);
  for (const KelPopupBase* popup : popups) {
    if (popup->ContextKey() == key) return true;
  }
  return false;
}

bool RewardedAdsAvailable() {
  const KelAdController* ads = KelAdController::Instance();
  return ads && ads->RewardedAdsAvailable();
}

}  // namespace vantaro::ScreenAvailability
