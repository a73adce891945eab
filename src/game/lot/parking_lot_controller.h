#pragma once
// One parking lot: the lot cars placed in its template, their exit paths, the road join
// detector at its exit, its own camera and, on some lots, a barrier at the exit. It activates as
// many cars as the level asks for, gives each its path and its stop and join points, reports cars
// that left or crashed, announces when it is empty, makes a waiting car honk after 10 quiet
// seconds, and paints its cars during a combo.
//
//   lot->Initialize(levelData, lotIndex, levelType, mayDrive);  // at level initialisation
//   lot->StartCars();                                  // when the lot becomes current
//   lot->LotCleared.Subscribe(...);                    // the last car left
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/path/spline_path.h"
#include "engine/render/material.h"
#include "engine/render/virtual_camera.h"
#include "engine/tween/tween.h"
#include "src/game/cars/crashable.h"
#include "src/game/data/enumerations.h"
#include "src/game/data/level_data.h"
#include "src/game/effects/shared_materials.h"
#include "src/game/lot/lot_camera_framing.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/game/lot/may_drive_query.h"
#include "src/game/lot/road_join_detector.h"
#include "src/game/lot/shack_behaviour.h"
#include "src/game/lot/waiting_to_join_road_detector.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class ParkingLotController : public engine::Component {
 public:
  static void Describe(engine::FieldList<ParkingLotController>& fields);

  static constexpr int _angryRoutineTimerStartFrom = 10;  // quiet seconds before a honk

  // (what was hit, the lot car, whether the level fails, the kind of thing hit)
  engine::Event<IDespawnable*, IDespawnable*, bool, const std::string&> CarCrashed;
  engine::Event<> CarLeft;
  engine::Event<> LotCleared;

  // Designer fields.
  engine::Ref<engine::VirtualCamera> lotCamera;
  engine::Ref<vantaro::RoadJoinDetector> roadJoinDetector;
  engine::Ref<ShackBehaviour> shack;  // optional: the exit's barrier
  std::vector<engine::Ref<engine::SplinePath>> _normalLotCarPaths;
  std::vector<engine::Ref<engine::SplinePath>> _reverseLotCarPaths;
  MaterialSpec comboMaterial;  // this lot's own copy is made at Initialize
  engine::Asset<engine::Template> crashParticleTemplate;
  std::vector<engine::Ref<LotCarBehaviour>> _allCarsInTheLot;  // front first
  engine::Ref<engine::SplinePath> _normalPath;
  engine::Ref<engine::SplinePath> _reversePath;
  engine::Ref<vantaro::WaitingToJoinRoadDetector> WaitingToJoinRoadDetector;

  // `mayDrive` goes to the lot's cars and its road join detector: whether the input lets the
  // foremost car drive on.
  void Initialize(const LevelData& levelData, int lotIndex, LevelType levelType,
                  const MayDriveQuery& mayDrive);
  // Starts the cars, listens to input and combo and starts the honk timer. Once the lot is
  // active a second call only starts the cars again.
  void StartCars();
  // Every car of this level shows the visual (up to the first challenge car); none keeps their
  // looks. Without one: the player's selected car's (SelectedCarVisual).
  void ChangeCarVisuals(const engine::Asset<engine::Template>& visual);
  void ChangeCarVisuals();
  void ChangeSpeedOfCars(float newSpeedValue);
  // Points the lot's camera shows besides the lot and the road at its exit (a looped road's
  // whole loop), in world space; they stay through a new Initialize.
  void AlsoFrame(std::vector<engine::Vec3> worldPoints);

  bool TryGetForemostCar(LotCarBehaviour*& car) const;
  bool TryGetForemostCarAroundStopDistance(LotCarBehaviour*& car) const;
  bool TryGetWaitingCarAtStopPoint(LotCarBehaviour*& car) const;

  void TogglePlayability(bool isEnabled);
  void OnLevelEnded(bool success);
  void Stop();

  int CarCountOfLot() const { return static_cast<int>(_allCarsInTheLot.size()); }
  int CarCountInLot() const { return static_cast<int>(_carsOfThisLevel.size()); }
  bool AnyCarLeftInLot() const { return !_carsOfThisLevel.empty(); }
  bool IsActivated() const { return _isActivated; }
  vantaro::RoadJoinDetector* RoadJoinDetector() const { return roadJoinDetector.Get(); }
  bool HasReversePath() const { return static_cast<bool>(_reversePath); }
  const std::vector<engine::Ref<engine::SplinePath>>& NormalPathArray() const {
    return _normalLotCarPaths;
  }
  const std::vector<engine::Ref<engine::SplinePath>>& ReversePathArray() const {
    return _reverseLotCarPaths;
  }
  const std::vector<engine::Ref<LotCarBehaviour>>& CarsOfThisLevel() const {
    return _carsOfThisLevel;
  }
  const engine::MaterialPtr& ComboMaterial() const { return _comboMaterial; }
  int AngryRoutineTimer() const { return _angryRoutineTimer; }

  // The lot whose cars were started last in this run (the one being played), or none.
  static ParkingLotController* CurrentLot();

 protected:
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void Subscribe();
  void UnSubscribe();
  void ToggleMovement(bool moveCars);
  void OnMoveCarStatusChanged(bool moveCars);
  void OnComboStarted(const std::vector<engine::Color>& colors);
  void OnComboEnded();
  void OnCarLeft(LotCarBehaviour* car);
  void OnCarCrashed(IDespawnable* crashedObject, LotCarBehaviour* crashedLotCar,
                    engine::Vec3 crashPoint, bool completeLevel,
                    const std::string& crashedObjectName);
  void ForgetCar(LotCarBehaviour& car);
  // The lot's slots, the road at its exit and what it is handed to frame, as the camera must
  // show them.
  void GatherFramedPoints();
  // Backs the lot camera off from its designed pose as far as this screen's shape needs.
  void FrameLotCamera();
  bool IsOfThisLevel(const LotCarBehaviour* car) const;
  engine::Routine GetAngryRoutine();
  void StartHonkTimer();
  void StopHonkTimer();

  std::vector<engine::Ref<LotCarBehaviour>> _carsOfThisLevel;
  bool _isActivated = false;
  bool _subscribed = false;
  bool _isReversed = false;
  engine::RoutineHandle _getAngryRoutine;
  engine::Sequence _comboColorSequence;
  engine::MaterialPtr _comboMaterial;
  int _angryRoutineTimer = _angryRoutineTimerStartFrom;
  std::optional<engine::Vec3> _designedCameraLocalPosition;
  std::vector<engine::Vec3> _framedPoints;
  std::vector<engine::Vec3> _alsoFramed;  // handed in by AlsoFrame
  LotFramingMemo _framingMemo;
};

}  // namespace vantaro
