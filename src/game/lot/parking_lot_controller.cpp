/*
 * Runs one parking lot through a level. Initialize picks the level's cars and hands them their
 * paths and distances, StartCars sets them going and makes this lot the current one, and the cars'
 * own events then shrink _carsOfThisLevel until the last one leaves and LotCleared is raised.
 * Initialize has to come first, because StartCars works on the list it fills. The foremost-car
 * queries, honk timer and combo colours share that list, whose refs can turn null between calls.
 * _isActivated gates the input's effect and _subscribed the listening, and the two change
 * independently. LateUpdate keeps the camera framed on the lot.
 */
#include "src/game/lot/parking_lot_controller.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/platform/covered_screen_bands.h"
#include "engine/render/camera.h"
#include "src/game/cars/selected_car_visual.h"
#include "src/game/lot/lot_camera_framing.h"
#include "src/game/lot/vantaro_input_controller.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<ParkingLotController> kParkingLotControllerComponent{
    "ParkingLotController"};

void ParkingLotController::Describe(engine::FieldList<ParkingLotController>& fields) {
  fields.Add("lotCamera", &ParkingLotController::lotCamera)
      .Add("roadJoinDetector", &ParkingLotController::roadJoinDetector)
      .Add("shack", &ParkingLotController::shack)
      .Add("_normalLotCarPaths", &ParkingLotController::_normalLotCarPaths)
      .Add("_reverseLotCarPaths", &ParkingLotController::_reverseLotCarPaths)
      .Add("comboMaterial", &ParkingLotController::comboMaterial)
      .Add("crashParticleTemplate", &ParkingLotController::crashParticleTemplate)
      .Add("_allCarsInTheLot", &ParkingLotController::_allCarsInTheLot)
      .Add("_normalPath", &ParkingLotController::_normalPath)
      .Add("_reversePath", &ParkingLotController::_reversePath)
      .Add("WaitingToJoinRoadDetector", &ParkingLotController::WaitingToJoinRoadDetector);
}

namespace {

constexpr float kComboColorStepSeconds = 0.75f;

// The lot being played in each run: the last one whose cars were started.
struct CurrentLotRecord final : engine::Service {
  explicit CurrentLotRecord(engine::Runtime&) {}
  engine::Ref<ParkingLotController> lot;
};

// The entry of a per-lot list, or (with an error naming the list) none.
bool TryGetAt(const std::vector<float>& list, int index, const char* listName, float& out) {
  // On failure `out` is left as it was, so the caller must go by the returned flag: a distance
  // still at 0 would look like a real one.
  if (index >= 0 && index < static_cast<int>(list.size())) {
    out = list[static_cast<size_t>(index)];
    return true;
  }
  KelLogger::Log(
      fmt::format("ParkingLotController: the level's {} has no entry for lot {}", listName, index),
      KelLogger::LogType::Error);
  return false;
}

}  // namespace

ParkingLotController* ParkingLotController::CurrentLot() {
  if (!engine::Runtime::HasCurrent()) return nullptr;
  // Null until a lot has had its cars started in this run, and null again once that lot is gone,
  // because the record holds a ref and does not own the lot.
  const auto* record = engine::Runtime::Current().FindService<CurrentLotRecord>();
  return record ? record->lot.Get() : nullptr;
}

