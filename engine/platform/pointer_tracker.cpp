/*
 * Keeps the live pointer state apart from a short queue of transitions still to be shown. Press
 * and Release update both; Sample takes one queued entry a call and returns the live state once
 * the queue is empty. Move changes only the live state, so a queued transition keeps the position
 * where it happened.
 */
#include "engine/platform/pointer_tracker.h"

#include <algorithm>

namespace engine {

void PointerTracker::Queue(bool down, const Vec2& position) {
  // Of eight entries, the last six slide to the front; dropping just one would leave two presses
  // or two releases in a row.
  if (_queued == kMaxQueued) {
    std::move(_queue.begin() + 2, _queue.end(), _queue.begin());
    _queued -= 2;
  }
  _queue[_queued++] = {down, position};
}

void PointerTracker::Press(std::int64_t source, const Vec2& position) {
  if (_held) return;
  _held = true;
  _source = source;
  _current = {true, position};
  Queue(true, position);
}

void PointerTracker::Release(std::int64_t source, const Vec2& position) {
  if (!_held || source != _source) return;
  _held = false;
  _current = {false, position};
  Queue(false, position);
}

void PointerTracker::Move(std::int64_t source, const Vec2& position) {
  // The mouse hovers without a press; a finger only moves while it is down.
  if (_held ? source != _source : source != kMouse) return;
  _current.position = position;
}

void PointerTracker::Cancel() {
  if (_held) Release(_source, _current.position);
}

PointerSample PointerTracker::Sample() {
  if (_queued == 0) return _current;
  const PointerSample shown = _queue[0];
  std::move(_queue.begin() + 1, _queue.begin() + _queued, _queue.begin());
  --_queued;
  return shown;
}

}  // namespace engine
