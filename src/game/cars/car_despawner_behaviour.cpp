/*
 * Despawns whatever enters the trigger, provided it offers IDespawnable, looking first on the
 * entity of the attached body.
 */
#include "src/game/cars/car_despawner_behaviour.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/game/cars/crashable.h"

namespace vantaro {

static const engine::RegisterComponent<CarDespawnerBehaviour> kCarDespawnerBehaviourComponent{
    "CarDespawnerBehaviour"};

void CarDespawnerBehaviour::OnTriggerEnter(engine::Collider& other) {
  engine::Entity* owner = &other.entity();
  if (engine::Rigidbody* body = other.AttachedRigidbody()) owner = &body->entity();
  IDespawnable* despawnable = owner->GetComponent<IDespawnable>();
  // The component may sit beside the collider instead of on the body; without a body, this asks
  // the same entity again.
  if (!despawnable) despawnable = other.entity().GetComponent<IDespawnable>();
  if (despawnable) despawnable->Despawn();
}

}  // namespace vantaro