void ParkingLotController::Initialize(const LevelData& levelData, int lotIndex, LevelType levelType,
                                      const MayDriveQuery& mayDrive) {
  // A lot index outside the level's list asks for no cars, so the lot comes up empty instead of
  // reading past the end.
  const int wanted = lotIndex >= 0 && lotIndex < static_cast<int>(levelData.CarCount.size())
                         ? levelData.CarCount[static_cast<size_t>(lotIndex)]
                         : 0;
  _carsOfThisLevel.clear();
  _comboMaterial = SharedMaterials::MakeOwn(comboMaterial);
  if (engine::VirtualCamera* camera = lotCamera.Get()) {
    // Later lots get lower priorities: lot 0 has 0, lot 2 has -2.
    camera->SetPriority(-lotIndex);
    camera->entity().SetActive(true);
    // Taken once and kept. FrameLotCamera moves this same transform, so reading it again on a
    // second Initialize would take a framed position for the designed one, and the offsets would
    // add up.
    if (!_designedCameraLocalPosition) {
      _designedCameraLocalPosition = camera->entity().transform().LocalPosition();
    }
  }
  GatherFramedPoints();
  _isReversed = levelData.IsReverse;
  // Asking for too many cars is reported but does not stop the setup: 8 wanted with 6 slots logs
  // the error and goes on with 6.
  if (wanted > CarCountOfLot()) {
    ComponentExtensions::KelLog(
        *this,
        fmt::format("the level asks for {} cars in lot {} but the lot has {} slots", wanted,
                    lotIndex, CarCountOfLot()),
        KelLogger::LogType::Error);
  }
  for (int i = 0; i < std::min(wanted, CarCountOfLot()); ++i) {
    LotCarBehaviour* car = _allCarsInTheLot[static_cast<size_t>(i)].Get();
    // An empty slot is skipped and not made up for by a later one, so the level can start with
    // fewer cars than it asked for.
    if (!car) continue;
    car->entity().SetActive(true);
    _carsOfThisLevel.emplace_back(car);
  }
  if (vantaro::RoadJoinDetector* detector = RoadJoinDetector())
    detector->Initialize(levelData, this, levelType, mayDrive);
  if (ShackBehaviour* barrier = shack.Get()) barrier->Initialize();

  const auto& paths = _isReversed ? _reverseLotCarPaths : _normalLotCarPaths;
  float stopDistance = 0;
  float joinDistance = 0;
  // The stop distance has a list for each of the four pairings of direction and vehicle, while the
  // join distance below depends on direction alone. Both are measured back from the path's end.
  const bool haveStop =
      _isReversed
          ? (levelData.IsBicycle
                 ? TryGetAt(levelData.StopDistanceBackwardsBicycleReverse(), lotIndex,
                            "StopDistanceBackwardsBicycleReverse", stopDistance)
                 : TryGetAt(levelData.StopDistanceBackwardsReverse(), lotIndex,
                            "StopDistanceBackwardsReverse", stopDistance))
          : (levelData.IsBicycle ? TryGetAt(levelData.StopDistanceBackwardsBicycle(), lotIndex,
                                            "StopDistanceBackwardsBicycle", stopDistance)
                                 : TryGetAt(levelData.StopDistanceBackwards(), lotIndex,
                                            "StopDistanceBackwards", stopDistance));
  const bool haveJoin = _isReversed
                            ? TryGetAt(levelData.RoadJoinDistanceBackwardsReverse(), lotIndex,
                                       "RoadJoinDistanceBackwardsReverse", joinDistance)
                            : TryGetAt(levelData.RoadJoinDistanceBackwards(), lotIndex,
                                       "RoadJoinDistanceBackwards", joinDistance);
  for (size_t i = 0; i < _carsOfThisLevel.size(); ++i) {
    LotCarBehaviour* car = _carsOfThisLevel[i].Get();
    car->ExitedLot.Subscribe(this, &ParkingLotController::OnCarLeft);
    if (CollectableCollectorBehaviour* collector = car->Collector()) {
      // What a car picks up while this lot's combo runs adds no fill.
      engine::Ref<vantaro::RoadJoinDetector> detector = roadJoinDetector;
      collector->comboIsActive = [detector] {
        const vantaro::RoadJoinDetector* d = detector.Get();
        return d && d->ComboIsActive();
      };
    }
    car->Crashed.Subscribe(this, &ParkingLotController::OnCarCrashed);
    // Paths are matched by position in _carsOfThisLevel, not by slot number. With slot 1 empty,
    // the car from slot 2 stands at position 1 and takes paths[1].
    engine::SplinePath* path = i < paths.size() ? paths[i].Get() : nullptr;
    if (!path || !haveStop || !haveJoin) {
      ComponentExtensions::KelLog(
          *this, fmt::format("car {} of lot {} has no exit path or distances", i, lotIndex),
          KelLogger::LogType::Error);
      // The car is not initialised but stays in the list with its events subscribed, so it still
      // counts as a car of this level.
      continue;
    }
    car->Initialize(path, levelData.MaxMovementSpeed, levelData.MaxMoveBackSpeed, stopDistance,
                    joinDistance, mayDrive);
  }
  ChangeCarVisuals();
}

