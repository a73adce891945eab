/*
 * Despawns a cyclist whose collider enters the trigger, and ignores everything else.
 */
#include "src/game/cars/bicycle_despawner_behaviour.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/game/cars/cyclist_behaviour.h"

namespace vantaro {

static const engine::RegisterComponent<BicycleDespawnerBehaviour>
    kBicycleDespawnerBehaviourComponent{"BicycleDespawnerBehaviour"};

void BicycleDespawnerBehaviour::OnTriggerEnter(engine::Collider& other) {
  // The cyclist sits on the body its colliders move with.
  const engine::Rigidbody* body = other.AttachedRigidbody();
  // A collider without a body is looked up on its own entity.
  engine::Entity& carrier = body ? body->entity() : other.entity();
  auto* cyclist = carrier.GetComponent<CyclistBehaviour>();
  // Several colliders of one cyclist may enter; the check keeps a cyclist already being destroyed
  // from despawning twice.
  if (cyclist && !cyclist->IsDestroying()) cyclist->Despawn();
}

}  // namespace vantaro
