#pragma once
// The designer fields every frame has; a registered screen lists them first:
//
//   void GameOverPanel::Describe(engine::FieldList<GameOverPanel>& fields) {
//     KelPanelBase::Describe(fields);
//     fields.Add("continueButton", &GameOverPanel::continueButton);
//   }
#include "engine/assets/field_list.h"
#include "src/ui_frames/kel_ui_frame_base.h"

namespace vantaro {

template <class Self>
void KelUIFrameBase::Describe(engine::FieldList<Self>& fields) {
  fields.Add("OpeningAnimationType", &KelUIFrameBase::OpeningAnimationType)
      .Add("ClosingAnimationType", &KelUIFrameBase::ClosingAnimationType)
      .Add("openingEaseType", &KelUIFrameBase::openingEaseType)
      .Add("openingAnimationDuration", &KelUIFrameBase::openingAnimationDuration)
      .Add("closingEaseType", &KelUIFrameBase::closingEaseType)
      .Add("closingAnimationDuration", &KelUIFrameBase::closingAnimationDuration);
}

}  // namespace vantaro