void ParkingLotController::ChangeCarVisuals() { ChangeCarVisuals(SelectedCarVisual()); }

void ParkingLotController::ChangeCarVisuals(const engine::Asset<engine::Template>& visual) {
  // With no visual chosen the cars keep the look they already have.
  if (!visual) return;
  int restyled = 0;
  for (const auto& ref : _carsOfThisLevel) {
    LotCarBehaviour* car = ref.Get();
    if (!car) continue;
    // Ends the whole pass, not just this car's turn: a challenge car and the cars listed after it
    // keep their own look.
    if (car->isChallengeCar) break;
    if (car->ChangeVisualCarTemplate(visual)) ++restyled;
  }
  // Which model the player's car choice put in the lot, for a tester.
  ComponentExtensions::KelLog(*this, fmt::format("{} cars show {}", restyled, visual.Name()),
                              KelLogger::LogType::Debug);
}

void ParkingLotController::ChangeSpeedOfCars(float newSpeedValue) {
  for (const auto& ref : _carsOfThisLevel) {
    if (LotCarBehaviour* car = ref.Get()) car->ChangeMaxMovementSpeed(newSpeedValue);
  }
}

void ParkingLotController::GatherFramedPoints() {
  // How far past the exit the road must show: its lanes and the traffic on them.
  constexpr float kRoadShownBeyondExit = 2.5f;
  _framedPoints.clear();
  engine::Vec3 centre{0};
  int slots = 0;
  // Goes over the slots of the lot, not just the cars of this level, so the framing does not
  // depend on how many cars the level uses.
  for (const engine::Ref<LotCarBehaviour>& slot : _allCarsInTheLot) {
    const LotCarBehaviour* car = slot.Get();
    if (!car) continue;
    const engine::Transform& at = car->entity().transform();
    for (const engine::Vec3& corner : CarFootprintCorners(at.Position(), at.Rotation())) {
      _framedPoints.push_back(corner);
    }
    centre += at.Position();
    ++slots;
  }
  const vantaro::RoadJoinDetector* join = RoadJoinDetector();
  // Without a join point or any slot there is no exit direction to work out. The points gathered
  // so far stay, and the extra ones from AlsoFrame are not added.
  if (!join || slots == 0) return;
  centre /= static_cast<float>(slots);
  const engine::Vec3 exit = join->entity().transform().Position();
  engine::Vec3 outward = exit - centre;
  // Only the horizontal direction counts, so an exit set higher or lower than the cars does not
  // tilt the added road point. With the centre at z 0 and the exit at z 10, that point lies at z
  // 12.5.
  outward.y = 0;
  // An exit right above or below the centre has no horizontal direction, and normalising a zero
  // vector would put NaN into the framed points.
  if (glm::length(outward) < 1e-4f) return;
  outward = glm::normalize(outward);
  _framedPoints.push_back(exit);
  _framedPoints.push_back(exit + outward * kRoadShownBeyondExit);
  _framedPoints.insert(_framedPoints.end(), _alsoFramed.begin(), _alsoFramed.end());
}

void ParkingLotController::AlsoFrame(std::vector<engine::Vec3> worldPoints) {
  _alsoFramed = std::move(worldPoints);
  // Gathers again at once, so the call works after Initialize too. Points given before it are kept
  // and picked up when it gathers.
  GatherFramedPoints();
}

void ParkingLotController::LateUpdate() { FrameLotCamera(); }

