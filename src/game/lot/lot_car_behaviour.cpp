/*
 * Drives a car along its lot's exit path, holds it at a stop point, and takes it through the merge
 * or a crash. Initialize sets the speeds and path positions, and StartCar lets FixedUpdate begin;
 * each fixed step then picks a speed from the input query, the cars ahead and a touching car, and
 * writes it to the dolly cart. Once joiningTheRoad or crashed is set FixedUpdate leaves the car
 * alone, and the join sequence ends by removing this component.
 */
#include "src/game/lot/lot_car_behaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/component_registry.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/tween/transform_tweens.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "src/game/cars/wreck_behaviour.h"
#include "src/game/feedback/kel_haptic_controller.h"
#include "src/game/feedback/sound_controller.h"
#include "src/game/lot/lot_remote_tuning.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<LotCarBehaviour> kLotCarBehaviourComponent{
    "LotCarBehaviour"};

void LotCarBehaviour::Describe(engine::FieldList<LotCarBehaviour>& fields) {
  CarBaseBehaviour::Describe(fields);
  fields.Add("_raycastPoints", &LotCarBehaviour::_raycastPoints)
      .Add("selfRigidbody", &LotCarBehaviour::selfRigidbody)
      .Add("challengeCarStopPositionFromEnd", &LotCarBehaviour::challengeCarStopPositionFromEnd)
      .Add("challengeCarJoinPositionFromEnd", &LotCarBehaviour::challengeCarJoinPositionFromEnd)
      .Add("trailsParent", &LotCarBehaviour::trailsParent)
      .Add("priority", &LotCarBehaviour::priority)
      .Add("isChallengeCar", &LotCarBehaviour::isChallengeCar);
}

namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kLookSeconds = 0.15f;
constexpr float kTrailsLingerSeconds = 2;
constexpr float kAboutToLeaveFactor = 1.35f;

// From `from` towards `to`, or none when they (almost) coincide.
engine::Vec3 UnitFromTo(const engine::Vec3& from, const engine::Vec3& to) {
  const engine::Vec3 d = to - from;
  const float length = glm::length(d);
  return length <= 1e-5f ? engine::Vec3{0} : d / length;
}

// Degrees from `forward` to `direction` about world up; positive turns right.
float SignedYawDegrees(const engine::Vec3& forward, const engine::Vec3& direction) {
  // The angle is unsigned, so the cross product's y supplies the side: from (0, 0, 1) to (1, 0, 0)
  // it is 1, giving +90.
  const float angle = engine::Angle(forward, direction);
  return glm::cross(forward, direction).y > 0 ? angle : -angle;
}

}  // namespace

void LotCarBehaviour::Awake() {
  CarBaseBehaviour::Awake();
  _collectableCollectorBehaviour = GetComponent<CollectableCollectorBehaviour>();
  if (engine::Rigidbody* body = selfRigidbody.Get()) {
    body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
  }
}

// Only the upper end is limited; a negative request passes through. NaN fails the comparison too,
// so it is logged and replaced by the limit.
float LotCarBehaviour::ClampToMax(float requested, const char* what) const {
  if (requested <= kMaxSpeed) return requested;
  ComponentExtensions::KelLog(*this,
                              fmt::format("{} {} is above the lot car limit {}; {} is used", what,
                                          requested, kMaxSpeed, kMaxSpeed),
                              KelLogger::LogType::Warning);
  return kMaxSpeed;
}

