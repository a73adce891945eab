/*
 * Passes banner requests to the adapter and the adapter's banner events back to this format's
 * listeners. Switching the format also shows or hides the banner, through the same ToggleBanner
 * that callers use directly.
 */
#include "src/packages/ad/kel_ad_banner_controller.h"

#include <fmt/format.h>

#include "src/logger/kel_logger.h"

namespace vantaro {

void KelAdBannerController::SubscribeToAdapter() {
  ListenToFormat(AdAdapter.BannerLoaded, AdAdapter.BannerStarted, AdAdapter.BannerFinished,
                 AdAdapter.BannerStatusChanged);
  // ListenToFormat takes no toggle event, so this one is forwarded separately.
  Listen(AdAdapter.BannerToggled, [this](bool isEnabled) { BannerToggled.Raise(isEnabled); });
}

void KelAdBannerController::LoadAd() {
  LogDebug("[ADTEST: ADBANNERCONTROLLER] Load Banner");
  AdAdapter.LoadBanner();
}

void KelAdBannerController::StartAd() {
  LogDebug("[ADTEST: ADBANNERCONTROLLER] Start Banner");
  AdAdapter.StartBanner();
}

void KelAdBannerController::DisposeController() {
  LogDebug("[ADTEST: ADBANNERCONTROLLER] Disposing");
  AdAdapter.DisposeBanners();
}

void KelAdBannerController::SwitchState(AdTypeControllerState newState) {
  KelAdTypeControllerBase::SwitchState(newState);
  // Follows the base class's switch; a state other than Active hides the banner.
  ToggleBanner(newState == AdTypeControllerState::Active);
}

void KelAdBannerController::ToggleBanner(bool isEnabled) {
  LogDebug(
      fmt::format("[ADTEST: ADBANNERCONTROLLER] Toggle Banner {0}", isEnabled ? "True" : "False"));
  AdAdapter.ToggleBanners(isEnabled);
}

}  // namespace vantaro
