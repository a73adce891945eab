#pragma once
// The chest panel's way out once the keys are spent: a rewarded button for 3 more keys and,
// a moment later, a no-thanks button, with the out-of-keys caption. The rewarded button shows
// only while rewarded ads can be asked for; while its ad runs it is off, and it comes back when
// the ad ends without a reward or cannot show, and at the latest 2 seconds after it went off.
// A reward is handed on once per watched ad, and only while the group is open.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/game/screens/elements/buttons_back_on_timer.h"
#include "src/packages/ad/rewarded_ad_session.h"

namespace engine {
class Button;
class Entity;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class ChestPanelRewardedAndNoThanksGroup : public engine::Component {
 public:
  static constexpr const char* RewardedAdReason = "Rewarded button of chest panel clicked.";

  // Designer-set.
  engine::Ref<engine::Button> _rewardedButton;
  engine::Ref<engine::Button> _noThanksButton;
  float _noThanksButtonOpenDelay = 1.0f;
  engine::Ref<engine::Entity> _outOfKeysText;

  static void Describe(engine::FieldList<ChestPanelRewardedAndNoThanksGroup>& fields);

  // Shows the group (the no-thanks button after its delay) or hides it.
  void Toggle(bool open, std::function<void()> onRewardedEarned,
              std::function<void()> onNoThanksClicked);
  // Drops a running ad: a reward that still arrives is handed to no one.
  void CancelAd();
  bool IsOpen() const { return _open; }

  void OnRewardedButtonClicked();

 protected:
  void OnDisable() override;

 private:
  engine::Routine ShowNoThanksLater();
  void SetRewardedInteractable(bool on);

  std::function<void()> _rewardEarnedCallback;
  RewardedAdSession _ad;
  engine::RoutineHandle _noThanksDelay;
  ButtonsBackOnTimer _buttonsBack;
  bool _open = false;
};

}  // namespace vantaro
