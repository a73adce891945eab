#pragma once
// The goal of a challenge level: a trigger volume the challenge car drives into. Its arrival
// switches to the final camera and plays the finale of the kind of challenge, then raises
// ChallengeCompleted (the level is won):
//   Police    — the backup's lights come on at once, the thief raises his hands 0.3 s later,
//               completed after 0.6 s;
//   FireTruck — each fire shrinks away in turn, `animationTime` seconds each;
//   Ambulance — completed at once.
// Anything but the challenge car is ignored. GoalReached tells of the arrival itself, before
// the finale.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/virtual_camera.h"
#include "engine/tween/tween.h"
#include "src/game/actors/thief_behaviour.h"
#include "src/game/data/enumerations.h"

namespace engine {
class Collider;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class LotCarBehaviour;

class ChallengeCompleteTriggerer : public engine::Component {
 public:
  static constexpr float PoliceStepSeconds = 0.3f;

  static void Describe(engine::FieldList<ChallengeCompleteTriggerer>& fields);

  engine::Event<> ChallengeCompleted;
  engine::Event<> GoalReached;

  // Designer fields.
  ChallengeLevelType challengeLevelType = ChallengeLevelType::Police;
  engine::Ref<ThiefBehaviour> _thiefBehaviour;
  std::vector<engine::Ref<engine::Entity>> _policeCarLights;
  std::vector<engine::Ref<engine::Entity>> _fires;
  float animationTime = 1;
  engine::Ref<engine::VirtualCamera> finalCam;

  bool IsReached() const { return _reached; }
  bool IsFinalePlaying() const { return _finale.IsActive(); }
  // What a challenge car's arrival does (the trigger calls it).
  void OnChallengeCarArrived(LotCarBehaviour& car);

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnDestroy() override;

 private:
  void CompleteChallenge();
  void PlayPoliceFinale();
  void PlayFireTruckFinale();
  void RaiseCompleted();

  engine::Sequence _finale;
  bool _reached = false;
};

}  // namespace vantaro
