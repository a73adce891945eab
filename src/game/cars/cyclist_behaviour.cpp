/*
 * Moves a bike along a path through a DollyCartCustom and hands it to physics when it is hit.
 * Initialize settles which cart `dolly` refers to, and the other methods reach the cart only
 * through that field. A crash is one-way: nothing here clears `crashed` or restores the animation
 * speed.
 */
#include "src/game/cars/cyclist_behaviour.h"

#include "engine/assets/component_registry.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "src/game/cars/crash_lurch.h"
#include "src/game/cars/wreck_behaviour.h"

namespace vantaro {

static const engine::RegisterComponent<CyclistBehaviour> kCyclistBehaviourComponent{
    "CyclistBehaviour"};

namespace {
constexpr float kCrashLift = 1.5f;
constexpr float kSamePointDistance = 1e-5f;
}  // namespace

void CyclistBehaviour::Describe(engine::FieldList<CyclistBehaviour>& fields) {
  fields.Add("rideAnimation", &CyclistBehaviour::rideAnimation)
      .Add("rideAnimationDegreesPerUnit", &CyclistBehaviour::rideAnimationDegreesPerUnit)
      .Add("dolly", &CyclistBehaviour::dolly)
      .Add("selfRigidbody", &CyclistBehaviour::selfRigidbody);
}

void CyclistBehaviour::Initialize(engine::SplinePath* path, float speed) {
  DollyCartCustom* cart = dolly.Get();
  if (!cart) cart = GetComponent<DollyCartCustom>();
  if (!cart) cart = entity().AddComponent<DollyCartCustom>();
  dolly = cart;
  _path = path;
  // Also places the bike at once, at the cart's stored position, so a reused cart carries on from
  // there.
  cart->SetPath(path);
  cart->m_Speed = speed;
}

void CyclistBehaviour::Stop() { HaltWithALurch(dolly.Get(), transform()); }

void CyclistBehaviour::StartMoving(float speed) {
  if (DollyCartCustom* cart = dolly.Get()) cart->m_Speed = speed;
}

float CyclistBehaviour::CurrentDollyPosition() const {
  const DollyCartCustom* cart = dolly.Get();
  return cart ? cart->m_Position : 0;
}

void CyclistBehaviour::OnCrashed(const engine::Vec3& crashWorldPosition, float crashForceApplied) {
  if (crashed) return;
  // Set before Crashed is raised, so a listener that knocks the bike again returns at the check
  // above.
  crashed = true;
  WreckBehaviour::Mark(entity());
  if (DollyCartCustom* cart = dolly.Get()) {
    cart->m_Speed = 0;
    cart->SetEnabled(false);
  }
  if (engine::Rigidbody* body = selfRigidbody.Get()) {
    // A kinematic body ignores impulses, so this must precede the push.
    body->SetIsKinematic(false);
    const engine::Vec3 away = body->Position() - crashWorldPosition;
    const float distance = glm::length(away);
    // A hit at the body's own position gives no direction, which leaves only the lift. Otherwise
    // force 2 gives 3 up and 2 away.
    const engine::Vec3 direction =
        distance > kSamePointDistance ? away / distance : engine::Vec3(0, 0, 0);
    body->AddForceAtPosition((engine::kUp * kCrashLift + direction) * crashForceApplied,
                             crashWorldPosition, engine::ForceMode::Impulse);
  }
  _rideAnimationSpeed = 0;
  Crashed.Raise(this);
}

void CyclistBehaviour::Despawn() {
  Despawned.Raise(this);
  runtime().Destroy(&entity());
}

void CyclistBehaviour::Update() {
  const DollyCartCustom* cart = dolly.Get();
  if (!cart || _rideAnimationSpeed == 0 || rideAnimation.empty()) return;
  // At speed 4 and 160 degrees per unit, a 0.02 s frame turns each part 12.8 degrees.
  const float degrees =
      cart->m_Speed * engine::Time::DeltaTime() * rideAnimationDegreesPerUnit * _rideAnimationSpeed;
  if (degrees == 0) return;
  for (const auto& part : rideAnimation) {
    if (engine::Entity* e = part.Get()) e->transform().Rotate({degrees, 0, 0});
  }
}

}  // namespace vantaro
