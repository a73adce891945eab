#pragma once
// The built-in player's finger on the real pointer: it presses, holds and lets go in screen
// pixels through engine::PointerInput, like the window does for a person. Every position is
// put on the grid a pointer script writes (4 decimals of the viewport), so a recording of the
// run replays on exactly the same pixels.
#include "engine/core/math.h"

namespace engine {
class PointerInput;
}

namespace vantaro::autoplay {

class PointerHand {
 public:
  // Long enough to be seen as a press and short of the 150 ms that makes it a hold.
  static constexpr double kTapSeconds = 0.06;

  explicit PointerHand(engine::PointerInput& pointer) : _pointer(pointer) {}

  // The screen point nearest to `screen` that a pointer script can name.
  static engine::Vec2 OnScriptGrid(engine::Vec2 screen);

  void Press(engine::Vec2 screen, double now);
  void Release();
  // A press let go of by Update after kTapSeconds.
  void Tap(engine::Vec2 screen, double now);
  // Lets go of a tap that is due.
  void Update(double now);

  bool IsDown() const { return _down; }
  bool IsTapping() const { return _releaseAt >= 0; }
  double PressedAt() const { return _pressedAt; }

 private:
  engine::PointerInput& _pointer;
  engine::Vec2 _position{0, 0};
  bool _down = false;
  double _pressedAt = 0;
  double _releaseAt = -1;
};

}  // namespace vantaro::autoplay
