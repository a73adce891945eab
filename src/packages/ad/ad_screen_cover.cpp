/*
 * Asks the ad controller; without one, the game counts as uncovered.
 */
#include "src/packages/ad/ad_screen_cover.h"

#include "src/packages/ad/kel_ad_controller.h"

namespace vantaro::AdScreenCover {

bool IsCovered() {
  const KelAdController* ads = KelAdController::Instance();
  return ads && ads->IsFullScreenAdShowing();
}

}  // namespace vantaro::AdScreenCover
