/*
 * Flattens a challenge car's box collider when it enters the trigger and restores it when it
 * leaves. ChallengeCarBox filters what enters, OnTriggerEnter stores the box with its size in
 * _originalSizes, and OnTriggerExit finds that entry, puts the size back and erases it.
 */
#include "src/game/challenge/challenge_level_forced_challenge_car_is_kinematic_toggler.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/game/lot/lot_car_behaviour.h"

namespace vantaro {

static const engine::RegisterComponent<ChallengeLevelForcedChallengeCarIsKinematicToggler>
    kChallengeLevelForcedChallengeCarIsKinematicTogglerComponent{
        "ChallengeLevelForcedChallengeCarIsKinematicToggler"};

void ChallengeLevelForcedChallengeCarIsKinematicToggler::Describe(
    engine::FieldList<ChallengeLevelForcedChallengeCarIsKinematicToggler>& /*fields*/) {}

engine::BoxCollider* ChallengeLevelForcedChallengeCarIsKinematicToggler::ChallengeCarBox(
    engine::Collider& other) {
  // The challenge flag is looked up on the rigidbody's entity, since the box itself may sit on a
  // child of the car.
  engine::Entity* car = &other.entity();
  if (engine::Rigidbody* body = other.AttachedRigidbody()) car = &body->entity();
  const auto* lotCar = car->GetComponent<LotCarBehaviour>();
  if (!lotCar || !lotCar->isChallengeCar) return nullptr;
  return dynamic_cast<engine::BoxCollider*>(&other);
}

void ChallengeLevelForcedChallengeCarIsKinematicToggler::OnTriggerEnter(engine::Collider& other) {
  engine::BoxCollider* box = ChallengeCarBox(other);
  if (!box) return;
  const bool known = std::any_of(_originalSizes.begin(), _originalSizes.end(),
                                 [box](const auto& entry) { return entry.first.Get() == box; });
  if (known) return;  // already flat: its own size is the one kept
  originalSize = box->Size();
  // Must be stored before SetSize: a box of 2 x 1.5 x 4 becomes 2 x 1.5 x 0.1, and this entry
  // alone keeps the 4 for its exit.
  _originalSizes.emplace_back(box, box->Size());
  box->SetSize({box->Size().x, box->Size().y, FlatDepth});
}

void ChallengeLevelForcedChallengeCarIsKinematicToggler::OnTriggerExit(engine::Collider& other) {
  auto* box = dynamic_cast<engine::BoxCollider*>(&other);
  // Matched by collider, not by the challenge flag, so whatever was flattened is restored. Without
  // the null test on box, a collider that is no box would match an entry whose reference reads
  // null.
  const auto at =
      std::find_if(_originalSizes.begin(), _originalSizes.end(),
                   [box](const auto& entry) { return box && entry.first.Get() == box; });
  if (at == _originalSizes.end()) return;
  box->SetSize(at->second);
  _originalSizes.erase(at);
}

}  // namespace vantaro