void LotCarBehaviour::Initialize(engine::SplinePath* pathToFollow, float maxMovementSpeed,
                                 float moveBackSpeed, float stopPositionOnPathFromEnd,
                                 float joinPositionOnPathFromEnd, MayDriveQuery mayDrive) {
  RememberBaseBodyMaterial();
  _mayDrive = std::move(mayDrive);
  _path = pathToFollow;
  _baseMaxMovementSpeed = _maxMovementSpeed = ClampToMax(maxMovementSpeed, "maximum speed");
  _moveBackSpeed = ClampToMax(moveBackSpeed, "move-back speed");
  if (!pathToFollow) {
    ComponentExtensions::KelLog(*this, "Initialize without an exit path",
                                KelLogger::LogType::Error);
    return;
  }
  const float length = pathToFollow->PathLength();
  const float stopFromEnd =
      isChallengeCar ? challengeCarStopPositionFromEnd : stopPositionOnPathFromEnd;
  const float joinFromEnd =
      isChallengeCar ? challengeCarJoinPositionFromEnd : joinPositionOnPathFromEnd;
  DollyCartCustom* cart = dolly.Get();
  const engine::PositionUnits units =
      cart ? cart->m_PositionUnits : engine::PositionUnits::Distance;
  // Both distances are measured back from the path's end, then converted to the cart's units so
  // they compare directly with Position(). On a path 20 long, 6 and 2 from the end give 14 and 18.
  // The stop must not lie beyond the join, or the zone between them is empty.
  _stopPositionOnPath =
      pathToFollow->ConvertUnit(length - stopFromEnd, engine::PositionUnits::Distance, units);
  _roadJoinPositionOnPath =
      pathToFollow->ConvertUnit(length - joinFromEnd, engine::PositionUnits::Distance, units);
  if (cart) cart->SetPath(pathToFollow);
}

void LotCarBehaviour::ChangeMaxMovementSpeed(float newValue) {
  _baseMaxMovementSpeed = _maxMovementSpeed = ClampToMax(newValue, "maximum speed");
}

void LotCarBehaviour::StartCar() {
  _started = true;
  movementEnabled = true;
}

void LotCarBehaviour::GoBack() {
  // While this is false FixedUpdate chooses no speed, so the reverse speed stays on the cart until
  // the car is behind the stop point.
  movementEnabled = false;
  if (DollyCartCustom* cart = dolly.Get()) cart->m_Speed = -_moveBackSpeed;
}

void LotCarBehaviour::ToggleCombo(bool isEnabled, engine::MaterialPtr comboMaterial) {
  comboModeEnabled = isEnabled;
  // Scaled from the base speed, not the current one, so repeated calls do not compound: base 4
  // with a multiplier of 1.5 gives 6 each time, or the limit if that is lower.
  _maxMovementSpeed =
      isEnabled
          ? std::min(_baseMaxMovementSpeed * LotRemoteTuning::GetLotCarSpeedMultiplierDuringCombo(),
                     kMaxSpeed)
          : _baseMaxMovementSpeed;
  if (joiningTheRoad) return;
  ChangeBodyColor(isEnabled ? std::move(comboMaterial) : _baseBodyMaterial);
}

// Where the cart stands.

bool LotCarBehaviour::InBetweenStopAndJoinDistance() const {
  const float p = Position();
  return p >= _stopPositionOnPath && p <= _roadJoinPositionOnPath;
}
// True when the join point is clearly nearer than the stop point. With the stop at 10 and the join
// at 14, position 12 fails (2 * 1.35 = 2.7 against 2) and 12.5 passes (1.5 * 1.35 = 2.025 against
// 2.5).
bool LotCarBehaviour::IsAboutToLeave() const {
  const float p = Position();
  return std::abs(p - _roadJoinPositionOnPath) * kAboutToLeaveFactor <
         std::abs(p - _stopPositionOnPath);
}
bool LotCarBehaviour::ShouldBeInRoad() const { return Position() >= _roadJoinPositionOnPath; }
bool LotCarBehaviour::IsAtStopDistance() const {
  return std::abs(_stopPositionOnPath - Position()) <= kStopWindow;
}
bool LotCarBehaviour::PassedStopDistance() const { return Position() > _stopPositionOnPath; }

// The movement model.

