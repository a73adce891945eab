/*
 * Combines the active mode's answer with the combo state and raises the result on a static event.
 * Initialize clears what came before, follows the detector's combo and starts a coroutine that
 * creates the mode once a car waits at the stop point. From then on, changes of the mode and combo
 * starts and ends each work out the answer anew through ShouldMoveCars. Reset and DropCombo are
 * the teardown shared by Initialize, DeInitialize and OnDestroy.
 */
#include "src/game/lot/vantaro_input_controller.h"

#include <fmt/format.h>

#include "engine/assets/component_registry.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/game/lot/lot_remote_tuning.h"
#include "src/game/lot/mix_input.h"
#include "src/game/lot/road_join_detector.h"
#include "src/game/lot/tap_and_hold_input.h"
#include "src/game/lot/tap_input.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<VantaroInputController> kVantaroInputControllerComponent{
    "VantaroInputController"};

void VantaroInputController::Describe(engine::FieldList<VantaroInputController>& fields) {
  fields.Add("_maxExitOrderCount", &VantaroInputController::_maxExitOrderCount);
}

bool VantaroInputController::ShouldMoveCars() const {
  // A combo alone does not move cars: its flag can only turn an existing mode's no into a yes.
  if (!_activeSubInput) return false;
  return _activeSubInput->ShouldMoveCars() ||
         (_comboEnabled && LotRemoteTuning::GetComboFinishesTheLevel());
}

void VantaroInputController::Reset() {
  // A wait left running could still create a mode for the earlier lot after this teardown.
  StopCoroutine(_waitForFirstCar);
  if (_activeSubInput) {
    // Has to precede reset(), which destroys the event this id belongs to.
    _activeSubInput->MoveCarStatusChanged.UnSubscribe(_modeSubscription);
    _activeSubInput->DeInitialize();
    _activeSubInput.reset();
  }
  _comboEnabled = false;
}

void VantaroInputController::DropCombo() {
  if (ICarJoinCombo* combo = _carJoinComboBehaviour.Get()) {
    combo->ComboStarted.UnSubscribe(this, &VantaroInputController::OnComboStarted);
    combo->ComboEnded.UnSubscribe(this, &VantaroInputController::OnComboEnded);
  }
  _carJoinComboBehaviour.Reset();
}

void VantaroInputController::Initialize(const std::string& subInputName,
                                        RoadJoinDetector* roadJoinDetector) {
  Reset();
  DropCombo();
  _roadJoinDetector = roadJoinDetector;
  _carJoinComboBehaviour =
      roadJoinDetector ? roadJoinDetector->carJoinComboBehaviour : engine::Ref<ICarJoinCombo>();
  _waitForFirstCar = StartCoroutine(WaitForFirstCarThenStart(subInputName, _roadJoinDetector));
  // Followed from now on rather than from the mode's start, so a combo that begins during the wait
  // already counts when the mode appears.
  if (ICarJoinCombo* combo = _carJoinComboBehaviour.Get()) {
    combo->ComboStarted.Subscribe(this, &VantaroInputController::OnComboStarted);
    combo->ComboEnded.Subscribe(this, &VantaroInputController::OnComboEnded);
  }
}

void VantaroInputController::DeInitialize() {
  // Read before Reset clears the mode; ending during the wait raises no event.
  const bool hadMode = _activeSubInput != nullptr;
  Reset();
  DropCombo();
  if (hadMode) MoveCarStatusChanged.Raise(false);
}

void VantaroInputController::OnDestroy() {
  Reset();
  DropCombo();
}

// The name is taken by value and the detector as a Ref because the coroutine outlives the call
// that starts it.
engine::Routine VantaroInputController::WaitForFirstCarThenStart(
    std::string subInputName, engine::Ref<RoadJoinDetector> detector) {
  // A detector destroyed meanwhile ends the wait without a mode. (Named, not a temporary of
  // the co_await: see engine/core/routine.h.)
  engine::WaitUntil firstCarAtStopPoint{[detector] {
    LotCarBehaviour* car = nullptr;
    RoadJoinDetector* d = detector.Get();
    return !d || d->TryGetWaitingCarAtStopPoint(car);
  }};
  co_await firstCarAtStopPoint;
  RoadJoinDetector* d = detector.Get();
  if (!d) co_return;
  _activeSubInput = MakeSubInput(subInputName, d);
  if (!_activeSubInput) co_return;
  _modeSubscription = _activeSubInput->MoveCarStatusChanged.Subscribe(
      this, [this](bool moved) { OnMoveCarStatusChanged(moved); });
}

std::unique_ptr<SubInputControllerBase> VantaroInputController::MakeSubInput(
    const std::string& name, RoadJoinDetector* detector) {
  if (name == "Tap") return std::make_unique<TapInput>(_maxExitOrderCount);
  if (name == "Hold") return std::make_unique<TapAndHoldInput>();
  if (name == "Mix") return std::make_unique<MixInput>(detector, _maxExitOrderCount);
  // With an unknown name the coroutine ends without a mode, so ShouldMoveCars stays false until
  // another Initialize.
  ComponentExtensions::KelLog(
      *this,
      fmt::format("input type \"{}\" is none of Tap, Hold and Mix; cars will not move", name),
      KelLogger::LogType::Error);
  return nullptr;
}

// The mode's own value is ignored, since a combo can keep the answer true when the mode says no.
void VantaroInputController::OnMoveCarStatusChanged(bool) {
  MoveCarStatusChanged.Raise(ShouldMoveCars());
}

void VantaroInputController::OnComboStarted(const std::vector<engine::Color>&) {
  _comboEnabled = true;
  MoveCarStatusChanged.Raise(ShouldMoveCars());
}

void VantaroInputController::OnComboEnded() {
  // Cleared before the raise, so the mode alone decides: in "Tap", a count of 0 now sends false
  // and a count of 1 sends true.
  _comboEnabled = false;
  MoveCarStatusChanged.Raise(ShouldMoveCars());
}

}  // namespace vantaro
