/*
 * Adds the fail panel's two buttons and its countdown length to the field list of the panel type
 * given as Self, after the fields of the base panel.
 */
#pragma once
// The designer fields both fail panels list (level_fail_panel.h).
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/game/screens/panels/level_fail_panel.h"
#include "src/ui_frames/kel_ui_frame_fields.h"

namespace vantaro {

template <class Self>
void LevelFailPanel::Describe(engine::FieldList<Self>& fields) {
  KelPanelBase::Describe(fields);
  fields.Add("_skipLevelButton", &LevelFailPanel::_skipLevelButton)
      .Add("_tryAgainButton", &LevelFailPanel::_tryAgainButton)
      .Add("_skipButtonCooldownInSeconds", &LevelFailPanel::_skipButtonCooldownInSeconds);
}

}  // namespace vantaro
