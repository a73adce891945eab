#include "src/game/screens/panels/bonus_level_start_panel.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "src/ui_frames/kel_ui_frame_fields.h"

namespace vantaro {

static const engine::RegisterComponent<BonusLevelStartPanel> kBonusLevelStartPanelComponent{
    "BonusLevelStartPanel"};

void BonusLevelStartPanel::Describe(engine::FieldList<BonusLevelStartPanel>& fields) {
  KelPanelBase::Describe(fields);
  fields.Add("_playButton", &BonusLevelStartPanel::_playButton);
}

void BonusLevelStartPanel::Initialize() {
  KelPanelBase::Initialize();
  if (engine::Button* play = _playButton.Get())
    play->ReplaceListeners([this] { OnPlayButtonClicked(); });
}

void BonusLevelStartPanel::OnPlayButtonClicked() {
  if (State() == FrameState::Open) Close();
}

// The request for the main menu is made while this panel is still current; the controller
// serves it right after.
void BonusLevelStartPanel::DoAfterClosing() {
  const auto parameters = FrameParameters<BonusLevelStartPanelParameters>();
  if (parameters && parameters->doAfterClosing) parameters->doAfterClosing();
  KelPanelBase::DoAfterClosing();
}

}  // namespace vantaro
