#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace engine {

double FramePacer::FramePeriod(int targetFrameRate) const {
  if (targetFrameRate > 0) return 1.0 / targetFrameRate;
  return _vsync ? 0.0 : 1.0 / kFallbackFrameRate;
}

double FramePacer::WaitAfterFrame(double now, int targetFrameRate) {
  const double period = FramePeriod(targetFrameRate);
  if (period <= 0) {
    _started = false;
    return 0;
  }
  if (!_started) {
    // The first frame: its start is unknown, so count from its end.
    _started = true;
    _nextFrameAt = now + period;
  } else if (now >= _nextFrameAt + period) {
    // The frame ran past its slot: start the next at once and keep the rhythm from there.
    _nextFrameAt = now;
  } else {
    _nextFrameAt += period;
  }
  return std::max(0.0, _nextFrameAt - now);
}

}  // namespace engine
