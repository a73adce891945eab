/*
 * Adds one per press below the limit and subtracts one per joining car, with no lower bound: from
 * -1, cars move after two presses.
 */
#include "src/game/lot/tap_input.h"

#include "src/game/lot/road_join_detector.h"
#include "src/input/kel_input_controller.h"

namespace vantaro {

TapInput::TapInput(int maxExitOrderCount) : _maxExitOrderCount(maxExitOrderCount) {
  Listen(KelInputController::OnPressStarted, [this](engine::Vec2, bool overUI) {
    if (!overUI && _tapCount < _maxExitOrderCount) SetTapCount(_tapCount + 1);
  });
  Listen(RoadJoinDetector::CarJoiningTheRoad,
         [this](LotCarBehaviour*) { SetTapCount(_tapCount - 1); });
}

}  // namespace vantaro
