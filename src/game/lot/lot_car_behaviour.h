#pragma once
// A car of a parking lot. It queues behind the car in front, creeps to the lot's stop point,
// drives out along its exit path when the input lets it, and merges into the road at its join
// point, where it becomes a traffic car. Its movement model runs one physics step at a time:
// each rule proposes a speed and the smallest proposal wins.
//
// Between just before its stop point and its join point (and while merging) the car's body is
// dynamic and can crash into traffic; elsewhere it is kinematic and only its probes and the
// contacts of dynamic neighbours see it. A challenge car stays dynamic past its join point, on
// its way across the road to its goal.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/path/spline_path.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "src/game/cars/car_base_behaviour.h"
#include "src/game/collectables/collectable_collector_behaviour.h"
#include "src/game/lot/may_drive_query.h"
#include "src/game/lot/ray_points.h"
#include "src/game/lot/speed_proposals.h"

namespace vantaro {

// The values the debug options show and change.
struct LotCarDebugSettings {
  float acceleration = 0;
  float maxForwardSpeed = 0;
  float backwardSpeed = 0;
  float followingDistance = 0;
};

class LotCarBehaviour final : public CarBaseBehaviour {
 public:
  static void Describe(engine::FieldList<LotCarBehaviour>& fields);

  // A car moving more than 0.2 per physics step (at 50 steps a second) could pass the stop
  // window of +-0.1 without ever standing in it.
  static constexpr float kMaxSpeed = 8;
  static constexpr float kAcceleration = 20;        // units per second squared
  static constexpr float _crashForce = 3.0f;        // while in combo mode
  static constexpr float kPlainCrashForce = 1.35f;  // otherwise
  static constexpr std::uint32_t _lotCarMask = 64;  // layer 6
  static constexpr int kLotCarLayer = 6;
  static constexpr float kStopWindow = 0.1f;

  // The car left the lot: it merged, or a challenge car reached its join point.
  engine::Event<LotCarBehaviour*> ExitedLot;
  // (what it hit, this car, where, whether the level fails, the kind of thing hit)
  engine::Event<IDespawnable*, LotCarBehaviour*, engine::Vec3, bool, const std::string&> Crashed;

  // Designer fields.
  RayPoints _raycastPoints;
  engine::Ref<engine::Rigidbody> selfRigidbody;
  float challengeCarStopPositionFromEnd = 0;
  float challengeCarJoinPositionFromEnd = 0;
  engine::Ref<engine::Entity> trailsParent;
  int priority = 0;  // higher is nearer the exit
  bool isChallengeCar = false;

  // Run-time state others read and set.
  bool movementEnabled = false;
  bool comboModeEnabled = false;
  bool joiningTheRoad = false;

  // `mayDrive` says whether the input lets the car drive on, asked every physics step.
  void Initialize(engine::SplinePath* pathToFollow, float maxMovementSpeed, float moveBackSpeed,
                  float stopPositionOnPathFromEnd, float joinPositionOnPathFromEnd,
                  MayDriveQuery mayDrive);
  void ChangeMaxMovementSpeed(float newValue);
  void StartCar();
  // The car leaves at full speed, whatever the input says.
  void ForceExit() { _forcedToExit = true; }
  bool IsForcedToExit() const { return _forcedToExit; }
  // The car's pickup reach on its own entity (none when the template has none); on until the
  // car crashes or has joined the road.
  CollectableCollectorBehaviour* Collector() const { return _collectableCollectorBehaviour.Get(); }
  // Stops controlling itself and reverses until it is behind its stop point.
  void GoBack();
  void ToggleMovement(bool isEnabled) { movementEnabled = isEnabled; }
  void ToggleCombo(bool isEnabled, engine::MaterialPtr comboMaterial);

  // The merge: a turn towards the road, then a look at the road's end, trails shown meanwhile.
  // At its end the callback runs and the car leaves the lot (JoinRoad).
  void StartJoinRoadSequenceAndReportOnComplete(float joinYAxisRotationAmount,
                                                std::function<void()> onCompleteCallback);
  bool IsJoinSequenceRunning() const { return _joinRoadSequence.IsActive(); }
  // Raises ExitedLot and takes this component off the car, which lives on as traffic.
  void JoinRoad();
  void InvokeExitedLot() { ExitedLot.Raise(this); }

  // Horn, then the light flash.
  void GetAngry() override;

  LotCarDebugSettings GetDebugSettings() const;
  void SetDebugSettings(const LotCarDebugSettings& settings);

  float StopPositionOnPath() const { return _stopPositionOnPath; }
  float RoadJoinPositionOnPath() const { return _roadJoinPositionOnPath; }
  float MaxMovementSpeed() const { return _maxMovementSpeed; }
  float MoveBackSpeed() const { return _moveBackSpeed; }
  float CurrentMovementSpeed() const { return _currentMovementSpeed; }
  bool Started() const { return _started; }
  engine::SplinePath* ExitPath() const { return _path.Get(); }

  // Where the cart stands relative to the stop and join points.
  bool InBetweenStopAndJoinDistance() const;
  bool IsAboutToLeave() const;
  bool ShouldBeInRoad() const;
  bool IsAtStopDistance() const;
  bool PassedStopDistance() const;

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;

 private:
  float Position() const { return CurrentDollyPosition(); }
  void UpdateBodyWindow();
  // The speed the rules settle on this step.
  float ProposeAndResolve(bool inputSaysMove);
  void ProposeFollowingDistances();
  void NoteTouchingLotCar(const engine::Collision& collision);
  void Crash(IDespawnable* other, ICrashable& crashable, const engine::Vec3& point, float force,
             bool hitTrafficCar);
  float ClampToMax(float requested, const char* what) const;

  void DeactivateCollector();

  engine::Ref<LotCarBehaviour> _collidingLotCar;
  engine::Ref<CollectableCollectorBehaviour> _collectableCollectorBehaviour;
  engine::Sequence _joinRoadSequence;
  engine::Ref<engine::SplinePath> _path;
  float _currentMovementSpeed = 0;
  float _frontDetectionDistance = 0.5f;
  float _frontDetectionStopDistance = 0.25f;
  SpeedProposals _speedsBuffer;
  float _baseMaxMovementSpeed = 0;
  float _maxMovementSpeed = 0;
  float _moveBackSpeed = 1;
  float _stopPositionOnPath = 0;
  float _roadJoinPositionOnPath = 0;
  bool _started = false;
  bool _forcedToExit = false;
  MayDriveQuery _mayDrive;
  bool _warnedFullBuffer = false;
};

}  // namespace vantaro
