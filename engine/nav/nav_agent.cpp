/*
 * Walks an entity to a stored destination, measuring on the ground plane. SetDestination only
 * records the goal; each Update then takes one step and part of a turn. Arrival keeps the path, so
 * an entity pushed away walks back.
 */
#include "engine/nav/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

static const RegisterComponent<NavAgent> kNavAgentRegistration{"NavAgent"};

void NavAgent::Describe(FieldList<NavAgent>& fields) {
  fields.Add("speed", &NavAgent::speed)
      .Add("angularSpeed", &NavAgent::angularSpeed)
      .Add("stoppingDistance", &NavAgent::stoppingDistance);
}

namespace {

Vec3 OnGround(const Vec3& v) { return {v.x, 0, v.z}; }

}  // namespace

bool NavAgent::SetDestination(const Vec3& destination) {
  _destination = destination;
  _hasPath = true;
  return true;
}

void NavAgent::ResetPath() { _hasPath = false; }

float NavAgent::RemainingDistance() const {
  if (!_hasPath) return 0;
  return glm::length(OnGround(_destination - transform().Position()));
}

void NavAgent::Update() {
  if (!_hasPath) return;
  Transform& t = transform();
  const Vec3 toGoal = OnGround(_destination - t.Position());
  const float left = glm::length(toGoal) - stoppingDistance;
  if (left <= 0) return;
  const float dt = Time::DeltaTime();
  const Vec3 direction = toGoal / glm::length(toGoal);
  // Capped at the distance left, so a long frame cannot overshoot: with 0.05 left, speed 3.5 and
  // dt 0.02, it moves 0.05, not 0.07.
  const float step = std::min(left, std::max(speed, 0.0f) * dt);
  t.SetPosition(t.Position() + direction * step);

  const Quat facing = QuatLookRotation(direction, kUp);
  const float turn = Angle(t.Forward(), direction);
  if (turn < 1e-3f) return;
  // Fraction of the remaining turn: 120 * 0.02 / 90 is about 0.027.
  const float share = std::min(1.0f, std::max(angularSpeed, 0.0f) * dt / turn);
  t.SetRotation(glm::slerp(t.Rotation(), facing, share));
}

}  // namespace engine
