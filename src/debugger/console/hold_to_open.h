#pragma once
// The open button's press: held still (within 10 units of where it began) for more than a
// second it asks to open; moved farther it drags the button along, and the time held does not
// grow while the pointer stays that far away.
#include "engine/core/math.h"

namespace vantaro {

class HoldToOpen {
 public:
  static constexpr float OpenPressTime = 1;
  static constexpr float DragDistance = 10;

  struct Step {
    bool dragging = false;  // move the button to the pointer
    bool open = false;      // the hold is complete; the press has ended
  };

  void Press(engine::Vec2 position);
  // One frame of the press with the pointer where it is now; nothing while not pressed.
  Step Frame(engine::Vec2 pointer, float frameSeconds);
  void Release();

  bool IsPressing() const { return _isPressing; }
  float PressTime() const { return _currentPressTime; }

 private:
  float _currentPressTime = 0;
  bool _isPressing = false;
  engine::Vec2 _pressPosition{0, 0};
};

}  // namespace vantaro
