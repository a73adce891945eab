#pragma once
// The pulsing hand of the main menu that shows where to touch.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class TutorialElement : public engine::Component {
 public:
  static constexpr float PulseScale = 1.2f;
  static constexpr float PulseSeconds = 0.6f;

  engine::Ref<engine::RectTransform> handIcon;  // designer-set

  static void Describe(engine::FieldList<TutorialElement>& fields);

  // Shows the element and pulses the hand for ever.
  void PlayTutorial();
  // Hides the element, stops the pulse and puts the hand back at scale 1.
  void ResetElement();
  bool IsPulsing() const { return _handAnimation.IsActive(); }

 private:
  engine::Tween _handAnimation;
};

}  // namespace vantaro
