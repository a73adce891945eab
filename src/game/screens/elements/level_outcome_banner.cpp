/*
 * Pops a line of text up over the level and reports whether it is visible. Enabling the component
 * hides the label, Show fills and activates it and starts the scale tween, and IsShown reads the
 * state back from the label itself.
 */
#include "src/game/screens/elements/level_outcome_banner.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/core/entity.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"

namespace vantaro {

static const engine::RegisterComponent<LevelOutcomeBanner> kLevelOutcomeBannerComponent{
    "LevelOutcomeBanner"};

void LevelOutcomeBanner::Describe(engine::FieldList<LevelOutcomeBanner>& fields) {
  fields.Add("_label", &LevelOutcomeBanner::_label);
}

void LevelOutcomeBanner::OnEnable() {
  // Hides the label's entity and leaves the component enabled.
  if (engine::Text* label = _label.Get()) label->entity().SetActive(false);
}

void LevelOutcomeBanner::Show(const std::string& keyword) {
  engine::Text* label = _label.Get();
  if (!label) return;
  label->SetKeyword(keyword);
  engine::Entity& shown = label->entity();
  shown.SetActive(true);
  engine::Transform& t = shown.transform();
  // Set before the tween, so a repeated Show pops from 0.4 again. OutBack swells a little past
  // full size before settling at 1.
  t.SetLocalScale(engine::Vec3{PopFromScale});
  // On the real clock: the level's end plays in slow motion.
  engine::tweens::Scale(t, 1.0f, PopSeconds).SetEase(engine::Ease::OutBack).SetUnscaledTime();
}

bool LevelOutcomeBanner::IsShown() const {
  const engine::Text* label = _label.Get();
  // Asks for the whole hierarchy, so a label under a hidden parent does not count as shown.
  return label && label->entity().ActiveInHierarchy();
}

}  // namespace vantaro
