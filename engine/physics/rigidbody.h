#pragma once
// A rigid body: the colliders on its entity and below it move with it as one.
//
// Dynamic bodies are moved by the simulation and their poses are written back to the
// transform after every step; writing the transform of a dynamic body teleports it and keeps
// its velocity. Kinematic bodies are moved by game code through their transform: at the next
// step the body travels to the new pose, pushing dynamic bodies on the way. A body that turns
// dynamic starts at rest (its kinematic motion is not momentum), so the forces that throw it
// give exactly the intended speed. One body per entity; disabling the component takes the body
// out of the world and its colliders turn static until it is enabled again.
#include <span>

#include "engine/assets/enum_names.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class FieldList;
class PhysicsWorld;
namespace physics_detail {
struct BodyRecord;
}

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };
inline std::span<const EnumName<RigidbodyInterpolation>> EnumNames(RigidbodyInterpolation) {
  static constexpr EnumName<RigidbodyInterpolation> kNames[] = {
      {"None", RigidbodyInterpolation::None},
      {"Interpolate", RigidbodyInterpolation::Interpolate},
      {"Extrapolate", RigidbodyInterpolation::Extrapolate}};
  return kNames;
}

class Rigidbody final : public Component {
 public:
  // Templates write "isKinematic", "useGravity", "mass", "drag", "angularDrag" and
  // "interpolation"; they are in place before the body enters the world.
  static void Describe(FieldList<Rigidbody>& fields);

  bool IsKinematic() const { return _kinematic; }
  void SetIsKinematic(bool kinematic);  // setting the current value costs nothing
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity);
  // Stored for the renderer, which may smooth the pose between steps.
  RigidbodyInterpolation Interpolation() const { return _interpolation; }
  void SetInterpolation(RigidbodyInterpolation value) { _interpolation = value; }
  float Mass() const { return _mass; }
  void SetMass(float mass);  // kilograms, > 0
  // Fraction of the speed lost per second is 1 - e^(-drag).
  float Drag() const { return _drag; }
  void SetDrag(float drag);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);

  // World units per second; radians per second. A kinematic body reports the motion of its
  // last step and ignores writes.
  Vec3 Velocity() const;
  void SetVelocity(const Vec3& velocity);
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(const Vec3& velocity);

  // Forces act on dynamic bodies only. Force and Acceleration act over the next step; Impulse
  // and VelocityChange act at once (VelocityChange ignores the mass).
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  // The same, applied at a world point: off the centre of mass it also spins the body.
  void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint,
                          ForceMode mode = ForceMode::Force);

  Vec3 Position() const;           // the entity's world position
  Vec3 WorldCenterOfMass() const;  // the centre of its solid colliders (their volume)
  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroyRequested() override;

 private:
  friend class PhysicsWorld;

  PhysicsWorld* _world = nullptr;
  physics_detail::BodyRecord* _record = nullptr;
  bool _kinematic = false;
  bool _useGravity = true;
  RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
  float _mass = 1;
  float _drag = 0;
  float _angularDrag = 0.05f;
  // Kept while the body is outside the world (before it is first enabled).
  Vec3 _velocity{0, 0, 0};
  Vec3 _angularVelocity{0, 0, 0};
};

}  // namespace engine
