#pragma once
// One order of a patrol: walk somewhere, or look round. The patrol runs its orders one after
// the other by priority (kel_patrol_behaviour.h); an order tells it when it has finished by
// setting Completed.
//
// Orders are designer records listed on the patrol; each kind raises its own toggle event
// (moving, rotating) with true when it begins and false when it ends.
#include <memory>

#include "engine/core/entity.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/nav/nav_agent.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

enum class KelPatrolOrderType { Move = 0, Rotate = 1 };

class KelPatrolOrder {
 public:
  KelPatrolOrder() = default;
  KelPatrolOrder(KelPatrolOrder&&) = default;
  KelPatrolOrder& operator=(KelPatrolOrder&&) = default;
  virtual ~KelPatrolOrder() = default;

  // Designer fields.
  int priority = 0;  // lower runs first
  float waitDurationBeforeExecution = 0;
  float waitDurationAfterExecution = 0;

  template <class Self>
  static void Describe(engine::FieldList<Self>& fields) {
    fields.Add("priority", &KelPatrolOrder::priority)
        .Add("waitDurationBeforeExecution", &KelPatrolOrder::waitDurationBeforeExecution)
        .Add("waitDurationAfterExecution", &KelPatrolOrder::waitDurationAfterExecution);
  }

  virtual KelPatrolOrderType OrderType() const = 0;
  // Starts the order on what patrols (`target`, walked by `agent` when the order uses one).
  virtual void Execute(engine::Entity* target, engine::NavAgent* agent);
  // Ends the order where it is.
  virtual void Terminate();
  // Every frame while the order runs.
  virtual void DoOnUpdate() {}

  bool Completed() const { return _completed; }

 protected:
  engine::Entity* Target() const { return _target.Get(); }
  engine::NavAgent* Agent() const { return _agent.Get(); }

 private:
  engine::Ref<engine::Entity> _target;
  engine::Ref<engine::NavAgent> _agent;
  bool _completed = false;
};

// An event an order can carry while the orders are kept in designer lists (which move them).
class OrderToggle {
 public:
  engine::Event<bool>& operator*() const { return *_event; }
  engine::Event<bool>* operator->() const { return _event.get(); }

 private:
  std::unique_ptr<engine::Event<bool>> _event = std::make_unique<engine::Event<bool>>();
};

}  // namespace vantaro
