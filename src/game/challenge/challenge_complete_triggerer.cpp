/*
 * Recognises the challenge car in the goal's trigger volume and runs one finale for it. The
 * physics callback finds the car's entity, OnChallengeCarArrived lets the first uncrashed arrival
 * through, and CompleteChallenge picks the finale by challengeLevelType. The police and fire truck
 * finales run on _finale, whose completion callback ends in RaiseCompleted.
 */
#include "src/game/challenge/challenge_complete_triggerer.h"

#include <fmt/format.h>

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/transform_tweens.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<ChallengeCompleteTriggerer>
    kChallengeCompleteTriggererComponent{"ChallengeCompleteTriggerer"};

void ChallengeCompleteTriggerer::Describe(engine::FieldList<ChallengeCompleteTriggerer>& fields) {
  using T = ChallengeCompleteTriggerer;
  fields.Add("challengeLevelType", &T::challengeLevelType)
      .Add("_thiefBehaviour", &T::_thiefBehaviour)
      .Add("_policeCarLights", &T::_policeCarLights)
      .Add("_fires", &T::_fires)
      .Add("animationTime", &T::animationTime)
      .Add("finalCam", &T::finalCam);
}

void ChallengeCompleteTriggerer::OnTriggerEnter(engine::Collider& other) {
  // The collider that entered may sit on a child of the car, so the entity of its rigidbody, if it
  // has one, is searched for LotCarBehaviour.
  engine::Entity* entering = &other.entity();
  if (engine::Rigidbody* body = other.AttachedRigidbody()) entering = &body->entity();
  auto* car = entering->GetComponent<LotCarBehaviour>();
  if (car && car->isChallengeCar) OnChallengeCarArrived(*car);
}

void ChallengeCompleteTriggerer::OnChallengeCarArrived(LotCarBehaviour& car) {
  // Checked again because this method is public and can be called without the trigger. A crashed
  // car returns before _reached is set, so a later arrival can still win.
  if (!car.isChallengeCar || car.crashed) return;
  // One finale per level: a car that backs out and in again does not play it twice.
  if (_reached) return;
  // Set before the events are raised, so a listener that leads back here finds the goal already
  // reached.
  _reached = true;
  ComponentExtensions::KelLog(
      *this,
      fmt::format("challenge car '{}' reached the goal; the finale plays", car.entity().Name()));
  GoalReached.Raise();
  // ChallengeCompleted can be raised inside this call, before the final camera comes on: an
  // ambulance level does so, as does a fire truck level with no fires.
  CompleteChallenge();
  if (engine::VirtualCamera* camera = finalCam.Get()) camera->entity().SetActive(true);
}

void ChallengeCompleteTriggerer::CompleteChallenge() {
  switch (challengeLevelType) {
    case ChallengeLevelType::Police:
      PlayPoliceFinale();
      return;
    case ChallengeLevelType::FireTruck:
      PlayFireTruckFinale();
      return;
    case ChallengeLevelType::Ambulance:
      RaiseCompleted();
      return;
  }
}

// The goal's own scale is the clock: two steps that leave it as it is.
void ChallengeCompleteTriggerer::PlayPoliceFinale() {
  // The first step starts now: the backup's lights come on with it.
  for (const auto& light : _policeCarLights) {
    if (engine::Entity* e = light.Get()) e->SetActive(true);
  }
  engine::Transform& goal = transform();
  _finale = engine::Sequence::Create();
  _finale
      .Append(engine::tweens::Scale(goal, engine::Vec3(1), PoliceStepSeconds).OnComplete([this] {
        // The reference is read when the first step ends, not when the sequence is built, so a
        // thief gone by then is skipped.
        if (ThiefBehaviour* thief = _thiefBehaviour.Get()) thief->RaiseHand();
      }))
      .Append(engine::tweens::Scale(goal, engine::Vec3(1), PoliceStepSeconds))
      .SetTarget(this)
      .OnComplete([this] { RaiseCompleted(); });
}

void ChallengeCompleteTriggerer::PlayFireTruckFinale() {
  _finale = engine::Sequence::Create();
  for (const auto& fire : _fires) {
    if (engine::Entity* e = fire.Get()) {
      // Appended steps run one after another: three fires at an animationTime of 1 complete the
      // level after 3 s.
      _finale.Append(engine::tweens::Scale(e->transform(), engine::Vec3(0), animationTime));
    } else {
      _finale.AppendInterval(animationTime);  // a fire gone already still takes its turn
    }
  }
  _finale.SetTarget(this).OnComplete([this] { RaiseCompleted(); });
  // An empty list gives the sequence no step to wait for, so it is dropped and completion is
  // raised here.
  if (_fires.empty()) {
    _finale.Kill();
    RaiseCompleted();
  }
}

void ChallengeCompleteTriggerer::RaiseCompleted() {
  ComponentExtensions::KelLog(*this, "challenge completed");
  ChallengeCompleted.Raise();
}

// The tween callbacks capture this, so the sequence must not outlive the component.
void ChallengeCompleteTriggerer::OnDestroy() { _finale.Kill(); }

}  // namespace vantaro
