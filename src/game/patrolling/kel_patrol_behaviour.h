#pragma once
// A patrol: its move and rotate orders run one after the other, lowest priority first (equal
// priorities keep the move orders first, each list in its own order), each after its wait
// and followed by its wait; at the end it stops, or starts again with `loopOrders`.
//
//   patrol->Initialize(&walker, walker.GetComponent<engine::NavAgent>());
//   patrol->StartPatrolling();
//   patrol->TerminatePatrolling(/*resetPatrolSequence=*/true);
//
// Nothing in the game starts a patrol: a level template that wants one running from the start
// sets `startPatrollingAtStart` (and the walker and its agent, else the patrol's own entity).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/nav/nav_agent.h"
#include "src/game/patrolling/kel_patrol_move_order.h"
#include "src/game/patrolling/kel_patrol_rotate_order.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class KelPatrolBehaviour : public engine::Component {
 public:
  static void Describe(engine::FieldList<KelPatrolBehaviour>& fields);

  engine::Event<bool> MovingToggled;
  engine::Event<bool> RotatingToggled;

  // Designer fields.
  std::vector<KelPatrolMoveOrder> moveOrders;
  std::vector<KelPatrolRotateOrder> rotateOrders;
  bool loopOrders = false;
  bool startPatrollingAtStart = false;
  engine::Ref<engine::Entity> patrolTarget;  // what walks; the patrol's own entity when empty
  engine::Ref<engine::NavAgent> patrolAgent;

  void Initialize(engine::Entity* targetTransform, engine::NavAgent* targetNavMeshAgent);
  void StartPatrolling();
  void TerminatePatrolling(bool resetPatrolSequence);

  // Read access.
  const std::vector<KelPatrolOrder*>& PatrolOrders() const { return _patrolOrders; }
  KelPatrolOrder* CurrentOrder() const { return _currentOrder; }
  int CurrentOrderIndex() const { return _currentOrderIndex; }
  bool IsOrderActive() const { return _isOrderActive; }
  bool IsPatrolling() const { return _stepSequence.IsRunning(); }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine Steps();
  void OnOrderMovingToggled(bool isMoving);
  void OnOrderRotatingToggled(bool isRotating);
  void UnSubscribeOrders();

  std::vector<KelPatrolOrder*> _patrolOrders;
  KelPatrolOrder* _currentOrder = nullptr;
  engine::Ref<engine::Entity> _target;
  engine::Ref<engine::NavAgent> _agent;
  engine::RoutineHandle _stepSequence;
  int _currentOrderIndex = -1;
  bool _isOrderActive = false;
  bool _initialized = false;
};

}  // namespace vantaro
