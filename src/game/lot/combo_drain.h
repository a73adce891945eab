#pragma once
// The per-frame rule that empties a combo bar: each frame after the first, once the frame times
// add up to (frame time / drain time), the bar loses (frame time / drain time) and the count
// starts over. With a drain time of a second or more that is one step every frame, so a full
// bar empties in the drain time. A drain time not above 0 never steps.
#include <optional>

namespace vantaro {

class ComboDrain {
 public:
  // Starts counting again; the next frame only starts the count.
  void Restart() {
    _accumulated = 0;
    _skipNextFrame = true;
  }
  // The share of the bar this frame takes off, or none.
  std::optional<float> Step(float frameSeconds, float drainSeconds) {
    if (_skipNextFrame) {
      _skipNextFrame = false;
      return std::nullopt;
    }
    if (!(drainSeconds > 0) || !(frameSeconds > 0)) return std::nullopt;
    _accumulated += frameSeconds;
    const float share = frameSeconds / drainSeconds;
    if (_accumulated < share) return std::nullopt;
    _accumulated = 0;
    return share;
  }

 private:
  float _accumulated = 0;
  bool _skipNextFrame = true;
};

}  // namespace vantaro
