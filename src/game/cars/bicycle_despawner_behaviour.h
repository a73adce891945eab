#pragma once
// The end of a bicycle lane: a trigger volume that takes out every cyclist riding into it.
#include "engine/core/component.h"

namespace vantaro {

class BicycleDespawnerBehaviour : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace vantaro
