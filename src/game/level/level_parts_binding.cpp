/*
 * Wraps the controllers named in a level's fields in small adapters, which the level drives
 * through abstract lot, road, lane, input and goal interfaces. MakeLevelParts builds them while
 * the level initialises, before its lots and roads are set up. The adapters over scene objects
 * hold an engine::Ref and ask it again on each call, so a missing object turns the call into a
 * no-op, a zero or an event that is not raised here. Roads and lanes also catch exceptions from
 * their set-up, so bad designer data costs one part and not the level.
 */
#include "src/game/level/level_parts_binding.h"

#include <fmt/format.h>

#include <exception>
#include <vector>

#include "engine/path/spline_path.h"
#include "src/game/cars/cyclist_behaviour.h"
#include "src/game/cars/dolly_cart_custom.h"
#include "src/game/challenge/challenge_complete_triggerer.h"
#include "src/game/level/challenge_car_watch.h"
#include "src/game/level/level_services_part.h"
#include "src/game/level/ui_level_screens.h"
#include "src/game/level/vantaro_level_behaviour.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/game/lot/parking_lot_controller.h"
#include "src/game/lot/road_join_detector.h"
#include "src/game/lot/vantaro_input_controller.h"
#include "src/game/road/bicycle_traffic_controller.h"
#include "src/game/road/traffic_controller.h"
#include "src/logger/kel_logger.h"

namespace vantaro {
namespace {

// The lots' cars drive while the scene's input controller says so; without one they wait.
bool InputLetsCarsDrive() {
  const VantaroInputController* input = VantaroInputController::Instance();
  return input && input->ShouldMoveCars();
}

// The event getters must return a reference even when the lot is gone, so the part owns spare
// events for that case. A handler subscribed to a spare one hears nothing from a lot.
class ParkingLotPart final : public LevelLot {
 public:
  explicit ParkingLotPart(ParkingLotController& lot) : _lot(&lot) {}

  ParkingLotController* Lot() const { return _lot.Get(); }

  CarCrashedEvent& CarCrashed() override { return Lot() ? Lot()->CarCrashed : _noCrash; }
  engine::Event<>& CarLeft() override { return Lot() ? Lot()->CarLeft : _noEvent; }
  engine::Event<>& LotCleared() override { return Lot() ? Lot()->LotCleared : _noEvent; }
  int CarCountOfLot() const override { return Lot() ? Lot()->CarCountOfLot() : 0; }
  int CarPathCount(bool reverse) const override {
    if (!Lot()) return 0;
    return static_cast<int>(reverse ? Lot()->ReversePathArray().size()
                                    : Lot()->NormalPathArray().size());
  }
  void Initialize(const LevelData& levelData, int lotIndex, LevelType levelType) override {
    if (!Lot()) return;
    // The gauge goes to the combo before the lot's own Initialize runs, so it is in place during
    // that set-up. A lot without a detector or combo skips the step and is still initialised.
    // InputLetsCarsDrive is passed as a function, so its answer is read when asked for and not
    // frozen here.
    const RoadJoinDetector* detector = Lot()->RoadJoinDetector();
    if (ICarJoinCombo* combo = detector ? detector->carJoinComboBehaviour.Get() : nullptr) {
      combo->UseGauge(MakeHudComboGauge());
    }
    Lot()->Initialize(levelData, lotIndex, levelType, InputLetsCarsDrive);
  }
  void StartCars() override {
    if (Lot()) Lot()->StartCars();
  }
  void ChangeSpeedOfCars(float v) override {
    if (Lot()) Lot()->ChangeSpeedOfCars(v);
  }
  void TogglePlayability(bool isEnabled) override {
    if (Lot()) Lot()->TogglePlayability(isEnabled);
  }
  void TurnOffCombo() override {
    const RoadJoinDetector* detector = Lot() ? Lot()->RoadJoinDetector() : nullptr;
    if (ICarJoinCombo* combo = detector ? detector->carJoinComboBehaviour.Get() : nullptr) {
      combo->TurnOffCombo();
    }
  }
  void OnLevelEnded(bool success) override {
    if (Lot()) Lot()->OnLevelEnded(success);
  }
  // Gives 0 if the lot, its detector or its score handler is missing, so the level can add up its
  // lots without checks.
  int MergeScore() const override {
    const RoadJoinDetector* detector = Lot() ? Lot()->RoadJoinDetector() : nullptr;
    const RoadJoinScoreHandler* score = detector ? detector->ScoreHandler() : nullptr;
    return score ? score->CurrentJoinScore() : 0;
  }

