#include "src/game/cars/dolly_cart_custom.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/time.h"

namespace vantaro {

static const engine::RegisterComponent<DollyCartCustom> kDollyCartCustomComponent{
    "DollyCartCustom"};

void DollyCartCustom::Describe(engine::FieldList<DollyCartCustom>& fields) {
  fields.Add("m_Path", &DollyCartCustom::m_Path)
      .Add("m_UpdateMethod", &DollyCartCustom::m_UpdateMethod)
      .Add("m_PositionUnits", &DollyCartCustom::m_PositionUnits)
      .Add("m_Speed", &DollyCartCustom::m_Speed)
      .Add("m_Position", &DollyCartCustom::m_Position)
      .Add("m_RotationEnabled", &DollyCartCustom::m_RotationEnabled)
      .Add("m_MovementEnabled", &DollyCartCustom::m_MovementEnabled);
}

void DollyCartCustom::SetPath(engine::SplinePath* path) {
  m_Path = path;
  PlaceNow();
}

namespace {
// Changes to a transform or any of its parents: each counter only grows, so does the sum.
unsigned HierarchyVersion(const engine::Transform& transform) {
  unsigned sum = 0;
  for (const engine::Transform* t = &transform; t; t = t->Parent()) sum += t->Version();
  return sum;
}
}  // namespace

DollyCartCustom::Placement DollyCartCustom::CurrentPlacement(const engine::SplinePath& path,
                                                             float position) const {
  return {&path,
          position,
          m_MovementEnabled,
          m_RotationEnabled,
          HierarchyVersion(transform()),
          HierarchyVersion(path.transform()),
          true};
}

void DollyCartCustom::SetCartPosition(float position) {
  const engine::SplinePath* path = m_Path.Get();
  if (!path) return;
  m_Position = path->StandardizeUnit(position, m_PositionUnits);
  const Placement before = CurrentPlacement(*path, m_Position);
  if (before == _lastPlacement) return;
  engine::Transform& t = transform();
  const unsigned ownVersion = t.Version();
  const bool pathRidesOnCart = path->entity().IsDescendantOf(&entity());
  // One lookup for both, unless the path rides on the cart and moves with it.
  if (m_MovementEnabled && m_RotationEnabled && !pathRidesOnCart) {
    const engine::SplinePath::Pose pose = path->EvaluatePose(m_Position, m_PositionUnits, &_cursor);
    t.SetPosition({pose.position.x, t.Position().y, pose.position.z});
    Turn(t, pose.rotation);
  } else {
    if (m_MovementEnabled) {
      const engine::Vec3 onPath = path->EvaluatePosition(m_Position, m_PositionUnits, &_cursor);
      t.SetPosition({onPath.x, t.Position().y, onPath.z});
    }
    if (m_RotationEnabled) t.SetRotation(path->EvaluateOrientation(m_Position, m_PositionUnits));
  }
  if (pathRidesOnCart) {
    _lastPlacement = CurrentPlacement(*path, m_Position);
    return;
  }
  // Placing moved only the cart's own transform: its parents and the path are as they were.
  _lastPlacement = before;
  _lastPlacement.entityVersion += t.Version() - ownVersion;
}

void DollyCartCustom::Turn(engine::Transform& t, const engine::Quat& world) {
  const engine::Transform* parent = t.Parent();
  const engine::Quat parentRotation = parent ? parent->Rotation() : engine::Quat{1, 0, 0, 0};
  // The turn it set last, under the same parent turn, and nobody turned it since: setting it
  // again would give the same local rotation, bit for bit.
  if (_turn.valid && engine::SameBits(_turn.world, world) &&
      engine::SameBits(_turn.parent, parentRotation) &&
      engine::SameBits(_turn.local, t.LocalRotation()))
    return;
  t.SetRotation(world);
  _turn = {world, parentRotation, t.LocalRotation(), true};
}

float DollyCartCustom::PositionIn(engine::PositionUnits units) const {
  const engine::SplinePath* path = m_Path.Get();
  return path ? path->ConvertUnit(m_Position, m_PositionUnits, units, &_cursor) : m_Position;
}

engine::Vec3 DollyCartCustom::PointOnPath() const {
  const engine::SplinePath* path = m_Path.Get();
  return path ? path->EvaluatePosition(m_Position, m_PositionUnits, &_cursor)
              : transform().Position();
}

void DollyCartCustom::Toggle(bool isEnabled) {
  SetEnabled(isEnabled);
  m_RotationEnabled = isEnabled;
  m_MovementEnabled = isEnabled;
}

// A cart set up in a template, or enabled again, shows where it stands before it first moves.
void DollyCartCustom::OnEnable() { PlaceNow(); }

void DollyCartCustom::FixedUpdate() {
  if (m_UpdateMethod == UpdateMethod::PhysicsStep) Advance(engine::Time::FixedDeltaTime());
}

void DollyCartCustom::Update() {
  if (m_UpdateMethod == UpdateMethod::Frame) Advance(engine::Time::DeltaTime());
}

void DollyCartCustom::LateUpdate() {
  if (m_UpdateMethod == UpdateMethod::LateFrame) Advance(engine::Time::DeltaTime());
}

}  // namespace vantaro
