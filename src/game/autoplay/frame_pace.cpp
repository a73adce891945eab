#include "src/game/autoplay/frame_pace.h"

#include <algorithm>

#include "engine/core/time.h"

namespace vantaro::autoplay {
namespace {
// Before any frame was seen: the rate the game asks for.
constexpr float kAssumedFrameSeconds = 1.0f / 60.0f;
}  // namespace

void FramePace::Observe(const engine::TimeState& time) {
  _thisFrame = time.deltaTime;
  _fixedStep = time.fixedDeltaTime;
  _frames[_next] = time.deltaTime;
  _next = (_next + 1) % kFramesKept;
  _count = std::min(_count + 1, kFramesKept);
}

float FramePace::ExpectedFrameSeconds() const {
  if (_count == 0) return kAssumedFrameSeconds;
  double sum = 0;
  for (int i = 0; i < _count; ++i) sum += _frames[i];
  return static_cast<float>(sum / _count);
}

float FramePace::PressToMoveSeconds() const {
  const float next = ExpectedFrameSeconds();
  const float thisFrame = _count == 0 ? next : _thisFrame;
  // Steps do not line up with frames: the first one after the press is read comes within a
  // step, or within a frame when frames are shorter.
  return thisFrame + next + std::min(next, _fixedStep);
}

}  // namespace vantaro::autoplay
