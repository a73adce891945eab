/*
 * Supplies the bonus-level variant of the fail panel with its own countdown image and its own
 * parameter type, while the shared behaviour stays in LevelFailPanel.
 */
#include "src/game/screens/panels/bonus_level_fail_panel.h"

#include "engine/assets/component_registry.h"
#include "engine/ui/image.h"
#include "src/game/screens/panels/level_fail_panel_fields.h"

namespace vantaro {

static const engine::RegisterComponent<BonusLevelFailPanel> kBonusLevelFailPanelComponent{
    "BonusLevelFailPanel"};

void BonusLevelFailPanel::Describe(engine::FieldList<BonusLevelFailPanel>& fields) {
  // Registers the inherited fields too; without this call they would be missing from this panel's
  // description.
  LevelFailPanel::Describe(fields);
  fields.Add("_revieveButtonFillImage", &BonusLevelFailPanel::_revieveButtonFillImage);
}

KelLevelBehaviourBase* BonusLevelFailPanel::ParametersLevel() const {
  const auto parameters = FrameParameters<BonusLevelFailPanelParameters>();
  // Null when the panel has no parameters of this type, so the caller has to allow for a missing
  // level.
  return parameters ? parameters->level.Get() : nullptr;
}

}  // namespace vantaro
