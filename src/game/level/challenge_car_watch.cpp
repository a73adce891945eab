/*
 * Turns the events of a goal and its cars into at most one outcome per Watch call. The first car
 * to leave its lot starts a timed coroutine. From then on a crash, a despawn or the deadline goes
 * through Fail, while the goal's arrival event stops the timer and closes the losing paths until
 * completion is raised. Three flags carry this state: _left, _reached and _ended.
 */
#include "src/game/level/challenge_car_watch.h"

#include <fmt/format.h>

#include "engine/core/time.h"

#include "src/game/challenge/challenge_complete_triggerer.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

void ChallengeCarWatch::Watch(ChallengeCompleteTriggerer* goal,
                              const std::vector<LotCarBehaviour*>& challengeCars) {
  // Must run before _goal and _cars are replaced, since it finds what to detach from through them.
  UnSubscribe();
  _goal = goal;
  _cars.clear();
  _left = _reached = _ended = false;
  if (goal) {
    goal->GoalReached.Subscribe(this, &ChallengeCarWatch::OnGoalReached);
    goal->ChallengeCompleted.Subscribe(this, &ChallengeCarWatch::OnGoalCompleted);
  }
  for (LotCarBehaviour* car : challengeCars) {
    if (!car) continue;
    _cars.emplace_back(car);
    car->ExitedLot.Subscribe(this, &ChallengeCarWatch::OnCarExitedLot);
    car->Crashed.Subscribe(this, &ChallengeCarWatch::OnCarCrashed);
    car->Despawned.Subscribe(this, &ChallengeCarWatch::OnCarDespawned);
  }
}

void ChallengeCarWatch::UnSubscribe() {
  if (ChallengeCompleteTriggerer* goal = _goal.Get()) {
    goal->GoalReached.UnSubscribeAll(this);
    goal->ChallengeCompleted.UnSubscribeAll(this);
  }
  for (const auto& ref : _cars) {
    if (LotCarBehaviour* car = ref.Get()) {
      car->ExitedLot.UnSubscribeAll(this);
      car->Crashed.UnSubscribeAll(this);
      car->Despawned.UnSubscribeAll(this);
    }
  }
}

void ChallengeCarWatch::OnDestroy() { UnSubscribe(); }

void ChallengeCarWatch::OnCarExitedLot(LotCarBehaviour* car) {
  // With several cars, the first exit alone starts the timer; later ones return here.
  if (_ended || _reached || _left || !car) return;
  _left = true;
  _onItsWay = StartCoroutine(OnItsWay(car));
}

// The lot reports a crash inside it; from the lot's exit on, the watch does.
void ChallengeCarWatch::OnCarCrashed(IDespawnable*, LotCarBehaviour*, engine::Vec3,
                                     bool completeLevel, const std::string& crashedObjectName) {
  if (_left && !_reached && completeLevel) Fail(crashedObjectName);
}

void ChallengeCarWatch::OnCarDespawned(CarBaseBehaviour*) {
  // Unlike a crash, this counts even before the car has left the lot.
  if (!_reached) Fail(DespawnedReason);
}

void ChallengeCarWatch::OnGoalReached() {
  // _ended stays false, so the goal's completion can still raise the win.
  _reached = true;
  StopCoroutine(_onItsWay);
}

void ChallengeCarWatch::OnGoalCompleted() {
  if (_ended) return;
  _ended = true;
  ChallengeCompleted.Raise();
}

void ChallengeCarWatch::Fail(std::string_view reason) {
  if (_ended) return;
  // Set before the event is raised, so a second outcome triggered by a listener is ignored.
  _ended = true;
  StopCoroutine(_onItsWay);
  ComponentExtensions::KelLog(
      *this, fmt::format("the challenge car is lost on its way to the goal ({})", reason),
      KelLogger::LogType::Warning);
  ChallengeFailed.Raise(std::string(reason));
}

engine::Routine ChallengeCarWatch::OnItsWay(engine::Ref<LotCarBehaviour> car) {
  const double deadline = engine::Time::Seconds() + MaxSecondsToReachGoal;
  // A car destroyed without being despawned is lost all the same.
  engine::WaitUntil goneOrLate{
      [car, deadline] { return !car || engine::Time::Seconds() >= deadline; }};
  co_await goneOrLate;
  _onItsWay.Reset();  // ending now: failing must not stop the routine it runs in
  // A car that is gone by the deadline is reported as despawned, not as late.
  Fail(car ? GoalMissedReason : DespawnedReason);
}

}  // namespace vantaro