 private:
  engine::Ref<ParkingLotController> _lot;
  CarCrashedEvent _noCrash;
  engine::Event<> _noEvent;
};

class BicycleLanePart final : public LevelBicycleLane {
 public:
  explicit BicycleLanePart(BicycleTrafficController& lane) : _lane(&lane) {}

  void Initialize(float carSpeed, const LevelData& levelData) override {
    BicycleTrafficController* lane = _lane.Get();
    if (!lane) return;
    // Catches std::exception and what derives from it; anything else thrown still reaches the
    // level's Initialize.
    try {
      lane->Initialize(carSpeed, levelData);
    } catch (const std::exception& e) {
      // The lane's designer data cannot fill it: the level plays without cyclists.
      LogError(fmt::format("Bicycle lane '{}' not started: {}", lane->entity().Name(), e.what()));
    }
  }
  void ToggleTraffic(bool isEnabled) override {
    if (BicycleTrafficController* lane = _lane.Get()) lane->ToggleTraffic(isEnabled);
  }
  void ReverseTheTraffic() override {
    if (BicycleTrafficController* lane = _lane.Get()) lane->ReverseTheTraffic();
  }

 private:
  engine::Ref<BicycleTrafficController> _lane;
};

class RoadPart final : public LevelRoad {
 public:
  explicit RoadPart(TrafficController& road) : _road(&road) {}

  void Initialize(const LevelData& levelData, bool isBonusLevel, bool isSideTrafficController,
                  LevelType levelType) override {
    TrafficController* road = _road.Get();
    if (!road) return;
    try {
      road->Initialize(levelData, isBonusLevel, isSideTrafficController, levelType);
    } catch (const std::exception& e) {
      // The road's designer data cannot fill it: the level plays with an empty road.
      LogError(fmt::format("Road '{}' not started: {}", road->entity().Name(), e.what()));
    }
  }
  void UpdateLotData(LevelLot& lot) override;
  void ChangeTrafficFlowSpeed(float v) override {
    if (TrafficController* road = _road.Get()) road->ChangeTrafficFlowSpeed(v);
  }
  void ReverseTheTraffic() override {
    if (TrafficController* road = _road.Get()) road->ReverseTheTraffic();
  }

 private:
  engine::Ref<TrafficController> _road;
};

class InputPart final : public LevelInput {
 public:
  void Initialize(const std::string& inputType, LevelLot& lot) override {
    VantaroInputController* input = VantaroInputController::Instance();
    // The input controller needs the lot's RoadJoinDetector, which is taken from the concrete
    // part. The cast yields null for another LevelLot implementation, and the input is then left
    // as it was.
    const auto* part = dynamic_cast<ParkingLotPart*>(&lot);
    ParkingLotController* real = part ? part->Lot() : nullptr;
    if (input && real) input->Initialize(inputType, real->RoadJoinDetector());
  }
  // Can be called twice for one lot: clearing the last lot outside a challenge releases the input
  // in OnLotCleared and again in OnLevelCompleted.
  void DeInitialize() override {
    if (VantaroInputController* input = VantaroInputController::Instance()) input->DeInitialize();
  }
};

void RoadPart::UpdateLotData(LevelLot& lot) {
  const auto* part = dynamic_cast<ParkingLotPart*>(&lot);
  TrafficController* road = _road.Get();
  if (road && part && part->Lot()) road->UpdateLotData(part->Lot());
}

// The goal of a challenge level with the watch over its challenge cars, which the level's
// entity carries (it goes with the level).
class ChallengeGoalPart final : public LevelChallengeGoal {
 public:
  explicit ChallengeGoalPart(ChallengeCarWatch& watch) : _watch(&watch) {}

  engine::Event<>& ChallengeCompleted() override {
    return _watch ? _watch->ChallengeCompleted : _noCompletion;
  }
  engine::Event<const std::string&>& ChallengeFailed() override {
    return _watch ? _watch->ChallengeFailed : _noFailure;
  }

