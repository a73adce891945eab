/*
 * Turns the walker with a looping tween whose completion calls Terminate, the same exit used to
 * stop the turn early. Execute raises the toggle with true, and the first Terminate after it
 * answers with false.
 */
#include "src/game/patrolling/kel_patrol_rotate_order.h"

#include <algorithm>

#include "engine/assets/field_list.h"
#include "engine/tween/transform_tweens.h"

namespace vantaro {

void KelPatrolRotateOrder::Describe(engine::FieldList<KelPatrolRotateOrder>& fields) {
  KelPatrolOrder::Describe(fields);
  fields.Add("rotateAngleOnUpAxis", &KelPatrolRotateOrder::rotateAngleOnUpAxis)
      .Add("rotateDuration", &KelPatrolRotateOrder::rotateDuration)
      .Add("loopCount", &KelPatrolRotateOrder::loopCount);
}

void KelPatrolRotateOrder::Execute(engine::Entity* target, engine::NavAgent* agent) {
  KelPatrolOrder::Execute(target, agent);
  _turning = true;
  RotatingToggled().Raise(true);
  // With no walker or no loops there is nothing to animate, so the order ends at once; listeners
  // still get true, then false.
  if (!target || loopCount == 0) {
    Terminate();
    return;
  }
  // Each loop goes on from where the last one ended: a full look round in quarter turns.
  _rotateAnimation = engine::tweens::RotateBy(target->transform(), {0, rotateAngleOnUpAxis, 0},
                                              std::max(rotateDuration, 0.0f))
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(loopCount, engine::LoopType::Incremental)
                         .OnComplete([this] { Terminate(); });
}

// The flag is cleared before the event is raised, so a repeated Terminate, even one made by a
// listener, raises no second false.
void KelPatrolRotateOrder::Terminate() {
  const bool wasTurning = _turning;
  _turning = false;
  if (wasTurning) RotatingToggled().Raise(false);
  _rotateAnimation.Kill();
  KelPatrolOrder::Terminate();
}

}  // namespace vantaro
