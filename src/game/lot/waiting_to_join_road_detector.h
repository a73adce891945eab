#pragma once
// A trigger volume at a lot's exit that reports the lot cars driving into it.
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/event.h"

namespace vantaro {

class WaitingToJoinRoadDetector : public engine::Component {
 public:
  engine::Event<engine::Entity*> CarWaitingToJoin;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace vantaro
