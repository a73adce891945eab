#pragma once
// Before a bonus level: a card that tells of the bonus and a play button. Play closes it; once
// it has closed the level's callback opens the main menu.
#include <functional>
#include <utility>

#include "engine/core/object.h"
#include "src/ui_frames/kel_frame_parameter_base.h"
#include "src/ui_frames/kel_panel_base.h"

namespace engine {
class Button;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class BonusLevelStartPanel;

class BonusLevelStartPanelParameters : public KelFrameParameters<BonusLevelStartPanel> {
 public:
  explicit BonusLevelStartPanelParameters(std::function<void()> afterClosing)
      : doAfterClosing(std::move(afterClosing)) {}
  std::function<void()> doAfterClosing;  // run when the panel has closed
};

class BonusLevelStartPanel : public KelPanelBase {
 public:
  engine::Ref<engine::Button> _playButton;  // designer-set

  static void Describe(engine::FieldList<BonusLevelStartPanel>& fields);

  void Initialize() override;
  void OnPlayButtonClicked();

 protected:
  void DoAfterClosing() override;
};

}  // namespace vantaro
