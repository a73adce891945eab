/*
 * Merges the two lists of orders into one sequence sorted by priority and runs it in a coroutine,
 * one order at a time. Initialize comes before StartPatrolling, since it fills the sequence and
 * subscribes to the orders' toggle events. Steps executes an order and waits until it reports
 * completion, while Update drives it for as long as its last toggle was on. The same toggles are
 * passed on to the patrol's own listeners.
 */
#include "src/game/patrolling/kel_patrol_behaviour.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<KelPatrolBehaviour> kKelPatrolBehaviourComponent{
    "KelPatrolBehaviour"};

void KelPatrolBehaviour::Describe(engine::FieldList<KelPatrolBehaviour>& fields) {
  fields.Add("moveOrders", &KelPatrolBehaviour::moveOrders)
      .Add("rotateOrders", &KelPatrolBehaviour::rotateOrders)
      .Add("loopOrders", &KelPatrolBehaviour::loopOrders)
      .Add("startPatrollingAtStart", &KelPatrolBehaviour::startPatrollingAtStart)
      .Add("patrolTarget", &KelPatrolBehaviour::patrolTarget)
      .Add("patrolAgent", &KelPatrolBehaviour::patrolAgent);
}

void KelPatrolBehaviour::Start() {
  if (!startPatrollingAtStart) return;
  engine::Entity* target = patrolTarget.Get();
  Initialize(target ? target : &entity(), patrolAgent.Get());
  StartPatrolling();
}

void KelPatrolBehaviour::Initialize(engine::Entity* targetTransform,
                                    engine::NavAgent* targetNavMeshAgent) {
  _target = targetTransform;
  _agent = targetNavMeshAgent;
  _currentOrderIndex = -1;
  // Without this, a repeated Initialize would receive each toggle twice.
  UnSubscribeOrders();
  _patrolOrders.clear();
  // The sequence points into the designer vectors, so adding to or reassigning them afterwards can
  // leave it dangling until Initialize runs again.
  for (KelPatrolMoveOrder& order : moveOrders) {
    _patrolOrders.push_back(&order);
    order.MovingToggled().Subscribe(this, &KelPatrolBehaviour::OnOrderMovingToggled);
  }
  for (KelPatrolRotateOrder& order : rotateOrders) {
    _patrolOrders.push_back(&order);
    order.RotatingToggled().Subscribe(this, &KelPatrolBehaviour::OnOrderRotatingToggled);
  }
  // Stable, so ties keep the order of insertion: moves with priorities 2 and 1 and a rotation with
  // 1 run as move 1, rotation, move 2.
  std::stable_sort(
      _patrolOrders.begin(), _patrolOrders.end(),
      [](const KelPatrolOrder* a, const KelPatrolOrder* b) { return a->priority < b->priority; });
  _initialized = true;
}

void KelPatrolBehaviour::UnSubscribeOrders() {
  if (!_initialized) return;
  for (KelPatrolMoveOrder& order : moveOrders) order.MovingToggled().UnSubscribeAll(this);
  for (KelPatrolRotateOrder& order : rotateOrders) order.RotatingToggled().UnSubscribeAll(this);
}

void KelPatrolBehaviour::StartPatrolling() {
  if (_patrolOrders.empty()) {
    ComponentExtensions::KelLog(
        *this, "There is no order assigned for patrol behaviour owned by " + entity().Name());
    return;
  }
  // Two sequences at once would both advance the shared index.
  StopCoroutine(_stepSequence);
  _stepSequence = StartCoroutine(Steps());
}

engine::Routine KelPatrolBehaviour::Steps() {
  while (true) {
    // Advancing first means -1 begins at order 0, and a patrol terminated at index 1 without a
    // reset goes on with order 2.
    ++_currentOrderIndex;
    // Reached when a finished patrol is started again: the index still rests on the last order
    // until Initialize or a resetting TerminatePatrolling puts it back to -1.
    if (_currentOrderIndex >= static_cast<int>(_patrolOrders.size())) co_return;  // reset elsewhere
    KelPatrolOrder* order = _patrolOrders[static_cast<size_t>(_currentOrderIndex)];
    _currentOrder = order;
    if (order->waitDurationBeforeExecution > 0)
      co_await engine::WaitForSeconds{order->waitDurationBeforeExecution};
    order->Execute(_target.Get(), _agent.Get());
    // An order can finish inside Execute, such as a move without a destination; then there is
    // nothing to wait for.
    if (!order->Completed()) {
      engine::WaitUntil completed{[order] { return order->Completed(); }};
      co_await completed;
    }
    if (order->waitDurationAfterExecution > 0)
      co_await engine::WaitForSeconds{order->waitDurationAfterExecution};
    if (_currentOrderIndex == static_cast<int>(_patrolOrders.size()) - 1) {
      if (!loopOrders) co_return;
      _currentOrderIndex = -1;
    }
  }
}

void KelPatrolBehaviour::TerminatePatrolling(bool resetPatrolSequence) {
  if (resetPatrolSequence) _currentOrderIndex = -1;
  // Were the sequence still running, terminating the order would complete it and let the next one
  // begin.
  StopCoroutine(_stepSequence);
  if (_currentOrder) _currentOrder->Terminate();
}

void KelPatrolBehaviour::Update() {
  if (_isOrderActive && _currentOrder) _currentOrder->DoOnUpdate();
}

void KelPatrolBehaviour::OnOrderMovingToggled(bool isMoving) {
  // Set before the raise, so a listener that asks IsOrderActive gets the new state.
  _isOrderActive = isMoving;
  MovingToggled.Raise(isMoving);
}

void KelPatrolBehaviour::OnOrderRotatingToggled(bool isRotating) {
  _isOrderActive = isRotating;
  RotatingToggled.Raise(isRotating);
}

void KelPatrolBehaviour::OnDestroy() {
  StopCoroutine(_stepSequence);
  UnSubscribeOrders();
}

}  // namespace vantaro
