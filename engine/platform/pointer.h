#pragma once
// The one pointer the game reads: the left mouse button or the first finger on a window, a
// script or the built-in player in a headless run. Whoever drives it calls SetState once a
// frame, in the input phase; the edges compare that call with the one before.
//
// Positions are pixels of the drawable with the origin at the bottom left, the same frame as
// Camera screen points.
#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace engine {

class Pointer final : public Service {
 public:
  Pointer() = default;
  explicit Pointer(Runtime&) {}

  void SetState(bool down, float x, float y) {
    _wentDown = down && !_down;
    _wentUp = !down && _down;
    _down = down;
    _position = {x, y};
  }

  bool IsDown() const { return _down; }
  bool WentDown() const { return _wentDown; }  // pressed in this frame
  bool WentUp() const { return _wentUp; }      // released in this frame
  const Vec2& Position() const { return _position; }

 private:
  bool _down = false;
  bool _wentDown = false;
  bool _wentUp = false;
  Vec2 _position{0, 0};
};

}  // namespace engine
