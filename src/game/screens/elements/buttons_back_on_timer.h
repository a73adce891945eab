#pragma once
// Buttons a rewarded ad switched off come back on by themselves at the latest `Seconds` after
// they went off: an ad that never says it ended must not leave a screen without a way on. One
// per screen, bound to the screen's component (its routines run while it is active).
//
//   _buttonsBackOn.Start(*this, [this] { ToggleButtons(true); });  // when switching off
//   _buttonsBackOn.Stop(*this);                                     // when they are back
#include <functional>

#include "engine/core/routine.h"

namespace engine {
class Component;
}

namespace vantaro {

class ButtonsBackOnTimer {
 public:
  static constexpr float Seconds = 2.0f;

  // The buttons went off: `turnOn` runs `Seconds` later unless Stop comes first. A wait that
  // runs already is kept: the first switch-off counts. An inactive owner starts none.
  void Start(engine::Component& owner, std::function<void()> turnOn);
  // No wait left: the buttons are back, or only the ad's end may bring them back.
  void Stop(engine::Component& owner);
  bool IsRunning() const { return _wait.IsRunning(); }

 private:
  engine::RoutineHandle _wait;
};

}  // namespace vantaro