void LotCarBehaviour::FixedUpdate() {
  // A crashed car must not get past here: UpdateBodyWindow could make its thrown body kinematic
  // again.
  if (joiningTheRoad || !_started || crashed) return;
  UpdateBodyWindow();
  DollyCartCustom* cart = dolly.Get();
  if (!cart) return;
  if (_forcedToExit) {
    cart->m_Speed = _maxMovementSpeed;
  } else if (movementEnabled) {
    const bool inputSaysMove = MayDrive(_mayDrive);
    if (!inputSaysMove && InBetweenStopAndJoinDistance()) {
      // Let go inside the exit zone: back off. This ends the step with the reverse speed, the
      // same the road join detector sets, whichever of the two steps first.
      GoBack();
    } else {
      _currentMovementSpeed = ProposeAndResolve(inputSaysMove);
      cart->m_Speed = _currentMovementSpeed;
    }
  } else if (Position() < _stopPositionOnPath) {
    // Backed off behind the stop point: control resumes from rest. Resuming at the speed the
    // car had before it backed off would lunge it past the stop point again, and again.
    movementEnabled = true;
    _currentMovementSpeed = 0;
    cart->m_Speed = 0;
  }
  // A touch counts for one step. OnCollisionStay notes it again while the contact lasts, so a car
  // that has moved off no longer pushes this one back.
  _collidingLotCar.Reset();
}

void LotCarBehaviour::UpdateBodyWindow() {
  // A challenge car does not merge: it stays at risk past its join point, across the road all
  // the way to its goal, and its body stays as the last step here left it.
  const bool atRisk = IsAtStopDistance() ||
                      (isChallengeCar ? PassedStopDistance() : InBetweenStopAndJoinDistance());
  if (engine::Rigidbody* body = selfRigidbody.Get()) body->SetIsKinematic(!atRisk);
}

float LotCarBehaviour::ProposeAndResolve(bool inputSaysMove) {
  const float max = _maxMovementSpeed;
  // With the input on, the car goes for full speed at once; otherwise it gains speed from the
  // result of the step before, which FixedUpdate stored.
  float current =
      inputSaysMove ? max : _currentMovementSpeed + kAcceleration * engine::Time::FixedDeltaTime();
  _speedsBuffer.Clear();
  // The car with the higher priority holds its ground and the lower one is told to reverse at full
  // speed. Equal priorities push neither.
  if (LotCarBehaviour* touching = _collidingLotCar.Get();
      touching && touching->priority > priority && !touching->joiningTheRoad) {
    _speedsBuffer.Propose(-max);
  }
  if (InBetweenStopAndJoinDistance()) {
    _speedsBuffer.Propose(max);  // only reached while the input says move
  } else if (!inputSaysMove && IsAtStopDistance()) {
    // Past the stop point FixedUpdate has already sent a car without input to GoBack, so this
    // holds the car on the near side, within kStopWindow of the point.
    _speedsBuffer.Propose(0);
  } else {
    ProposeFollowingDistances();
  }
  current = _speedsBuffer.Resolve(current);
  return std::clamp(current, -max, max);
}

void LotCarBehaviour::ProposeFollowingDistances() {
  const float max = _maxMovementSpeed;
  for (const auto& point : _raycastPoints.points) {
    engine::Entity* origin = point.Get();
    if (!origin) continue;
    const engine::Transform& t = origin->transform();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(t.Position(), t.Forward(), _frontDetectionDistance, _lotCarMask,
                                  hit, &entity())) {
      continue;
    }
    const LotCarBehaviour* ahead =
        hit.entity ? hit.entity->GetComponent<LotCarBehaviour>() : nullptr;
    if (!ahead || ahead->priority <= priority || ahead->joiningTheRoad) continue;
    // The offered speed falls with the gap. With a detection distance of 2 and a stop distance of
    // 0.5, a gap of 2 gives 0.25, 1.5 gives 0 and 0.5 gives -0.5, so the car backs away when
    // closer than 1.5.
    const float proposal = (hit.distance - _frontDetectionStopDistance) / _frontDetectionDistance -
                           _frontDetectionStopDistance;
    // Propose stands first in the condition so that it runs for each hit; the flag only limits the
    // log to one entry.
    if (!_speedsBuffer.Propose(std::clamp(proposal, -max, max)) && !_warnedFullBuffer) {
      _warnedFullBuffer = true;
      ComponentExtensions::KelLog(*this,
                                  "more ray points than speed proposals; extra probes ignored",
                                  KelLogger::LogType::Error);
    }
  }
}

