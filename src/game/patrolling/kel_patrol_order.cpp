/*
 * Keeps the walker and its agent for the derived orders, and holds the completed flag that their
 * start clears and their end sets.
 */
#include "src/game/patrolling/kel_patrol_order.h"

namespace vantaro {

void KelPatrolOrder::Execute(engine::Entity* target, engine::NavAgent* agent) {
  _target = target;
  _agent = agent;
  _completed = false;
}

void KelPatrolOrder::Terminate() { _completed = true; }

}  // namespace vantaro
