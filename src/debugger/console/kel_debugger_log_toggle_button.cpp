/*
 * Reports a click on the filter button and plays the fold that goes with it. OnButtonClicked
 * raises the event first, so listeners act before the fold starts, then flips _isActive when the
 * fold ends.
 */
#include "src/debugger/console/kel_debugger_log_toggle_button.h"

#include <string>

#include "engine/core/entity.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vantaro {

void KelDebuggerLogToggleButton::Initialize() {
  if (engine::Button* button = selfButton.Get()) {
    button->ReplaceListeners([this] { OnButtonClicked(); });
  }
}

void KelDebuggerLogToggleButton::SetCount(int count) {
  if (engine::Text* text = logAmountText.Get()) text->SetText(std::to_string(count));
}

void KelDebuggerLogToggleButton::OnButtonClicked() {
  OnClicked.Raise(logType);
  engine::Button* button = selfButton.Get();
  // Blocked until done runs, so a second click cannot start another fold before _isActive has
  // flipped.
  if (button) button->SetInteractable(false);
  engine::Text* count = logAmountText.Get();
  if (count && _isActive) count->entity().SetActive(false);
  engine::Image* image = background.Get();
  const auto done = [this] {
    if (engine::Button* self = selfButton.Get()) self->SetInteractable(true);
    _isActive = !_isActive;
    if (engine::Text* text = logAmountText.Get()) text->entity().SetActive(_isActive);
  };
  if (!image) {
    done();
    return;
  }
  engine::Transform& shape = image->entity().transform();
  engine::Vec3 folded = shape.LocalScale();
  folded.y = _isActive ? 0.0f : 1.0f;
  // Unscaled time lets the fold finish, and the button unlock, even while the game's time scale is
  // 0.
  engine::tweens::Scale(shape, folded, FoldSeconds)
      .SetEase(engine::Ease::Linear)
      .SetUnscaledTime()
      .OnComplete(done);
}

}  // namespace vantaro
