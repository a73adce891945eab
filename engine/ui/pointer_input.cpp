/*
 * Turns pointer reports that may come at any moment into at most one press or release per frame.
 * SetPointer keeps the newest state and appends each change to a ring buffer; Sample, hooked to
 * the input phase, takes one change from the front, or reports the newest state when none wait.
 */
#include "engine/ui/pointer_input.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

PointerInput::PointerInput(Runtime& runtime) : _runtime(runtime) {
  _hook = runtime.Hook(Phase::Input).Subscribe([this] { Sample(); });
}

PointerInput::~PointerInput() { _runtime.Hook(Phase::Input).UnSubscribe(_hook); }

void PointerInput::SetPointer(bool down, Vec2 screenPosition) {
  _latestPosition = screenPosition;
  if (down == _latestDown) return;
  _latestDown = down;
  if (_queueCount == kQueueCapacity) {
    // Far more presses than frames: keep the state right, lose the oldest press-release pair.
    _droppedSinceSample += 2;
    // Queued changes alternate between press and release, so removing two (16 become 14) leaves
    // the same kind in front and no frame sees two presses in a row.
    _queueStart = (_queueStart + 2) % kQueueCapacity;
    _queueCount -= 2;
  }
  _queue[(_queueStart + _queueCount) % kQueueCapacity] = {down, screenPosition};
  ++_queueCount;
}

void PointerInput::Sample() {
  if (_droppedSinceSample > 0) {
    Log::Warning(
        fmt::format("pointer input: {} presses and releases dropped since the last "
                    "frame (more than {} queued)",
                    _droppedSinceSample, kQueueCapacity));
    _droppedSinceSample = 0;
  }
  const Vec2 previous = _frame.position;
  _frame.wentDown = _frame.wentUp = false;
  if (_queueCount > 0) {
    const Change change = _queue[_queueStart];
    _queueStart = (_queueStart + 1) % kQueueCapacity;
    --_queueCount;
    _frame.wentDown = change.down;
    _frame.wentUp = !change.down;
    _frame.down = change.down;
    _frame.position = change.position;  // where it happened; later moves show next frame
  } else {
    _frame.down = _latestDown;
    _frame.position = _latestPosition;
  }
  _frame.delta = _frame.position - previous;
}

}  // namespace engine
