#pragma once
// The left-car prize on the game over panel: the cars the last level cleared fly into a bar;
// each fills one notch, and a full bar pays its coins, starts the next step of the ladder and
// takes the rest of the cars.
//
// The record is brought up to date as soon as the animation is built: a full bar is reset,
// the next step started, the leftover cars counted toward it and its coins credited, all at
// once, so nothing is lost when the player leaves mid-animation. The bar and the coins that
// fly to the counter only show it.
#include <functional>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class RectTransform;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class LeftLotCarProgressElement : public engine::Component {
 public:
  static constexpr float StartDelay = 0.25f;
  static constexpr float CarsFlySeconds = 0.75f;
  static constexpr float NotchSeconds = 0.1f;
  static constexpr float EmptySeconds = 0.25f;
  static constexpr int FlyingCoinCount = 5;
  static constexpr float CoinInterval = 0.15f;
  static constexpr float CoinFlySeconds = 0.75f;

  // Designer-set.
  engine::Ref<engine::Image> _progressFill;
  engine::Ref<engine::Text> _progressText;
  engine::Ref<engine::Text> _leftCarCountLastLevelText;
  engine::Ref<engine::Text> _coinRewardAmountText;
  engine::Ref<engine::RectTransform> _leftCarsParent;        // the picture of the cleared cars
  engine::Ref<engine::RectTransform> _leftCarsParentTarget;  // where it flies to
  engine::Ref<engine::RectTransform> _coinIcon;              // where the flying coins start
  engine::Ref<engine::RectTransform> _coinIconTarget;        // where they land
  engine::Asset<engine::Template> _flyingCoinTemplate;       // one flying coin

  static void Describe(engine::FieldList<LeftLotCarProgressElement>& fields);

  // ownedCarCount already holds the last level's cars.
  void Initialize(int ownedCarCount, int requiredCarCount, int leftCarCountLastLevel,
                  int coinReward);
  void Toggle(bool open);
  // Brings the record up to date (see above) and plays it; callbackOnFinish when it has ended.
  void StartAnimation(std::function<void()> callbackOnFinish);

  int OwnedCarCount() const { return _ownedCarCount; }
  int RequiredCarCount() const { return _requiredCarCount; }
  bool IsAnimating() const { return _sequence.IsActive(); }

 protected:
  void Awake() override;

 private:
  void ShowProgress(int owned, int required);
  void StartCoinFlight();

  engine::Vec2 _leftCarsParentOriginalPos{0, 0};
  engine::Vec2 _leftCarsParentOriginalAnchorMin{0.5f, 0.5f};
  engine::Vec2 _leftCarsParentOriginalAnchorMax{0.5f, 0.5f};
  int _ownedCarCount = 0;  // before the last level
  int _requiredCarCount = 0;
  int _leftCarCountLastLevel = 0;
  engine::Sequence _sequence;
  engine::Sequence _coinFlight;
};

}  // namespace vantaro