void ParkingLotController::FrameLotCamera() {
  engine::VirtualCamera* camera = lotCamera.Get();
  const engine::Camera* screen = engine::Camera::Main();
  // The designed position is set in Initialize, so until then the camera stays where it is.
  if (!camera || !screen || !_designedCameraLocalPosition || _framedPoints.empty()) return;
  engine::Transform& pose = camera->entity().transform();
  const engine::Transform* parent = pose.Parent();
  const engine::Vec3& designedLocal = *_designedCameraLocalPosition;
  LotFramingView view;
  view.verticalFieldOfViewDegrees = camera->FieldOfView();
  view.aspect = screen->Aspect();
  // Whatever covers the bottom of the screen (the ad banner) is kept clear of the lot too.
  view.coveredBottomShare =
      runtime().GetService<engine::CoveredScreenBands>().BottomShareOfHeight(view.aspect);
  // The designed pose in the world, and the framed one back in the parent's space, worked out
  // as the transform works them out; the camera is moved only when it stands elsewhere (most
  // frames it stands where the last one left it).
  const engine::Vec3 designed = parent ? parent->TransformPoint(designedLocal) : designedLocal;
  const engine::Vec3 framed =
      _framingMemo.FramedCameraPosition(designed, pose.Rotation(), _framedPoints, view);
  // When the framing changes nothing, the stored local position is used directly. A trip through
  // the parent and back could differ in the last bits and make the comparison below write the
  // transform again.
  const engine::Vec3 local = framed == designed
                                 ? designedLocal
                                 : (parent ? parent->InverseTransformPoint(framed) : framed);
  if (!engine::SameBits(pose.LocalPosition(), local)) pose.SetLocalPosition(local);
}

void ParkingLotController::StartCars() {
  for (const auto& ref : _carsOfThisLevel) {
    if (LotCarBehaviour* car = ref.Get()) car->StartCar();
  }
  // Done before the early return, so starting an already active lot again still makes it the
  // current one.
  runtime().GetService<CurrentLotRecord>().lot = this;
  if (_isActivated) return;  // already listening, already timing
  Subscribe();
  // The timer is not stopped by Stop, so a StartCars after it replaces the running routine; two of
  // them would count the same timer down twice as fast.
  StartHonkTimer();
  _isActivated = true;
}

void ParkingLotController::Subscribe() {
  // The guard keeps a second call from adding the handlers twice, since both StartCars and
  // TogglePlayability come here.
  if (_subscribed) return;
  VantaroInputController::MoveCarStatusChanged.Subscribe(
      this, &ParkingLotController::OnMoveCarStatusChanged);
  if (vantaro::RoadJoinDetector* detector = RoadJoinDetector()) {
    detector->ComboStarted.Subscribe(this, &ParkingLotController::OnComboStarted);
    detector->ComboEnded.Subscribe(this, &ParkingLotController::OnComboEnded);
  }
  _subscribed = true;
}

void ParkingLotController::UnSubscribe() {
  if (!_subscribed) return;
  VantaroInputController::MoveCarStatusChanged.UnSubscribe(
      this, &ParkingLotController::OnMoveCarStatusChanged);
  if (vantaro::RoadJoinDetector* detector = RoadJoinDetector()) {
    detector->ComboStarted.UnSubscribe(this, &ParkingLotController::OnComboStarted);
    detector->ComboEnded.UnSubscribe(this, &ParkingLotController::OnComboEnded);
  }
  _subscribed = false;
}

void ParkingLotController::OnDestroy() {
  // MoveCarStatusChanged is static and outlives the lot, so a handler left on it would be called
  // on a destroyed object.
  UnSubscribe();
  _comboColorSequence.Kill();
}

// Changes the listening but not _isActivated: switching playability on for a lot that was not
// started, or was stopped, connects the events while move input is still ignored.
void ParkingLotController::TogglePlayability(bool isEnabled) {
  if (isEnabled) {
    Subscribe();
  } else {
    UnSubscribe();
    ToggleMovement(false);
  }
}

void ParkingLotController::OnLevelEnded(bool success) {
  if (vantaro::RoadJoinDetector* detector = RoadJoinDetector()) detector->OnLevelEnded(success);
}

void ParkingLotController::Stop() {
  // The input handlers stay connected. Clearing the flag is what makes OnMoveCarStatusChanged
  // ignore them until StartCars runs again.
  _isActivated = false;
  ToggleMovement(false);
}

void ParkingLotController::OnMoveCarStatusChanged(bool moveCars) {
  if (!_isActivated) return;
  ToggleMovement(moveCars);
}

