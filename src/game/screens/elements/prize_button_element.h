#pragma once
// The prize button of a mission row. A finished mission's button reads "Collect" at full
// opacity; an unfinished one reads "Prize", dimmed to half and not pressable. The rewarded
// mission's button is always pressable and shows the ad picture: it starts a rewarded ad
// ("rewarded_mission") and claims only when that ad's reward arrives.
//
// A press claims through the static Clicked (the popup pays and replaces the mission); the
// button takes no second press until it is set up again. The ad's subscriptions belong to the
// one ad it started and are dropped by CancelRewardedAd when the popup closes, so the reward
// of any later ad claims nothing.
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "src/game/screens/elements/buttons_back_on_timer.h"
#include "src/packages/ad/rewarded_ad_session.h"

namespace engine {
class Button;
class CanvasGroup;
class Entity;
class RectTransform;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class PrizeButtonElement : public engine::Component {
 public:
  static constexpr float DimmedAlpha = 0.5f;
  static constexpr const char* RewardedAdReason = "rewarded_mission";

  // (mission id) a prize was asked for: pressed, or its rewarded ad was watched.
  static inline engine::Event<int> Clicked;

  // Designer-set.
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Button> _selfButton;
  engine::Ref<engine::Text> _prizeText;
  engine::Ref<engine::Text> _coinRewardText;
  engine::Ref<engine::Entity> _rewardedImage;
  engine::Ref<engine::Entity> _missionImage;
  engine::Asset<engine::Template> _coinIcon;       // a flying coin
  engine::Ref<engine::RectTransform> _coinTarget;  // the coin counter

  static void Describe(engine::FieldList<PrizeButtonElement>& fields);

  void Initialize(bool isInteractable, bool isRewarded, int coinReward, int missionId);
  // The coins of a paid prize fly from the button to the counter (a picture only).
  void PlayCoinFlyIn(int coins);
  // Drops the ad this button started: nothing it brings claims any more.
  void CancelRewardedAd() { _rewardedAd.Cancel(); }

  int MissionId() const { return _missionId; }
  bool IsRewarded() const { return _isRewarded; }
  // A press now would claim a finished mission's prize (no ad).
  bool CanBeCollected() const;

 private:
  void OnNormalClick();
  void OnRewardedClick();
  void SetPressable(bool pressable);
  void SetPressableWhileAdRuns(bool pressable);

  int _missionId = -1;
  int _coinReward = 0;
  bool _isRewarded = false;
  RewardedAdSession _rewardedAd;
  ButtonsBackOnTimer _pressableAgain;
};

}  // namespace vantaro
