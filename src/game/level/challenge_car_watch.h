#pragma once
// Follows a challenge level's challenge car once it has left its lot, when the lot no longer
// listens to it and the countdown has stopped: the level must still end. The goal's finale
// wins it (ChallengeCompleted); the car crashing, being despawned or gone, or not reaching the
// goal within MaxSecondsToReachGoal of leaving the lot loses it (ChallengeFailed, with the
// reason). Its arrival at the goal ends the watch: the finale is never raced by it.
//
//   watch->Watch(goal, {challengeCar});
//   watch->ChallengeFailed.Subscribe(...);
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/game/cars/crashable.h"

namespace vantaro {

class CarBaseBehaviour;
class ChallengeCompleteTriggerer;
class LotCarBehaviour;

class ChallengeCarWatch : public engine::Component {
 public:
  static constexpr float MaxSecondsToReachGoal = 10;
  static constexpr std::string_view DespawnedReason = "challenge_car_despawned";
  static constexpr std::string_view GoalMissedReason = "challenge_goal_missed";

  engine::Event<> ChallengeCompleted;
  engine::Event<const std::string&> ChallengeFailed;

  void Watch(ChallengeCompleteTriggerer* goal, const std::vector<LotCarBehaviour*>& challengeCars);

  bool IsWatchingCarOnItsWay() const { return _onItsWay.IsRunning(); }

 protected:
  void OnDestroy() override;

 private:
  void OnCarExitedLot(LotCarBehaviour* car);
  void OnCarCrashed(IDespawnable* crashedObject, LotCarBehaviour* car, engine::Vec3 point,
                    bool completeLevel, const std::string& crashedObjectName);
  void OnCarDespawned(CarBaseBehaviour* car);
  void OnGoalReached();
  void OnGoalCompleted();
  void Fail(std::string_view reason);
  engine::Routine OnItsWay(engine::Ref<LotCarBehaviour> car);
  void UnSubscribe();

  engine::Ref<ChallengeCompleteTriggerer> _goal;
  std::vector<engine::Ref<LotCarBehaviour>> _cars;
  engine::RoutineHandle _onItsWay;
  bool _left = false;
  bool _reached = false;
  bool _ended = false;
};

}  // namespace vantaro