// Every car takes up its own control again (one that backed off included); a "move" opens
// the exit's barrier.
void ParkingLotController::ToggleMovement(bool moveCars) {
  // A false leaves the barrier as it stands; nothing here closes it.
  if (ShackBehaviour* barrier = shack.Get(); barrier && moveCars) barrier->ToggleOpen(true);
  for (const auto& ref : _carsOfThisLevel) {
    if (LotCarBehaviour* car = ref.Get()) car->ToggleMovement(true);
  }
}

// Foremost cars.

bool ParkingLotController::TryGetForemostCar(LotCarBehaviour*& car) const {
  car = nullptr;
  for (const auto& ref : _carsOfThisLevel) {
    LotCarBehaviour* candidate = ref.Get();
    if (!candidate) continue;
    // The first live car is taken whatever its state, so the result is null only when no live car
    // is listed. After that a higher priority wins unless that car is already joining: with
    // priorities 1, 3 (joining) and 2, the answer is 2. On a tie the earlier car stays.
    if (!car || (candidate->priority > car->priority && !candidate->joiningTheRoad))
      car = candidate;
  }
  return car != nullptr;
}

bool ParkingLotController::TryGetForemostCarAroundStopDistance(LotCarBehaviour*& car) const {
  car = nullptr;
  for (const auto& ref : _carsOfThisLevel) {
    LotCarBehaviour* candidate = ref.Get();
    if (!candidate) continue;
    if (!car) {
      car = candidate;
      continue;
    }
    // Rules out a car that has passed its stop point and is no longer in the stretch before its
    // join point. As in TryGetForemostCar, the first live car is the fallback and is not put to
    // this test.
    const bool nearStop =
        !candidate->PassedStopDistance() || candidate->InBetweenStopAndJoinDistance();
    if (candidate->priority > car->priority && !candidate->joiningTheRoad && nearStop)
      car = candidate;
  }
  return car != nullptr;
}

bool ParkingLotController::TryGetWaitingCarAtStopPoint(LotCarBehaviour*& car) const {
  car = nullptr;
  for (const auto& ref : _carsOfThisLevel) {
    LotCarBehaviour* candidate = ref.Get();
    // Takes the first match in list order; priority plays no part.
    if (candidate && candidate->IsAtStopDistance()) {
      car = candidate;
      return true;
    }
  }
  return false;
}

// The honk timer.

void ParkingLotController::StartHonkTimer() {
  StopHonkTimer();
  _angryRoutineTimer = _angryRoutineTimerStartFrom;
  _getAngryRoutine = StartCoroutine(GetAngryRoutine());
}

void ParkingLotController::StopHonkTimer() { StopCoroutine(_getAngryRoutine); }

engine::Routine ParkingLotController::GetAngryRoutine() {
  while (true) {
    co_await engine::WaitForSeconds{1};
    // Counts whole seconds: from 3, two passes leave 2 and 1, and the third reaches 0 and honks.
    // ForgetCar refills the count, so a car leaving or crashing puts the honk off.
    if (--_angryRoutineTimer > 0) continue;
    _angryRoutineTimer = _angryRoutineTimerStartFrom;
    // Dead refs go first, so that the random index falls on a live car and a turn is not lost on
    // an empty entry.
    std::erase_if(_carsOfThisLevel, [](const engine::Ref<LotCarBehaviour>& car) { return !car; });
    // An empty lot does not end the routine; it keeps counting until StopHonkTimer.
    if (_carsOfThisLevel.empty()) continue;
    const int index = engine::GlobalRandom().Range(0, static_cast<int>(_carsOfThisLevel.size()));
    if (LotCarBehaviour* car = _carsOfThisLevel[static_cast<size_t>(index)].Get()) car->GetAngry();
  }
}

// Cars leaving and crashing.

bool ParkingLotController::IsOfThisLevel(const LotCarBehaviour* car) const {
  return std::any_of(_carsOfThisLevel.begin(), _carsOfThisLevel.end(),
                     [car](const engine::Ref<LotCarBehaviour>& ref) { return ref.Get() == car; });
}

