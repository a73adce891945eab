/*
 * Shows and hides the hand hint. PlayTutorial starts an endless scale tween held in
 * _handAnimation, and ResetElement ends it and restores the hand.
 */
#include "src/game/screens/elements/tutorial_element.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"

namespace vantaro {

static const engine::RegisterComponent<TutorialElement> kTutorialElementComponent{
    "TutorialElement"};

void TutorialElement::Describe(engine::FieldList<TutorialElement>& fields) {
  fields.Add("handIcon", &TutorialElement::handIcon);
}

void TutorialElement::PlayTutorial() {
  entity().SetActive(true);
  // Ends an earlier pulse first, so that two tweens never drive the same scale.
  _handAnimation.Kill();
  engine::RectTransform* hand = handIcon.Get();
  if (!hand) return;
  // Grows to 1.2 in 0.6 seconds and shrinks back in another 0.6.
  _handAnimation = engine::tweens::Scale(hand->transform(), PulseScale, PulseSeconds)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1, engine::LoopType::Yoyo);
}

void TutorialElement::ResetElement() {
  entity().SetActive(false);
  _handAnimation.Kill();
  // A killed tween leaves the scale where it stopped, for example at 1.1.
  if (engine::RectTransform* hand = handIcon.Get()) hand->SetLocalScale({1, 1, 1});
}

}  // namespace vantaro
