/*
 * Counts presses that begin off the user interface and zeroes the count on a release off it; cars
 * may move in between.
 */
#include "src/game/lot/tap_and_hold_input.h"

#include "src/input/kel_input_controller.h"

namespace vantaro {

TapAndHoldInput::TapAndHoldInput() {
  Listen(KelInputController::OnPressStarted, [this](engine::Vec2, bool overUI) {
    if (!overUI) SetTapCount(_tapCount + 1);
  });
  Listen(KelInputController::OnPressCompleted, [this](engine::Vec2, bool overUI, bool) {
    if (!overUI) SetTapCount(0);
  });
}

}  // namespace vantaro
