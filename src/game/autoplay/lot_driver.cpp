#include "src/game/autoplay/lot_driver.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "src/game/autoplay/scene_view.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/game/lot/parking_lot_controller.h"

namespace vantaro::autoplay {
namespace {

// A tap that did not send its car (it missed, or the input was off) is tried again after this.
constexpr double kSendRetrySeconds = 1.5;
// In hold play the player presses once the car stands about ready at its stop point.
constexpr float kReadyBeforeStop = 0.5f;
// How near an item's centre must pass the merging car's footprint to be picked up.
constexpr float kPickupReach = 0.25f;

// The car the player watches under a held press: the one nearest the exit still in the lot.
LotCarBehaviour* LeavingCar(const ParkingLotController& lot) {
  LotCarBehaviour* best = nullptr;
  for (const engine::Ref<LotCarBehaviour>& ref : lot.CarsOfThisLevel()) {
    LotCarBehaviour* car = ref.Get();
    if (!car || car->joiningTheRoad || car->crashed) continue;
    if (!best || car->priority > best->priority) best = car;
  }
  return best;
}

}  // namespace

void LotDriver::Stop() {
  if (!_hand.IsTapping()) _hand.Release();  // a tap on a screen finishes by itself
  _judging = {};
  _sent.Reset();
}

void LotDriver::Update(const engine::Runtime& runtime, const ParkingLotController& lot,
                       const std::string& inputType, engine::Vec2 touch, double now) {
  _pace.Observe(runtime.time());
  if (inputType == "Hold") {
    PlayByHolding(runtime, lot, touch, now);
  } else {
    PlayByTaps(runtime, lot, touch, now);
  }
}

void LotDriver::Judge(LotCarBehaviour& car, double now) {
  if (_judging.car.Get() == &car) return;
  _judging = {};
  _judging.car = &car;
  _judging.route = RouteOf(car, std::min(DistanceAlongExit(car), StopDistanceOf(car)));
  _judging.reading.clearance = _care.gapMargin - _care.misjudgement * _random.Value();
  _judging.reading.speedFactor = 1 + _care.speedMisread * (2 * _random.Value() - 1);
  _judging.reactionSeconds = _care.reactionSeconds * (0.5f + _random.Value());
  _judging.since = now;
}

bool LotDriver::Clear(const engine::Runtime& runtime, const ParkingLotController& lot,
                      float leavesIn, double now) {
  LotCarBehaviour* car = _judging.car.Get();
  if (!car) return false;
  // During the lot's combo its cars push through the traffic.
  if (const RoadJoinDetector* detector = lot.RoadJoinDetector();
      detector && detector->ComboIsActive()) {
    return true;
  }
  GatherObstacles(runtime, _merges, now, _obstacles);
  // A challenge car does not merge: it drives on across the road to its goal, at risk all the
  // way there.
  const bool challenge = car->isChallengeCar;
  const Departure departure{
      .fromDistance = DistanceAlongExit(*car),
      .leavesInSeconds = leavesIn,
      .speed = car->MaxMovementSpeed(),
      .joinDistance = challenge ? EndOfWayOf(*car) : JoinDistanceOf(*car),
      .mergeSeconds = challenge ? 0.0f : kMergeSeconds,
  };
  Reading reading = _judging.reading;
  const auto waited = static_cast<float>(now - _judging.since);
  reading.clearance -= kSettlingPerSecond * std::max(0.0f, waited - _care.patienceSeconds);
  // Waited so long that it goes whatever it sees.
  if (reading.clearance <= kGivingUpClearance) return true;
  return !GapJudge::FirstTouch(_judging.route, departure, _obstacles, reading);
}

void LotDriver::PlayByTaps(const engine::Runtime& runtime, const ParkingLotController& lot,
                           engine::Vec2 touch, double now) {
  if (_hand.IsDown()) return;
  if (LotCarBehaviour* sent = _sent.Get()) {
    const bool leaving = !sent->joiningTheRoad && !sent->crashed;
    if (leaving && now - _hand.PressedAt() < kSendRetrySeconds) return;
    if (leaving && !sent->IsAtStopDistance()) return;  // on its way, slowly
    _sent.Reset();
  }
  LotCarBehaviour* waiting = nullptr;
  if (!lot.TryGetWaitingCarAtStopPoint(waiting)) return;
  Judge(*waiting, now);
  if (_judging.pressAt >= 0) {
    if (now < _judging.pressAt) return;
    _hand.Tap(touch, now);
    _sent = waiting;
    _judging.pressAt = -1;
    return;
  }
  if (Clear(runtime, lot, _pace.PressToMoveSeconds() + AnticipatedDelay(), now)) {
    PlanPress(runtime, lot, _pace.PressToMoveSeconds() + AnticipatedDelay(), now);
  }
}

void LotDriver::PlanPress(const engine::Runtime& runtime, const ParkingLotController& lot,
                          float leavesIn, double now) {
  _judging.pressAt = now + _judging.reactionSeconds + PickupWait(runtime, lot, leavesIn, now);
}

float LotDriver::PickupWait(const engine::Runtime& runtime, const ParkingLotController& lot,
                            float leavesIn, double now) {
  LotCarBehaviour* car = _judging.car.Get();
  if (!car || _judging.route.Empty()) return 0;
  GatherPickups(runtime, _pickups);
  if (_pickups.empty()) return 0;
  const float from = DistanceAlongExit(*car);
  const float speed = std::max(car->MaxMovementSpeed(), 1e-3f);
  const GroundBox merged = _judging.route.BoxAt(_judging.route.EndDistance());
  const float arrives = leavesIn + std::max(_judging.route.EndDistance() - from, 0.0f) / speed;
  const std::optional<float> wait = PickupTiming::WaitForPickup(
      merged.center, merged.halfLength + kPickupReach, arrives, _pickups);
  if (!wait || *wait <= 0) return 0;
  // Only when the way is still clear after the wait.
  return Clear(runtime, lot, leavesIn + *wait, now) ? *wait : 0;
}

void LotDriver::PlayByHolding(const engine::Runtime& runtime, const ParkingLotController& lot,
                              engine::Vec2 touch, double now) {
  LotCarBehaviour* car = LeavingCar(lot);
  if (!car) {
    _hand.Release();
    return;
  }
  Judge(*car, now);
  const float at = DistanceAlongExit(*car);
  if (_hand.IsDown()) {
    // Past this point letting go no longer stops it before the road.
    const float committed =
        JoinDistanceOf(*car) - car->MaxMovementSpeed() * _pace.PressToMoveSeconds();
    if (at < committed && !Clear(runtime, lot, 0, now)) _hand.Release();
    return;
  }
  if (at < StopDistanceOf(*car) - kReadyBeforeStop) return;
  if (_judging.pressAt >= 0) {
    if (now < _judging.pressAt) return;
    _hand.Press(touch, now);
    _judging.pressAt = -1;
    return;
  }
  if (Clear(runtime, lot, _pace.PressToMoveSeconds() + AnticipatedDelay(), now)) {
    PlanPress(runtime, lot, _pace.PressToMoveSeconds() + AnticipatedDelay(), now);
  }
}

}  // namespace vantaro::autoplay
