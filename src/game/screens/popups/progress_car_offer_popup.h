#pragma once
// The car earned by playing, offered once its progress is complete (the game over panel opens
// it): watch a rewarded ad and the car is the player's and the car in use at once; say no and
// the next locked progress car is the one in progress, from zero. Either way the decision is
// sent to analytics ("progress_car_offer_result"), and the game over panel goes on once the
// popup has closed.
//
// The rewarded button is off while its ad runs and back when the ad ends without a reward (the
// player may try again or say no). One reward unlocks one car: the popup decides once per
// opening, and a reward arriving after it closed unlocks nothing.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "src/packages/ad/rewarded_ad_session.h"
#include "src/ui_frames/kel_frame_parameter_base.h"
#include "src/ui_frames/kel_popup_base.h"

namespace engine {
class Button;
class Image;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class ProgressCarOfferPopup;

class ProgressCarOfferPopupParameters : public KelFrameParameters<ProgressCarOfferPopup> {
 public:
  ProgressCarOfferPopupParameters(std::string carIcon, std::string carName,
                                  std::function<void()> callbackOnPopupClose)
      : _carIcon(std::move(carIcon)),
        _carName(std::move(carName)),
        _callbackOnPopupClose(std::move(callbackOnPopupClose)) {}
  const std::string& CarIcon() const { return _carIcon; }
  const std::string& CarName() const { return _carName; }
  // Run when the popup has closed; may be empty.
  const std::function<void()>& CallbackOnPopupClose() const { return _callbackOnPopupClose; }

 private:
  std::string _carIcon;
  std::string _carName;
  std::function<void()> _callbackOnPopupClose;
};

class ProgressCarOfferPopup : public KelPopupBase {
 public:
  static constexpr const char* RewardedAdReason = "Progress car unlock.";

  // Designer-set.
  engine::Ref<engine::Image> _carIcon;
  engine::Ref<engine::Button> _rewardedAdButton;
  engine::Ref<engine::Button> _noThanksButton;

  static void Describe(engine::FieldList<ProgressCarOfferPopup>& fields);

  void Initialize() override;
  void OnRewardedButtonClicked();
  void OnNoThanksClicked();

  bool HasDecided() const { return _decided; }

 protected:
  void DoBeforeOpening() override;
  void DoBeforeClosing() override;
  void DoAfterClosing() override;

 private:
  std::shared_ptr<ProgressCarOfferPopupParameters> Parameters() const {
    return FrameParameters<ProgressCarOfferPopupParameters>();
  }
  void OnRewardEarned();
  void ClosePopup();
  void SetRewardedInteractable(bool on);

  RewardedAdSession _ad;
  bool _decided = false;
};

}  // namespace vantaro
