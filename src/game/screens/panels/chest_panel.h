#pragma once
// The chests a full set of keys opens at the end of a level, before the end screen. Each key
// opens one chest, which pays coins or, at most once per opening, gives a still-locked coin car
// (which is then the car in use); after every opened chest the closed ones are drawn again
// (chest_draw.h). With the keys spent the player may watch one rewarded ad for 3 more keys, or
// leave; once those 3 are spent the panel closes by itself a second later. A hint shows the
// best prize of the table in use. The level's callback (open the end screen) runs once the
// panel has closed.
//
// Every key, coin and car goes through the Economy at the tap that opens the chest; the
// chest's opening animation only shows it. While the panel waits to close by itself all UI
// input is off; it comes back however the panel closes.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/ui_frames/kel_frame_parameter_base.h"
#include "src/ui_frames/kel_panel_base.h"

namespace engine {
class Image;
class RectTransform;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class ChestItemElement;
class ChestPanel;
class ChestPanelRewardedAndNoThanksGroup;
struct ChestPrize;

class ChestPanelParameters : public KelFrameParameters<ChestPanel> {
 public:
  explicit ChestPanelParameters(std::function<void()> doAfterClose)
      : DoAfterClose(std::move(doAfterClose)) {}
  std::function<void()> DoAfterClose;  // run when the panel has closed; may be empty
};

class ChestPanel : public KelPanelBase {
 public:
  static constexpr int RewardedKeyCount = 3;
  static constexpr float AutoCloseSeconds = 1.0f;
  static constexpr float IdleStepSeconds = 0.15f;
  static constexpr float OutOfKeysPulseScale = 1.3f;
  static constexpr float OutOfKeysPulseSeconds = 0.2f;
  static constexpr int OutOfKeysPulseLoops = 4;

  // Designer-set.
  std::vector<engine::Ref<engine::Image>> _ownedKeyImages;  // slot i lit while more than i keys
  std::vector<engine::Ref<ChestItemElement>> _chestItemElements;
  std::string _lockedSprite;
  std::string _unlockedSprite;
  engine::Ref<ChestPanelRewardedAndNoThanksGroup> _rewardedAndNoThanksGroup;
  engine::Ref<engine::Image> _bestPrizeCarHintImage;
  engine::Ref<engine::Image> _bestPrizeCoinHintImage;
  engine::Ref<engine::Text> _bestPrizeHintCoinText;
  engine::Ref<engine::RectTransform> _outOfKeysText;

  static void Describe(engine::FieldList<ChestPanel>& fields);

  // A chest was tapped (the element hands itself over while it is clickable).
  void OnChestClicked(ChestItemElement& chest);
  void OnRewardedKeysEarned();
  void OnNoThanksClicked();

  // For the screen's own checks.
  bool CarCanBeWon() const { return _shouldPickFromDropTableWithCar; }
  const std::string& CarToWin() const { return _randomCarName; }
  bool RewardedWatched() const { return _rewardedWatched; }
  bool IsClosingByItself() const { return _autoCloseRoutine.IsRunning(); }
  bool BlocksInput() const { return _inputBlocked; }

 protected:
  void DoBeforeOpening() override;
  void DoAfterOpening() override;
  void DoBeforeClosing() override;
  void DoAfterClosing() override;
  void ResetFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void UpdateElements();
  bool DrawClosedChests();
  void ShowKeys(int keyCount);
  void ShowBestPrize();
  void PulseOutOfKeys();
  void StartIdleAnimation(float initialWait);
  void StopIdleAnimation();
  engine::Routine IdleAnimation(float initialWait);
  engine::Routine CloseByItself();
  void BlockInput(bool blocked);
  void ClosePanel();

  std::string CoinSprite() const;
  std::string CarIcon(const std::string& carName) const;

  engine::RoutineHandle _idleAnimationRoutine;
  engine::RoutineHandle _autoCloseRoutine;
  std::string _randomCarName;
  bool _shouldPickFromDropTableWithCar = false;
  bool _rewardedWatched = false;
  bool _shouldDoIdleAnimation = false;
  bool _inputBlocked = false;
};

}  // namespace vantaro
