#pragma once
// A crashed car or bike as a wreck: thrown by physics, it lands on the wreck ground and stays
// where it came to rest, as the crash left it, until the level goes (or it reaches the
// despawner at the road's end). The ground is a static floor laid once under the level, on a
// layer that meets wrecks only: the traffic still riding the road never touches it. A wreck
// thrown off the playfield (past the floor's edge) falls, and once it is below the world it is
// removed (Despawn), so nothing falls for ever.
//
//   WreckBehaviour::Mark(car.entity());  // when the car crashes; a second call does nothing
#include "engine/core/component.h"

namespace engine {
class Entity;
}

namespace vantaro {

// Marks the floor under a level's wrecks.
class WreckGround : public engine::Component {};

class WreckBehaviour : public engine::Component {
 public:
  static constexpr int kWreckLayer = 8;
  static constexpr int kWreckGroundLayer = 9;
  static constexpr const char* kGroundName = "WreckGround";
  // The playfield the floor covers, around the level's origin: the roads and lots of every
  // layout lie inside it.
  static constexpr float kGroundHalfWidth = 30;
  // A wreck this far below the floor has left the playfield.
  static constexpr float kBelowWorld = -3;

  // Makes the car (its entity and everything under it) a wreck, and lays the wreck ground
  // under the level the car belongs to (its root entity) if it is not there yet.
  static void Mark(engine::Entity& car);
  static bool IsWreck(const engine::Entity& car);

 protected:
  void FixedUpdate() override;
};

}  // namespace vantaro
