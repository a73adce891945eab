#include "src/game/lot/mix_input.h"

#include "src/game/lot/lot_car_behaviour.h"
#include "src/game/lot/road_join_detector.h"
#include "src/input/kel_input_controller.h"

namespace vantaro {

MixInput::MixInput(RoadJoinDetector* roadJoinDetector, int maxOrderCount)
    : _roadJoinDetector(roadJoinDetector), _maxOrderCount(maxOrderCount) {
  Listen(KelInputController::OnPressStarted, [this](engine::Vec2, bool overUI) {
    _pressSeen = true;
    if (overUI) return;
    SetTapCount(1);
    LotCarBehaviour* waiting = nullptr;
    if (RoadJoinDetector* detector = _roadJoinDetector.Get();
        detector && detector->TryGetWaitingCarAtStopPoint(waiting)) {
      waiting->ForceExit();
    }
  });
  // A tap whose press came before this mode (the touch that closed the start screen while the
  // first car drew up) asked for no car: counting it would send one out unasked.
  Listen(KelInputController::Tapped, [this](bool startedOverUI) {
    if (_pressSeen && !startedOverUI && _carsShouldLeave < _maxOrderCount) ++_carsShouldLeave;
  });
  Listen(KelInputController::OnPressCompleted, [this](engine::Vec2, bool overUI, bool wasTap) {
    _pressSeen = false;
    if (overUI || wasTap) return;
    SetTapCount(0);
    _carsShouldLeave = 0;
  });
  Listen(RoadJoinDetector::CarJoiningTheRoad, [this](LotCarBehaviour*) {
    if (_carsShouldLeave > 0) --_carsShouldLeave;
    const KelInputController* pointer = KelInputController::Instance();
    SetTapCount(_carsShouldLeave > 0 || (pointer && pointer->IsPressing()) ? 1 : 0);
  });
}

}  // namespace vantaro
