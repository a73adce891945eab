/*
 * Passes a component's settings, speeds and forces on to its Bullet body, with _record as the
 * switch between two states. While it is null, setters only store into the fields and the getters
 * answer from them or from the transform. Once it is set, speeds are read from and written to the
 * Bullet body itself, while changed settings go through PhysicsWorld. Speeds, forces and sleep
 * calls then leave a kinematic body alone.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/bullet_bridge.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_records.h"

namespace engine {

using physics_detail::ToBt;
using physics_detail::ToVec3;

static const RegisterComponent<Rigidbody> kRigidbodyRegistration{"Rigidbody"};

void Rigidbody::Describe(FieldList<Rigidbody>& fields) {
  fields.Add("isKinematic", &Rigidbody::_kinematic)
      .Add("useGravity", &Rigidbody::_useGravity)
      .Add("mass", &Rigidbody::_mass)
      .Add("drag", &Rigidbody::_drag)
      .Add("angularDrag", &Rigidbody::_angularDrag)
      .Add("interpolation", &Rigidbody::_interpolation);
}

void Rigidbody::OnEnable() { runtime().GetService<PhysicsWorld>().AddBody(*this); }

void Rigidbody::OnDisable() {
  if (_world) _world->RemoveBody(*this);
}

void Rigidbody::OnDestroyRequested() {
  if (_world) _world->RemoveBody(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == _kinematic) return;
  _kinematic = kinematic;
  // Only _record is tested before _world is used, so the two must be set together. The field is
  // written first because the call hands over nothing but the component.
  if (_record) _world->ApplyKinematic(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (useGravity == _useGravity) return;
  _useGravity = useGravity;
  if (_record) _world->ApplyBodySettings(*this);
}

void Rigidbody::SetMass(float mass) {
  // Written as a negation so that NaN is refused too; `mass <= 0` would let it through. The old
  // mass stays.
  if (!(mass > 0)) {
    Log::Error("rigid body mass must be positive, on " + entity().Path());
    return;
  }
  _mass = mass;
  if (_record) _world->ApplyBodySettings(*this);
}

void Rigidbody::SetDrag(float drag) {
  _drag = std::max(drag, 0.0f);
  if (_record) _world->ApplyBodySettings(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
  _angularDrag = std::max(drag, 0.0f);
  if (_record) _world->ApplyBodySettings(*this);
}

Vec3 Rigidbody::Velocity() const {
  return _record ? ToVec3(_record->body->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
  if (!_record) {
    _velocity = velocity;
  } else if (!_kinematic) {
    _record->body->setLinearVelocity(ToBt(velocity));
    // Setting a speed does not wake a sleeping body in Bullet, so without this it would stay where
    // it is.
    _record->body->activate(true);
  }
}

Vec3 Rigidbody::AngularVelocity() const {
  return _record ? ToVec3(_record->body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vec3& velocity) {
  if (!_record) {
    _angularVelocity = velocity;
  } else if (!_kinematic) {
    _record->body->setAngularVelocity(ToBt(velocity));
    _record->body->activate(true);
  }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (!_record) {  // before the body is in the world, only the changes of speed are kept
    if (mode == ForceMode::VelocityChange) _velocity += force;
    // Divided by the mass of this moment: an impulse of 6 at mass 2 adds 3, and a later SetMass
    // does not rescale it.
    if (mode == ForceMode::Impulse) _velocity += force / _mass;
    return;
  }
  if (_kinematic) return;
  btRigidBody& body = *_record->body;
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(ToBt(force));
      break;
    case ForceMode::Acceleration:
      // Bullet divides a force by the mass, so this cancels it: 3 at mass 2 is applied as 6 and
      // accelerates by 3.
      body.applyCentralForce(ToBt(force * _mass));
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(ToBt(force));
      break;
    case ForceMode::VelocityChange:
      body.setLinearVelocity(body.getLinearVelocity() + ToBt(force));
      break;
  }
  body.activate(true);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  if (!_record) {
    // The point is dropped here, so no spin is stored.
    AddForce(force, mode);
    return;
  }
  if (_kinematic) return;
  btRigidBody& body = *_record->body;
  // Bullet wants the offset from the centre of mass, in world axes: point (3,1,0) with centre
  // (1,1,0) gives (2,0,0).
  const btVector3 arm = ToBt(worldPoint) - body.getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      body.applyForce(ToBt(force), arm);
      break;
    case ForceMode::Acceleration:
      body.applyForce(ToBt(force * _mass), arm);
      break;
    case ForceMode::Impulse:
      body.applyImpulse(ToBt(force), arm);
      break;
    // The impulse that changes the speed of the centre by `force`.
    case ForceMode::VelocityChange:
      body.applyImpulse(ToBt(force * _mass), arm);
      break;
  }
  body.activate(true);
}

Vec3 Rigidbody::Position() const { return transform().Position(); }

Vec3 Rigidbody::WorldCenterOfMass() const {
  return _record ? ToVec3(_record->body->getCenterOfMassPosition()) : Position();
}

bool Rigidbody::IsSleeping() const {
  // A body that Bullet has only marked as wanting to deactivate still counts as awake.
  return _record && !_kinematic && _record->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  if (_record && !_kinematic) _record->body->activate(true);
}

void Rigidbody::Sleep() {
  if (!_record || _kinematic) return;
  // Both speeds are cleared first, so a later WakeUp does not resume the old motion.
  _record->body->setLinearVelocity(btVector3(0, 0, 0));
  _record->body->setAngularVelocity(btVector3(0, 0, 0));
  _record->body->setActivationState(ISLAND_SLEEPING);
}

}  // namespace engine
