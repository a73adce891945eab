#pragma once
// Look round: turn by `rotateAngleOnUpAxis` degrees about the vertical, from wherever the
// walker faces, over `rotateDuration` seconds, `loopCount` times over.
#include "engine/tween/tween.h"
#include "src/game/patrolling/kel_patrol_order.h"

namespace vantaro {

class KelPatrolRotateOrder final : public KelPatrolOrder {
 public:
  static void Describe(engine::FieldList<KelPatrolRotateOrder>& fields);

  KelPatrolRotateOrder() = default;
  KelPatrolRotateOrder(KelPatrolRotateOrder&&) = default;
  KelPatrolRotateOrder& operator=(KelPatrolRotateOrder&&) = default;
  // The turn's animation calls back into the order: it ends with it.
  ~KelPatrolRotateOrder() override { _rotateAnimation.Kill(); }

  // True when the turn begins, false when it ends.
  engine::Event<bool>& RotatingToggled() const { return *_rotatingToggled; }

  // Designer fields.
  float rotateAngleOnUpAxis = 90;  // degrees
  float rotateDuration = 1;        // seconds per turn
  int loopCount = 1;

  KelPatrolOrderType OrderType() const override { return KelPatrolOrderType::Rotate; }
  void Execute(engine::Entity* target, engine::NavAgent* agent) override;
  void Terminate() override;

 private:
  OrderToggle _rotatingToggled;
  engine::Tween _rotateAnimation;
  bool _turning = false;
};

}  // namespace vantaro
