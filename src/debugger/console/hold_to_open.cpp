/*
 * Times a press frame by frame and reports either a drag or a finished hold.
 */
#include "src/debugger/console/hold_to_open.h"

namespace vantaro {

void HoldToOpen::Press(engine::Vec2 position) {
  _isPressing = true;
  _currentPressTime = 0;
  _pressPosition = position;
}

HoldToOpen::Step HoldToOpen::Frame(engine::Vec2 pointer, float frameSeconds) {
  if (!_isPressing) return {};
  if (glm::distance(pointer, _pressPosition) > DragDistance) return {.dragging = true};
  _currentPressTime += frameSeconds;
  if (_currentPressTime <= OpenPressTime) return {};
  // Ending the press here makes the request a single one: later frames return an empty step until
  // Press is called again.
  Release();
  return {.open = true};
}

void HoldToOpen::Release() {
  _isPressing = false;
  _currentPressTime = 0;
}

}  // namespace vantaro
