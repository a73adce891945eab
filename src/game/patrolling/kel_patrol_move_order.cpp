/*
 * Moves a target to another entity's position, through a navigation agent or with a linear tween.
 * Execute starts the walk; arrival is noticed by DoOnUpdate for the agent and by the tween's
 * completion otherwise. Both paths end in Terminate, which toggles moving off and finishes the
 * order.
 */
#include "src/game/patrolling/kel_patrol_move_order.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/field_list.h"
#include "engine/tween/transform_tweens.h"

namespace vantaro {

void KelPatrolMoveOrder::Describe(engine::FieldList<KelPatrolMoveOrder>& fields) {
  KelPatrolOrder::Describe(fields);
  fields.Add("targetPosition", &KelPatrolMoveOrder::targetPosition)
      .Add("movementSpeed", &KelPatrolMoveOrder::movementSpeed)
      .Add("turningSpeed", &KelPatrolMoveOrder::turningSpeed)
      .Add("isNavmeshBased", &KelPatrolMoveOrder::isNavmeshBased);
}

void KelPatrolMoveOrder::Execute(engine::Entity* target, engine::NavAgent* agent) {
  KelPatrolOrder::Execute(target, agent);
  _walking = true;
  // Raised before the checks below, so an early Terminate sends the matching false.
  MovingToggled().Raise(true);
  const engine::Entity* destination = targetPosition.Get();
  if (!target || !destination) {
    Terminate();  // nowhere to go: done at once, so the patrol goes on
    return;
  }
  // Read once: a destination that moves later is not followed.
  const engine::Vec3 goal = destination->transform().Position();
  if (isNavmeshBased) {
    if (!agent) {
      Terminate();
      return;
    }
    agent->speed = movementSpeed;
    agent->angularSpeed = turningSpeed;
    agent->SetDestination(goal);
    return;
  }
  engine::Transform& t = target->transform();
  const float distance = glm::length(goal - t.Position());
  // A distance of 10 at speed 4 takes 2.5 seconds; a speed of 0 or less gives 0 instead of a
  // division by zero.
  const float seconds = movementSpeed > 0 ? distance / movementSpeed : 0;
  engine::Vec3 facing = goal - t.Position();
  facing.y = 0;
  _moveAnimation = engine::Sequence::Create();
  _moveAnimation.Append(engine::tweens::Move(t, goal, seconds).SetEase(engine::Ease::Linear));
  // A goal straight above or below leaves no horizontal direction to normalize, so the walker
  // keeps its facing.
  if (glm::length(facing) > 1e-4f) {
    // About the vertical axis only: the walker stays upright.
    _moveAnimation.Join(engine::tweens::Rotate(t, engine::QuatLookRotation(glm::normalize(facing)),
                                               std::max(turningSpeed, 0.0f)));
  }
  _moveAnimation.SetTarget(target).OnComplete([this] { Terminate(); });
}

void KelPatrolMoveOrder::DoOnUpdate() {
  if (!isNavmeshBased || !_walking) return;
  const engine::NavAgent* agent = Agent();
  // Before the agent has a destination its remaining distance reads 0 too: that is no arrival.
  if (agent && agent->HasPath() && agent->RemainingDistance() < ArrivalDistance) Terminate();
}

void KelPatrolMoveOrder::Terminate() {
  // Remembered so that a second Terminate, say from the patrol after arrival, does not raise false
  // again.
  const bool wasWalking = _walking;
  _walking = false;
  if (wasWalking) MovingToggled().Raise(false);
  if (isNavmeshBased) {
    if (engine::NavAgent* agent = Agent()) agent->ResetPath();
  } else {
    _moveAnimation.Kill();
  }
  KelPatrolOrder::Terminate();
}

}  // namespace vantaro
