#pragma once
// One chest of the chest panel: a closed chest that wobbles now and then, and, once opened,
// the prize it held (coins with their amount, or a car) popping out of it while the chest
// fades. A chest tapped while it wobbles opens when the wobble ends.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class ChestItemElement : public engine::Component {
 public:
  static constexpr float WobbleScale = 1.2f;
  static constexpr float WobbleUpSeconds = 0.25f;
  static constexpr float WobbleDownSeconds = 0.3f;
  static constexpr float ChestFadeSeconds = 0.35f;
  static constexpr float RewardRise = 50;
  static constexpr float RewardRiseSeconds = 0.75f;
  static constexpr float RewardSettleSeconds = 0.3f;
  static constexpr float RewardRiseScale = 0.35f;

  // Designer-set.
  engine::Ref<engine::Image> _chestImage;
  engine::Ref<engine::Image> _rewardImage;
  engine::Ref<engine::Text> _coinText;
  engine::Ref<engine::RectTransform> _rewardItem;  // holds the reward picture and text

  static void Describe(engine::FieldList<ChestItemElement>& fields);

  using ClickAction = std::function<void(ChestItemElement&)>;
  // A chest holding coins (carName empty) or a car (coinAmount 0), closed and clickable.
  void Initialize(const std::string& lockedSprite, const std::string& unlockedSprite,
                  const std::string& rewardSprite, ClickAction onClickAction, int coinAmount,
                  const std::string& carName);
  void SetLocked(const std::string& lockedSprite);
  // Opened: no longer clickable; the opening plays now, or once a running wobble has ended.
  void SetUnlocked();
  void DoIdleAnimation();

  int CoinAmount() const { return _coinAmount; }
  const std::string& CarName() const { return _carName; }
  bool IsOpened() const { return !_isClickable; }
  bool IsWobbling() const { return _idleAnimationSequence.IsActive(); }
  bool IsPlayingOpening() const { return _opening.IsActive(); }
  // The element's own button (taken at creation).
  engine::Button* SelfButton() const { return _selfButton.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClicked();
  void PlayOpening();
  void KillTweens();

  engine::Ref<engine::Button> _selfButton;
  ClickAction _onClickAction;
  std::function<void()> _callbackOnIdleAnimationTweenComplete;
  engine::Sequence _idleAnimationSequence;
  engine::Sequence _opening;
  std::string _unlockedSprite;
  std::string _rewardSprite;
  std::string _carName;
  int _coinAmount = 0;
  bool _isClickable = false;
  engine::Vec2 _initialLocalPosOfRewardImage{0, 0};
  // The coin picture's tint (taken at creation); a car's picture shows in its own colours.
  engine::Color _coinRewardColor = engine::Color::White();
};

}  // namespace vantaro
