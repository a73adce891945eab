/*
 * Draws one slot of the theme strip by switching child objects on and off. SetBarElementPhase
 * first clears the previous state through StopBlinking, then shows the group of the requested
 * type, and starts an endless alpha tween if the slot is the current one. The tween is the only
 * state kept between calls, and disabling the component ends it as well.
 */
#include "src/game/screens/elements/theme_progress_bar_element.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/image.h"
#include "src/game/screens/elements/widget_tweens.h"

namespace vantaro {

static const engine::RegisterComponent<ThemeProgressBarElement> kThemeProgressBarElementComponent{
    "ThemeProgressBarElement"};

namespace {
void ShowBarPart(const engine::Ref<engine::Entity>& entity, bool shown) {
  if (engine::Entity* e = entity.Get()) e->SetActive(shown);
}
void ShowBarPart(const engine::Ref<engine::Image>& image, bool shown) {
  if (engine::Image* i = image.Get()) i->entity().SetActive(shown);
}
}  // namespace

void ThemeProgressBarElement::Describe(engine::FieldList<ThemeProgressBarElement>& fields) {
  using E = ThemeProgressBarElement;
  fields.Add("defaultGroup", &E::defaultGroup)
      .Add("bonusGroup", &E::bonusGroup)
      .Add("defaultGroupCompletedImage", &E::defaultGroupCompletedImage)
      .Add("bonusGroupCompletedImage", &E::bonusGroupCompletedImage)
      .Add("defaultGroupCurrentImage", &E::defaultGroupCurrentImage)
      .Add("bonusGroupCurrentImage", &E::bonusGroupCurrentImage);
}

void ThemeProgressBarElement::SetBarElementPhase(ThemeProgressBarLevelType type, bool isCompleted,
                                                 bool isCurrent) {
  // The strip hides surplus bars by deactivating them, so a reused bar has to be switched on again
  // here.
  entity().SetActive(true);
  // Hides both current-level images, so the early returns below leave a slot without a marker
  // rather than with the one from the last call.
  StopBlinking();
  const bool bonus = type == ThemeProgressBarLevelType::Bonus;
  ShowBarPart(defaultGroup, !bonus);
  ShowBarPart(bonusGroup, bonus);
  // Completed images depend on type and state: a completed bonus slot shows the bonus image and
  // hides the default one.
  ShowBarPart(defaultGroupCompletedImage, !bonus && isCompleted);
  ShowBarPart(bonusGroupCompletedImage, bonus && isCompleted);
  if (!isCurrent) return;
  engine::Image* current = (bonus ? bonusGroupCurrentImage : defaultGroupCurrentImage).Get();
  if (!current) return;
  current->entity().SetActive(true);
  // Fades from alpha 1 to 0 in 0.75 seconds and back again, so one full blink takes 1.5 seconds;
  // -1 repeats it without end.
  currentLevelIndicatorTween = WidgetTweens::Alpha(*current, 0, BlinkSeconds)
                                   .SetEase(engine::Ease::Linear)
                                   .SetLoops(-1, engine::LoopType::Yoyo);
}

void ThemeProgressBarElement::OnDisable() { StopBlinking(); }

void ThemeProgressBarElement::StopBlinking() {
  // Killed before the alpha is reset, so that the tween cannot write over the restored value.
  currentLevelIndicatorTween.Kill();
  for (const engine::Ref<engine::Image>& image :
       {defaultGroupCurrentImage, bonusGroupCurrentImage}) {
    // A tween stopped halfway may leave the alpha at 0.4, say; the next blink would then start
    // from there instead of from fully opaque.
    if (engine::Image* i = image.Get()) i->SetAlpha(1);
    ShowBarPart(image, false);
  }
}

std::span<const engine::EnumName<ThemeProgressBarElement::ThemeProgressBarLevelType>> EnumNames(
    ThemeProgressBarElement::ThemeProgressBarLevelType) {
  using T = ThemeProgressBarElement::ThemeProgressBarLevelType;
  // Static, because the returned span points into this array after the function has ended.
  static constexpr engine::EnumName<T> kNames[] = {{"Default", T::Default}, {"Bonus", T::Bonus}};
  return kNames;
}

}  // namespace vantaro
