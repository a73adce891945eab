#pragma once
// Walk to a place: by the navigation agent (`isNavmeshBased`), or by a straight slide there at
// `movementSpeed` while turning to face it over `turningSpeed` seconds.
#include "engine/core/entity.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "src/game/patrolling/kel_patrol_order.h"

namespace vantaro {

class KelPatrolMoveOrder final : public KelPatrolOrder {
 public:
  // Below this the agent counts as arrived.
  static constexpr float ArrivalDistance = 0.01f;

  static void Describe(engine::FieldList<KelPatrolMoveOrder>& fields);

  KelPatrolMoveOrder() = default;
  KelPatrolMoveOrder(KelPatrolMoveOrder&&) = default;
  KelPatrolMoveOrder& operator=(KelPatrolMoveOrder&&) = default;
  // The walk's animation calls back into the order: it ends with it.
  ~KelPatrolMoveOrder() override { _moveAnimation.Kill(); }

  // True when the walk begins, false when it ends.
  engine::Event<bool>& MovingToggled() const { return *_movingToggled; }

  // Designer fields.
  engine::Ref<engine::Entity> targetPosition;
  float movementSpeed = 1;
  float turningSpeed = 0.25f;  // seconds to face the target (an agent: degrees per second)
  bool isNavmeshBased = false;

  KelPatrolOrderType OrderType() const override { return KelPatrolOrderType::Move; }
  void Execute(engine::Entity* target, engine::NavAgent* agent) override;
  void Terminate() override;
  void DoOnUpdate() override;

 private:
  OrderToggle _movingToggled;
  engine::Sequence _moveAnimation;
  bool _walking = false;
};

}  // namespace vantaro