// Contacts.

void LotCarBehaviour::NoteTouchingLotCar(const engine::Collision& collision) {
  if (!collision.entity || collision.entity->Layer() != kLotCarLayer) return;
  if (auto* other = collision.entity->GetComponent<LotCarBehaviour>()) _collidingLotCar = other;
}

void LotCarBehaviour::OnCollisionStay(const engine::Collision& collision) {
  NoteTouchingLotCar(collision);
}

void LotCarBehaviour::OnCollisionEnter(const engine::Collision& collision) {
  NoteTouchingLotCar(collision);
  if (crashed || !collision.entity || collision.ContactCount() == 0) return;
  ICrashable* crashable = collision.entity->GetComponent<ICrashable>();
  if (!crashable || crashable->HasCrashed()) return;
  if (auto* car = dynamic_cast<CarBaseBehaviour*>(crashable)) {
    if (car->crashed) return;
    // A lot car being turned into traffic carries its traffic component already.
    if (auto* merging = collision.entity->GetComponent<LotCarBehaviour>();
        merging && merging->joiningTheRoad) {
      return;
    }
  }
  const float force = comboModeEnabled ? _crashForce : kPlainCrashForce;
  const engine::Vec3 point = collision.GetContact(0).point;
  crashable->OnCrashed(point, force);
  if (comboModeEnabled) return;  // pushes through
  Crash(collision.entity->GetComponent<IDespawnable>(), *crashable, point, force,
        dynamic_cast<TrafficCarBehaviour*>(crashable) != nullptr);
}

void LotCarBehaviour::Crash(IDespawnable* other, ICrashable& crashable, const engine::Vec3& point,
                            float force, bool hitTrafficCar) {
  crashed = true;
  // Left running, the turn would keep rotating the wreck and its completion would call JoinRoad.
  _joinRoadSequence.Kill();
  DeactivateCollector();
  if (DollyCartCustom* cart = dolly.Get()) cart->Toggle(false);
  WreckBehaviour::Mark(entity());
  if (engine::Rigidbody* body = selfRigidbody.Get()) {
    // Thrown by physics from here on, and falling back to the ground.
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    if (hitTrafficCar) {
      // Up plus the unit direction from the contact to the car: a contact level with the car's
      // position throws it at 45 degrees, one at that very position straight up. VelocityChange
      // ignores mass, so the force acts as a speed.
      body->AddForce((engine::kUp + UnitFromTo(point, transform().Position())) * force,
                     engine::ForceMode::VelocityChange);
    }
  }
  if (SoundController* sound = SoundController::Instance()) sound->PlayCrashSound();
  KelHapticController::DoCrashHaptic();
  const std::string type = crashable.Type();
  Crashed.Raise(other, this, point, /*completeLevel=*/true, type);
}

// The merge.

