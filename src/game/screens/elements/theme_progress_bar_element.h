#pragma once
// One level slot of the theme strip: a default or a bonus look, filled when played, blinking
// when it is the level about to be played.
#include <span>

#include "engine/assets/enum_names.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Entity;
class Image;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class ThemeProgressBarElement : public engine::Component {
 public:
  enum class ThemeProgressBarLevelType { Default = 0, Bonus = 1 };

  static constexpr float BlinkSeconds = 0.75f;

  // Designer-set.
  engine::Ref<engine::Entity> defaultGroup;
  engine::Ref<engine::Entity> bonusGroup;
  engine::Ref<engine::Entity> defaultGroupCompletedImage;
  engine::Ref<engine::Entity> bonusGroupCompletedImage;
  engine::Ref<engine::Image> defaultGroupCurrentImage;
  engine::Ref<engine::Image> bonusGroupCurrentImage;

  static void Describe(engine::FieldList<ThemeProgressBarElement>& fields);

  // Shows the slot in the look of its type. The slot is reused from level to level, so what
  // the last call showed is cleared first.
  void SetBarElementPhase(ThemeProgressBarLevelType type, bool isCompleted, bool isCurrent);
  bool IsBlinking() const { return currentLevelIndicatorTween.IsActive(); }

 protected:
  void OnDisable() override;

 private:
  void StopBlinking();

  engine::Tween currentLevelIndicatorTween;
};

std::span<const engine::EnumName<ThemeProgressBarElement::ThemeProgressBarLevelType>> EnumNames(
    ThemeProgressBarElement::ThemeProgressBarLevelType);

}  // namespace vantaro
