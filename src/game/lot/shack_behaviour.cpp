/*
 * Swings a barrier arm open on order and closes it by itself once no lot car is beneath.
 * ToggleOpen starts a tween whose end sets the status to Open or Close, while Update checks the
 * ray and the trigger volume each frame and gives the follow-up orders. Initialize must run first,
 * as it records the closed pose that later swings are measured from.
 */
#include "src/game/lot/shack_behaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/transform_tweens.h"
#include "src/game/lot/lot_car_behaviour.h"

namespace vantaro {

static const engine::RegisterComponent<ShackBehaviour> kShackBehaviourComponent{"ShackBehaviour"};

void ShackBehaviour::Describe(engine::FieldList<ShackBehaviour>& fields) {
  fields.Add("_barrier", &ShackBehaviour::_barrier)
      .Add("_openingAngle", &ShackBehaviour::_openingAngle);
}

namespace {

// Wraps into 0..360; fmod keeps the sign, so -30 stays -30 and becomes 330, while 370 becomes 10.
float Positive(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360 : wrapped;
}

bool IsLotCar(const engine::Entity* entity) {
  const auto* car = entity ? entity->GetComponent<LotCarBehaviour>() : nullptr;
  return car && !car->IsDestroying();
}

engine::Entity* BodyOf(engine::Collider& collider) {
  if (engine::Rigidbody* body = collider.AttachedRigidbody()) return &body->entity();
  return &collider.entity();
}

}  // namespace

// The arm must stand closed when this is called: its current rotation becomes the closed pose, and
// the ray keeps this direction while the arm swings.
void ShackBehaviour::Initialize() {
  engine::Entity* barrier = _barrier.Get();
  if (!barrier) return;
  // Along the closed arm, in the world.
  _checkRayDirection =
      transform().TransformDirection(barrier->transform().LocalRotation() * engine::kRight);
  _initialRotationAsQuaternion = barrier->transform().LocalRotation();
  const engine::Vec3 euler = engine::EulerDegreesFromQuat(_initialRotationAsQuaternion);
  _initialRotation = {Positive(euler.x), Positive(euler.y), Positive(euler.z)};
  _status = Status::Close;
  _canClose = true;
  _initialized = true;
}

void ShackBehaviour::ToggleOpen(bool isOpenOrderReceived) {
  engine::Entity* barrier = _barrier.Get();
  if (!_initialized || !barrier) return;
  // Stops the swing in progress, so two tweens never turn the arm at once.
  _openingTween.Kill();
  _status = isOpenOrderReceived ? Status::Opening : Status::Closing;
  // Both targets derive from the closed pose, not the current one, so repeated open orders do not
  // add up.
  const engine::Quat targetLocal =
      isOpenOrderReceived
          ? engine::QuatFromEulerDegrees(_initialRotation + engine::Vec3(0, 0, _openingAngle))
          : _initialRotationAsQuaternion;
  engine::Transform& t = barrier->transform();
  const engine::Entity* parent = barrier->Parent();
  const engine::Quat parentRotation =
      parent ? parent->transform().Rotation() : engine::Quat{1, 0, 0, 0};
  const engine::Quat targetWorld = parentRotation * targetLocal;
  const float degrees =
      glm::degrees(glm::angle(glm::normalize(glm::inverse(t.Rotation()) * targetWorld)));
  // A measured 300 degrees is 60 the other way, which takes 1 second at 60 degrees a second; an
  // arm reopened 30 degrees short takes half a second.
  const float turn = std::min(degrees, 360 - degrees);  // the short way round
  const bool opening = isOpenOrderReceived;
  _openingTween =
      engine::tweens::LocalRotate(t, targetLocal, turn / DegreesPerSecond)
          .SetEase(engine::Ease::Linear)
          .OnComplete([this, opening] { _status = opening ? Status::Open : Status::Close; });
}

bool ShackBehaviour::RayMeetsLotCar() const {
  const engine::Entity* barrier = _barrier.Get();
  if (!barrier) return false;
  for (const engine::RaycastHit& hit :
       engine::Physics::RaycastAll(barrier->transform().Position(), _checkRayDirection,
                                   CheckRayLength, engine::Physics::kAllLayers, barrier)) {
    if (IsLotCar(hit.entity)) return true;
  }
  return false;
}

bool ShackBehaviour::LotCarInVolume() {
  // Drops cars that are gone or being destroyed, so the arm does not wait for an exit that may
  // never be reported.
  std::erase_if(_carsInVolume,
                [](const engine::Ref<engine::Entity>& car) { return !IsLotCar(car.Get()); });
  return !_carsInVolume.empty();
}

void ShackBehaviour::Update() {
  if (!_initialized) return;
  _canClose = !RayMeetsLotCar() && !LotCarInVolume();
  // Opening and Close need no action here: an opening arm first finishes its swing, and a closed
  // one waits for an order.
  if (_status == Status::Closing && !_canClose) {
    ToggleOpen(true);
  } else if (_status == Status::Open && _canClose) {
    ToggleOpen(false);
  }
}

// Every body under the barrier counts, not only the one that came or went last.
void ShackBehaviour::OnTriggerEnter(engine::Collider& other) {
  engine::Entity* body = BodyOf(other);
  if (!IsLotCar(body)) return;
  // A body with several colliders can enter more than once but is listed once.
  const bool known =
      std::any_of(_carsInVolume.begin(), _carsInVolume.end(),
                  [body](const engine::Ref<engine::Entity>& car) { return car.Get() == body; });
  if (!known) _carsInVolume.emplace_back(body);
}

void ShackBehaviour::OnTriggerExit(engine::Collider& other) {
  engine::Entity* body = BodyOf(other);
  std::erase_if(_carsInVolume,
                [body](const engine::Ref<engine::Entity>& car) { return car.Get() == body; });
}

// The tween's callback captures this, so it must not outlive the component.
void ShackBehaviour::OnDestroy() { _openingTween.Kill(); }

}  // namespace vantaro
