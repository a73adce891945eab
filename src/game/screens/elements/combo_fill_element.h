#pragma once
// The combo slots of the HUD (for the combo that is filled by collecting items and fired with a
// button): one small slot per collected item, and once all are filled the big button lights up
// and throbs until it is pressed.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "src/game/screens/elements/image_look.h"
#include "src/utils/singleton_component.h"

namespace engine {
class Button;
class Image;
class RectTransform;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class ComboFillElement : public SingletonComponent<ComboFillElement> {
 public:
  static constexpr int FullComboCount = 3;

  // Designer-set.
  engine::Ref<engine::Image> _bigButton;
  std::vector<engine::Ref<engine::Image>> _smallButtons;  // in slot order
  ImageLook _bigButtonActiveSprite;
  ImageLook _bigButtonDeActiveSprite;
  ImageLook _smallButtonActiveSprite;
  ImageLook _smallButtonDeActiveSprite;
  float _doScaleDuration = 0.4f;
  engine::Ref<engine::Button> _button;
  engine::Vec3 _doScaleVector{1.65f, 1.65f, 1.65f};
  engine::Vec3 _originalScale{1.5f, 1.5f, 1.5f};

  static void Describe(engine::FieldList<ComboFillElement>& fields);

  // Shows the slots empty, then filled up to the progress; the big button runs onClick.
  void Initialize(std::function<void()> onClickAction, int currentProgress);
  // Slot i filled when i < currentProgress; the big button lights once the stored combo
  // progress is full.
  void SetProgress(float currentProgress);
  // Every slot empty, the big button dark and still.
  void ResetProgress();
  void Hide();
  // Where a collected combo item flies: the slot of the item just counted. None once the
  // stored progress is past full.
  bool TryGetNextEmptySmallButtonPosition(engine::RectTransform*& slot) const;

  bool IsPulsing() const { return _comboTween.IsActive(); }

 private:
  void CheckFull();
  int StoredComboProgress() const;

  engine::Tween _comboTween;
};

}  // namespace vantaro