 private:
  engine::Ref<ChallengeCarWatch> _watch;
  engine::Event<> _noCompletion;
  engine::Event<const std::string&> _noFailure;
};

// Collects the flagged cars of the lots into one list, skipping empty references. It is a
// snapshot: MakeLevelParts runs before the lots are initialised, so a car added to
// _allCarsInTheLot later is not in it.
std::vector<LotCarBehaviour*> ChallengeCarsOf(const VantaroLevelBehaviour& level) {
  std::vector<LotCarBehaviour*> cars;
  for (const auto& lot : level.parkingLotControllers) {
    const ParkingLotController* real = lot.Get();
    if (!real) continue;
    for (const auto& car : real->_allCarsInTheLot) {
      if (LotCarBehaviour* c = car.Get(); c && c->isChallengeCar) cars.push_back(c);
    }
  }
  return cars;
}

// Gives null for a level that is not a challenge or has no triggerer; OnLotCleared relies on that
// null to recognise a challenge without a goal. A watch already on the entity is reused, so a
// second call does not add another.
std::shared_ptr<LevelChallengeGoal> MakeChallengeGoal(VantaroLevelBehaviour& level) {
  ChallengeCompleteTriggerer* goal = level._challengeCompleteTriggerer.Get();
  if (level.levelType != LevelType::Challenge || !goal) return nullptr;
  auto* watch = level.entity().GetComponent<ChallengeCarWatch>();
  if (!watch) watch = level.entity().AddComponent<ChallengeCarWatch>();
  watch->Watch(goal, ChallengeCarsOf(level));
  return std::make_shared<ChallengeGoalPart>(*watch);
}

// A looped road runs round its lot: the lot's camera shows the whole loop, both edges of it.
std::vector<engine::Vec3> LoopedRoadOutline(const engine::SplinePath& path) {
  constexpr float kStep = 1.0f;
  constexpr float kHalfRoadWidth = 1.3f;
  std::vector<engine::Vec3> outline;
  // Takes one sample per unit of length and leaves out the end, which on a loop is the start
  // again. A length of 10.5 samples 0 to 10: 11 centres and up to 22 outline points.
  for (float at = 0; at < path.PathLength(); at += kStep) {
    const engine::Vec3 centre = path.EvaluatePosition(at);
    engine::Vec3 side = glm::cross(path.EvaluateTangent(at), engine::kUp);
    // Where the tangent runs straight up or down the cross product is almost zero and cannot be
    // normalised, so the sample is dropped.
    if (glm::length(side) < 1e-4f) continue;
    side = glm::normalize(side) * kHalfRoadWidth;
    outline.push_back(centre + side);
    outline.push_back(centre - side);
  }
  return outline;
}

void FrameLoopedRoadWithLots(const VantaroLevelBehaviour& level) {
  const TrafficController* road = level.trafficController.Get();
  const engine::SplinePath* path = road ? road->trafficPath.Get() : nullptr;
  if (!path || !path->looped) return;
  const std::vector<engine::Vec3> outline = LoopedRoadOutline(*path);
  for (const auto& lot : level.parkingLotControllers) {
    if (ParkingLotController* real = lot.Get()) real->AlsoFrame(outline);
  }
}

// Cyclists take bicycleSpeed from their lane and lot cars are set through
// LevelLot::ChangeSpeedOfCars, so ChangeDolliesSpeed must not set their carts directly as well.
bool RidesAtLevelSpeed(const DollyCartCustom& cart) {
  return !cart.GetComponent<CyclistBehaviour>() && !cart.GetComponent<LotCarBehaviour>();
}

}  // namespace

LevelParts MakeLevelParts(VantaroLevelBehaviour& level) {
  LevelParts parts;
  if (TrafficController* road = level.trafficController.Get()) {
    parts.mainRoad = std::make_shared<RoadPart>(*road);
  }
  for (const auto& side : level.sideTrafficControllers) {
    if (TrafficController* road = side.Get())
      parts.sideRoads.push_back(std::make_shared<RoadPart>(*road));
  }
  // Empty slots are dropped, so an index into parts.lots need not be the slot number: lots A,
  // empty, B become 0 and 1. The level uses this closed-up order for the lot index and for
  // CarCount.
  for (const auto& lot : level.parkingLotControllers) {
    if (ParkingLotController* real = lot.Get())
      parts.lots.push_back(std::make_shared<ParkingLotPart>(*real));
  }
  FrameLoopedRoadWithLots(level);
  for (const auto& lane : level.bicycleTrafficControllers) {
    if (BicycleTrafficController* real = lane.Get()) {
      parts.bicycleLanes.push_back(std::make_shared<BicycleLanePart>(*real));
    }
  }
  parts.input = std::make_shared<InputPart>();
  parts.challengeGoal = MakeChallengeGoal(level);
  parts.screens = MakeUiLevelScreens();
  parts.services = MakeLevelServices();
  parts.ridesAtLevelSpeed = &RidesAtLevelSpeed;
  return parts;
}

}  // namespace vantaro