void ParkingLotController::ForgetCar(LotCarBehaviour& car) {
  _angryRoutineTimer = _angryRoutineTimerStartFrom;
  car.ExitedLot.UnSubscribe(this, &ParkingLotController::OnCarLeft);
  car.Crashed.UnSubscribe(this, &ParkingLotController::OnCarCrashed);
  // Dead refs are dropped along with the car, so the empty check in OnCarLeft is not held up by
  // cars that were destroyed without reporting.
  std::erase_if(_carsOfThisLevel, [&car](const engine::Ref<LotCarBehaviour>& ref) {
    return ref.Get() == &car || !ref;
  });
}

void ParkingLotController::OnCarLeft(LotCarBehaviour* car) {
  if (!car || !IsOfThisLevel(car)) return;
  // Raised before the car is forgotten, so listeners still find it in the list; LotCleared below
  // comes after the removal.
  CarLeft.Raise();
  ForgetCar(*car);
  if (!_carsOfThisLevel.empty()) return;
  StopHonkTimer();
  if (engine::VirtualCamera* camera = lotCamera.Get()) camera->entity().SetActive(false);
  // Comes last, when the timer is stopped and the camera is off, so a listener finds this lot
  // already closed down. A crash that empties the list does not raise it.
  LotCleared.Raise();
}

void ParkingLotController::OnCarCrashed(IDespawnable* crashedObject, LotCarBehaviour* crashedLotCar,
                                        engine::Vec3 crashPoint, bool completeLevel,
                                        const std::string& crashedObjectName) {
  if (completeLevel && crashedLotCar) {
    // Disconnected before CarCrashed is raised, so that another hit by this car while the
    // listeners run is not reported a second time.
    crashedLotCar->Crashed.UnSubscribe(this, &ParkingLotController::OnCarCrashed);
  }
  if (crashParticleTemplate) {
    engine::Entity* effect = crashParticleTemplate->Instantiate(runtime());
    effect->transform().SetPosition(crashPoint);
  }
  CarCrashed.Raise(crashedObject, crashedLotCar, completeLevel, crashedObjectName);
  // A car that is no longer listed still gets its effect and its event above, but there is nothing
  // left to remove for it.
  if (crashedLotCar && IsOfThisLevel(crashedLotCar)) ForgetCar(*crashedLotCar);
}

// Combo colours.

void ParkingLotController::OnComboStarted(const std::vector<engine::Color>& colors) {
  if (_carsOfThisLevel.empty()) return;
  // The cars share this one material of the lot's own, so animating its colour recolours them
  // together and leaves the designed material untouched.
  if (!_comboMaterial) _comboMaterial = SharedMaterials::MakeOwn(comboMaterial);
  for (const auto& ref : _carsOfThisLevel) {
    if (LotCarBehaviour* car = ref.Get()) car->ToggleCombo(true, _comboMaterial);
  }
  _comboColorSequence.Kill();
  // Without colours the cars still wear the combo material, just with no animation.
  if (colors.empty()) return;
  _comboMaterial->color = colors[0];
  engine::MaterialPtr material = _comboMaterial;
  _comboColorSequence = engine::Sequence::Create();
  // Runs one past the end and wraps, so the last step leads back to the first colour and the
  // endless loop has no jump. Three colours give the targets 1, 2, 0 and a cycle of 2.25 seconds.
  for (size_t i = 1; i <= colors.size(); ++i) {
    const engine::Color next = colors[i % colors.size()];
    _comboColorSequence.Append(engine::Tween::To<engine::Color>(
                                   [material] { return material->color; },
                                   [material](const engine::Color& c) { material->color = c; },
                                   next, kComboColorStepSeconds)
                                   .SetEase(engine::Ease::Linear));
  }
  _comboColorSequence.SetLoops(-1).SetTarget(this);
}

void ParkingLotController::OnComboEnded() {
  // The sequence loops forever, so it has to be killed here or it would go on changing a material
  // that the cars no longer show.
  _comboColorSequence.Kill();
  for (const auto& ref : _carsOfThisLevel) {
    if (LotCarBehaviour* car = ref.Get()) car->ToggleCombo(false, nullptr);
  }
}

}  // namespace vantaro
