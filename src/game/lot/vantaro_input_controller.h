#pragma once
// The one game-wide decision whether the current lot's foremost car may drive on, made by the
// input mode the remote "input_type" names ("Tap", "Hold" or "Mix"), and kept true through a
// combo when the remote "combo_finishes_the_level" is on. The lots follow its change event; the
// level hands the lots' cars and road join detectors a query of it (MayDriveQuery).
//
//   VantaroInputController::Instance()->Initialize(LotRemoteTuning::GetInputType(),
//   lot->RoadJoinDetector());
//   ...
//   VantaroInputController::Instance()->DeInitialize();  // lot cleared, level over
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/game/lot/car_join_combo.h"
#include "src/game/lot/sub_input_controller_base.h"
#include "src/utils/singleton_component.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class RoadJoinDetector;

class VantaroInputController : public SingletonComponent<VantaroInputController> {
 public:
  static void Describe(engine::FieldList<VantaroInputController>& fields);

  // The decision after every change of the mode and at every combo start and end.
  static inline engine::Event<bool> MoveCarStatusChanged;

  // How many car releases taps may queue.
  int _maxExitOrderCount = 2;

  // Drops any mode and waits for the detector's lot to have a car at its stop point, then
  // starts the named mode; meanwhile cars do not move.
  void Initialize(const std::string& subInputName, RoadJoinDetector* roadJoinDetector);
  // Drops the mode, the wait and the combo subscriptions; raises MoveCarStatusChanged(false)
  // when a mode was active.
  void DeInitialize();

  bool ShouldMoveCars() const;

  SubInputControllerBase* ActiveSubInput() const { return _activeSubInput.get(); }
  bool IsWaitingForFirstCar() const { return _waitForFirstCar.IsRunning(); }
  bool ComboEnabled() const { return _comboEnabled; }

 protected:
  void OnDestroy() override;

 private:
  void Reset();
  void DropCombo();
  engine::Routine WaitForFirstCarThenStart(std::string subInputName,
                                           engine::Ref<RoadJoinDetector> detector);
  std::unique_ptr<SubInputControllerBase> MakeSubInput(const std::string& name,
                                                       RoadJoinDetector* detector);
  void OnMoveCarStatusChanged(bool);
  void OnComboStarted(const std::vector<engine::Color>&);
  void OnComboEnded();

  engine::Ref<ICarJoinCombo> _carJoinComboBehaviour;
  engine::Ref<RoadJoinDetector> _roadJoinDetector;
  std::unique_ptr<SubInputControllerBase> _activeSubInput;
  engine::SubscriptionId _modeSubscription = 0;
  engine::RoutineHandle _waitForFirstCar;
  bool _comboEnabled = false;
};

}  // namespace vantaro
