/*
 * Moves the button with the pointer and asks for the console after a long hold. Pointer events
 * start and end the press, while Update feeds HoldToOpen the position and time in between and acts
 * on its answer.
 */
#include "src/debugger/console/kel_debugger_open_button.h"

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"

namespace vantaro {

void KelDebuggerOpenButton::OnPointerDown(const engine::PointerEvent& event) {
  _press.Press(event.position);
}

void KelDebuggerOpenButton::OnPointerUp(const engine::PointerEvent&) { _press.Release(); }

void KelDebuggerOpenButton::Update() {
  if (!_press.IsPressing()) return;
  const engine::Vec2 pointer = runtime().GetService<engine::PointerInput>().Position();
  const HoldToOpen::Step step = _press.Frame(pointer, engine::Time::UnscaledDeltaTime());
  if (step.dragging) MoveTo(pointer);
  if (step.open) OpenRequested.Raise();
}

void KelDebuggerOpenButton::MoveTo(engine::Vec2 screenPoint) {
  auto* rect = entity().GetComponent<engine::RectTransform>();
  const auto* canvas = entity().GetComponentInParent<engine::Canvas>(true);
  // A scale of 0 or less would make the division below meaningless. At scale 2, pixel (400, 200)
  // becomes canvas point (200, 100).
  if (!rect || !canvas || canvas->ScaleFactor() <= 0) return;
  // Anchored at the canvas's bottom-left corner: canvas units from there.
  rect->SetAnchoredPosition(screenPoint / canvas->ScaleFactor());
}

}  // namespace vantaro