void LotCarBehaviour::StartJoinRoadSequenceAndReportOnComplete(
    float joinYAxisRotationAmount, std::function<void()> onCompleteCallback) {
  if (SoundController* sound = SoundController::Instance()) sound->PlayRoadJoinSound();
  engine::Transform& t = transform();
  engine::SplinePath* path = _path.Get();
  engine::Vec3 roadEnd = t.Position() + t.Forward();
  float turnDegrees = 0;
  if (path && path->waypoints.size() >= 2) {
    const int last = static_cast<int>(path->waypoints.size()) - 1;
    roadEnd = path->WaypointPosition(last);
    const engine::Vec3 lastLeg = UnitFromTo(path->WaypointPosition(last - 1), roadEnd);
    // With 90 degrees to the last leg and an amount of 0.8 the turn covers 72; the look that
    // follows swings the car the rest of the way towards the road's end.
    turnDegrees = SignedYawDegrees(t.Forward(), lastLeg) * joinYAxisRotationAmount;
  }
  // The look starts from wherever the turn left the car, towards where the car is by then.
  struct Look {
    bool begun = false;
    engine::Quat from{1, 0, 0, 0};
  };
  // The tween's setter cannot change its own captures, so the start rotation lives in shared state
  // that stays alive with it.
  auto lookState = std::make_shared<Look>();
  engine::Tween look =
      engine::Tween::To<float>(
          [] { return 0.0f; },
          [this, lookState, roadEnd](const float& share) {
            engine::Transform& tr = transform();
            if (!lookState->begun) {
              lookState->begun = true;
              lookState->from = tr.Rotation();
            }
            engine::Vec3 toEnd = roadEnd - tr.Position();
            // Flattened so the car turns without pitching. A car already on top of the target
            // keeps its rotation, since there is no direction to normalise.
            toEnd.y = 0;
            if (glm::length(toEnd) < 1e-5f) return;
            tr.SetRotation(glm::slerp(lookState->from,
                                      engine::QuatLookRotation(glm::normalize(toEnd)), share));
          },
          1.0f, kLookSeconds)
          .SetEase(engine::Ease::Linear)
          .SetTarget(&entity());
  _joinRoadSequence = engine::Sequence::Create();
  _joinRoadSequence.Append(engine::tweens::RotateBy(t, {0, turnDegrees, 0}, kTurnSeconds))
      .Append(look)
      .SetTarget(&entity())
      .OnStart([this] {
        if (engine::Entity* trails = trailsParent.Get()) trails->SetActive(true);
      })
      .OnComplete([this, callback = std::move(onCompleteCallback)] {
        if (engine::Entity* trails = trailsParent.Get()) {
          // Detached in place, the trails stay behind while the car drives on, and are destroyed
          // after kTrailsLingerSeconds.
          trails->SetParent(nullptr, /*worldPositionStays=*/true);
          runtime().Destroy(trails, kTrailsLingerSeconds);
        }
        // Runs before JoinRoad, so the callback comes before ExitedLot is raised and before this
        // component is given up for destruction.
        if (callback) callback();
        JoinRoad();
      });
}

void LotCarBehaviour::DeactivateCollector() {
  if (CollectableCollectorBehaviour* collector = Collector()) collector->activated = false;
}

void LotCarBehaviour::JoinRoad() {
  DeactivateCollector();
  ExitedLot.Raise(this);
  // The cast selects the component rather than its entity, so the car itself stays on the road.
  // ExitedLot is raised first so its handlers get a live component.
  runtime().Destroy(static_cast<engine::Component*>(this));
}

void LotCarBehaviour::GetAngry() {
  if (SoundController* sound = SoundController::Instance()) sound->PlayCarHornSound();
  CarBaseBehaviour::GetAngry();
}

LotCarDebugSettings LotCarBehaviour::GetDebugSettings() const {
  return {0, _maxMovementSpeed, _moveBackSpeed, _frontDetectionStopDistance};
}

void LotCarBehaviour::SetDebugSettings(const LotCarDebugSettings& settings) {
  _maxMovementSpeed = ClampToMax(settings.maxForwardSpeed, "maximum speed");
  _moveBackSpeed = ClampToMax(settings.backwardSpeed, "move-back speed");
  // A following distance of 0.5 gives probes 1 long, at whose far end the proposed speed is (1 -
  // 0.5) / 1 - 0.5 = 0.
  _frontDetectionDistance = 2 * settings.followingDistance;
  _frontDetectionStopDistance = settings.followingDistance;
}

}  // namespace vantaro
