#pragma once
// The banner: switched on it loads and shows itself; off it hides. ToggleBanner shows or hides
// it without switching the format.
#include "src/packages/ad/kel_ad_type_controller_base.h"

namespace vantaro {

class KelAdBannerController final : public KelAdTypeControllerBase {
 public:
  engine::Event<bool> BannerToggled;

  void LoadAd() override;
  void StartAd() override;
  void DisposeController() override;
  void SwitchState(AdTypeControllerState newState) override;
  void ToggleBanner(bool isEnabled);

 protected:
  void SubscribeToAdapter() override;

 private:
  friend class KelAdTypeControllerBase;
  explicit KelAdBannerController(KelAdAdapterBase& adapter) : KelAdTypeControllerBase(adapter) {}
};

}  // namespace vantaro
