#pragma once
// Carries its entity along a spline path: lot cars, traffic cars, cyclists and collectables all
// ride one of these.
//
//   auto* cart = car->AddComponent<DollyCartCustom>();
//   cart->SetPath(road);
//   cart->SetCartPosition(3);  // shows there at once, before the first step
//   cart->m_Speed = 4;         // units per second along the path; negative drives backwards
//
// The entity's x and z come from the path; its own y is kept, so a car keeps its ride height
// on a flat road drawn at ground level.
#include <span>

#include "engine/assets/enum_names.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/path/path_waypoint.h"
#include "engine/path/spline_path.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

namespace dolly_cart {
// Which engine step advances the cart.
enum class UpdateMethod { Frame = 0, PhysicsStep = 1, LateFrame = 2 };
inline std::span<const engine::EnumName<UpdateMethod>> EnumNames(UpdateMethod) {
  static constexpr engine::EnumName<UpdateMethod> kNames[] = {
      {"Frame", UpdateMethod::Frame},
      {"PhysicsStep", UpdateMethod::PhysicsStep},
      {"LateFrame", UpdateMethod::LateFrame}};
  return kNames;
}
}  // namespace dolly_cart

class DollyCartCustom final : public engine::Component {
 public:
  using UpdateMethod = dolly_cart::UpdateMethod;

  static void Describe(engine::FieldList<DollyCartCustom>& fields);

  // Designer fields.
  engine::Ref<engine::SplinePath> m_Path;
  UpdateMethod m_UpdateMethod = UpdateMethod::Frame;
  engine::PositionUnits m_PositionUnits = engine::PositionUnits::Distance;
  float m_Speed = 0;     // position units per second
  float m_Position = 0;  // along the path, in m_PositionUnits
  bool m_RotationEnabled = true;
  bool m_MovementEnabled = true;

  engine::SplinePath* Path() const { return m_Path.Get(); }
  // Follows another path from the current position (standardized by the new path).
  void SetPath(engine::SplinePath* path);

  // Stores the position (standardized by the path) and places the entity there now. Without a
  // path nothing happens.
  void SetCartPosition(float position);
  // Places the entity at the stored position.
  void PlaceNow() { SetCartPosition(m_Position); }

  // The stored position in other units of its path (through the cart's own cursor, so asking
  // where it just placed itself costs no search); without a path, the position as stored.
  float PositionIn(engine::PositionUnits units) const;
  // The point of its path at the stored position, in world space (the same way); without a
  // path, the entity's position.
  engine::Vec3 PointOnPath() const;

  // The cart on or off as a whole: its updates and both following flags together.
  void Toggle(bool isEnabled);

  // One step of `seconds`: the position moves by speed x time and the entity follows.
  void Advance(float seconds) { SetCartPosition(m_Position + m_Speed * seconds); }

 protected:
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // What the last placement was made from: a standing cart whose path and pose nobody moved
  // since need not be placed again (a queue of waiting cars costs nothing).
  struct Placement {
    const engine::SplinePath* path = nullptr;
    float position = 0;
    bool movement = false;
    bool rotation = false;
    unsigned entityVersion = 0;
    unsigned pathVersion = 0;
    bool valid = false;
    bool operator==(const Placement&) const = default;
  };
  Placement CurrentPlacement(const engine::SplinePath& path, float position) const;
  // Sets the entity's world rotation, unless it is the one it set last and still holds.
  void Turn(engine::Transform& t, const engine::Quat& world);
  struct LastTurn {
    engine::Quat world{1, 0, 0, 0};
    engine::Quat parent{1, 0, 0, 0};
    engine::Quat local{1, 0, 0, 0};
    bool valid = false;
  };
  LastTurn _turn;
  Placement _lastPlacement;
  mutable engine::PathCursor _cursor;  // where this cart last looked its position up
};

}  // namespace vantaro
