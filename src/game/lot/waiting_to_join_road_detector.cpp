/*
 * Raises an event with the car's entity when a collider entering the trigger belongs to a lot car.
 */
#include "src/game/lot/waiting_to_join_road_detector.h"

#include "engine/assets/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/game/lot/lot_car_behaviour.h"

namespace vantaro {

static const engine::RegisterComponent<WaitingToJoinRoadDetector>
    kWaitingToJoinRoadDetectorComponent{"WaitingToJoinRoadDetector"};

void WaitingToJoinRoadDetector::OnTriggerEnter(engine::Collider& other) {
  engine::Entity* car = &other.entity();
  // With a body attached, the checks and the event use the body's entity instead of the collider's
  // own.
  if (engine::Rigidbody* body = other.AttachedRigidbody()) car = &body->entity();
  if (car->Layer() == LotCarBehaviour::kLotCarLayer && car->GetComponent<LotCarBehaviour>()) {
    CarWaitingToJoin.Raise(car);
  }
}

}  // namespace vantaro
