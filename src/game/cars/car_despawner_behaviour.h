#pragma once
// A trigger volume at the end of a road: whatever reaches it and can be despawned is removed.
#include "engine/core/component.h"

namespace vantaro {

class CarDespawnerBehaviour : public engine::Component {
 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace vantaro
