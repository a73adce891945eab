/*
 * Watches the foremost car of one lot each physics step and, once it reaches the road, scores the
 * merge and converts the lot car into a traffic car. Control runs from FixedUpdate to
 * AddTheCarToTheRoad, then to the callback at the end of the car's join sequence, which puts it
 * into traffic and raises CarJoinedTheRoad. Nothing is watched until Initialize has run, and the
 * owning lot is asked afresh for its foremost car on each step. Combo starts and ends are passed
 * on through the detector's own events.
 */
#include "src/game/lot/road_join_detector.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/lot/car_join_indicator.h"
#include "src/game/lot/lot_car_behaviour.h"
#include "src/game/lot/lot_remote_tuning.h"
#include "src/game/lot/parking_lot_controller.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<RoadJoinDetector> kRoadJoinDetectorComponent{
    "RoadJoinDetector"};

void RoadJoinDetector::Describe(engine::FieldList<RoadJoinDetector>& fields) {
  fields.Add("carJoinIndicator", &RoadJoinDetector::carJoinIndicator)
      .Add("joinDistanceLimit", &RoadJoinDetector::joinDistanceLimit)
      .Add("carJoinComboBehaviour", &RoadJoinDetector::carJoinComboBehaviour);
}

namespace {
constexpr int kJoinedCarValue = 10;
// Level values below this count as not set, so Initialize leaves the fill amount alone.
constexpr float kLeastComboFill = 0.01f;

// The game's points table; without a GameConfig merges earn nothing.
RoadJoinScoreConfig ScoreConfig() {
  if (const GameConfig* config = GameConfig::Instance()) return config->RoadJoinScoreConfig();
  KelLogger::Log("RoadJoinDetector: no GameConfig, so no merge points table",
                 KelLogger::LogType::Error);
  return {};
}
}  // namespace

// May run again for a new level: the combo subscription is replaced, not doubled, and the score
// starts over.
void RoadJoinDetector::Initialize(const LevelData& levelData,
                                  ParkingLotController* ownerParkingLotController,
                                  LevelType levelType, MayDriveQuery mayDrive) {
  _ownerParkingLotController = ownerParkingLotController;
  _mayDrive = std::move(mayDrive);
  _levelType = levelType;
  // A level value of 0.3 replaces the fill amount, while 0.005 leaves the one already held, 0.235
  // unless something has changed it.
  if (levelData.IsInitialized() && levelData.ComboFillAmountPerCarJoin >= kLeastComboFill) {
    _comboFillAmountPerCarJoin = levelData.ComboFillAmountPerCarJoin;
  }
  // Looped levels earn no combo fill from merges, though the combo is still initialised and its
  // events are still relayed.
  _comboEnabled = !levelData.IsLooped();
  if (ICarJoinCombo* combo = carJoinComboBehaviour.Get()) {
    try {
      combo->Initialize(LotRemoteTuning::GetComboType());
    } catch (const std::out_of_range& e) {
      // A remote combo type the game does not know: the lot plays without a combo.
      ComponentExtensions::KelLog(*this, fmt::format("combo not started: {}", e.what()),
                                  KelLogger::LogType::Error);
    }
  }
  SubscribeToCombo();
  _isInitialized = true;
  // Constructing the handler raises ScoreReset and drops the previous total, so each Initialize
  // starts the lot from 0.
  _roadJoinScoreHandler = std::make_unique<RoadJoinScoreHandler>(ScoreConfig());
}

void RoadJoinDetector::SubscribeToCombo() {
  // Dropping the old subscription first keeps a repeated Initialize from relaying each combo event
  // twice.
  UnSubscribeFromCombo();
  ICarJoinCombo* combo = carJoinComboBehaviour.Get();
  if (!combo) return;
  combo->ComboStarted.Subscribe(this, &RoadJoinDetector::OnComboStarted);
  combo->ComboEnded.Subscribe(this, &RoadJoinDetector::OnComboEnded);
  // Remembered separately because carJoinComboBehaviour is a public field: if it is reassigned,
  // UnSubscribeFromCombo must still reach the combo that was subscribed to.
  _subscribedCombo = carJoinComboBehaviour;
}

void RoadJoinDetector::UnSubscribeFromCombo() {
  if (ICarJoinCombo* combo = _subscribedCombo.Get()) {
    combo->ComboStarted.UnSubscribe(this, &RoadJoinDetector::OnComboStarted);
    combo->ComboEnded.UnSubscribe(this, &RoadJoinDetector::OnComboEnded);
  }
  _subscribedCombo.Reset();
}

void RoadJoinDetector::OnDestroy() { UnSubscribeFromCombo(); }

ParkingLotController* RoadJoinDetector::OwnerLot() const {
  return _ownerParkingLotController.Get();
}

bool RoadJoinDetector::ComboIsActive() const {
  const ICarJoinCombo* combo = carJoinComboBehaviour.Get();
  return combo && combo->ComboIsActive();
}

bool RoadJoinDetector::TryGetWaitingCarAtStopPoint(LotCarBehaviour*& car) const {
  // Cleared first, so the caller gets null and not a stale pointer when there is no owner lot.
  car = nullptr;
  const ParkingLotController* lot = OwnerLot();
  return lot && lot->TryGetWaitingCarAtStopPoint(car);
}

bool RoadJoinDetector::IsForemostCarAboutToLeave() const {
  const ParkingLotController* lot = OwnerLot();
  LotCarBehaviour* car = nullptr;
  return lot && lot->TryGetForemostCarAroundStopDistance(car) && car->IsAboutToLeave();
}

// Input is handled before the join check, and both run in the same step: a car already at its join
// point merges even if the input has just let go.
void RoadJoinDetector::FixedUpdate() {
  if (!_isInitialized) return;
  ParkingLotController* lot = OwnerLot();
  LotCarBehaviour* car = nullptr;
  if (!lot || !lot->TryGetForemostCar(car)) return;
  // Permission only switches movement on. Losing it does not switch movement off here; it sends
  // the car back, and only from between its stop and join points.
  if (MayDrive(_mayDrive)) {
    car->movementEnabled = true;
  } else if (car->InBetweenStopAndJoinDistance() && !car->IsForcedToExit()) {
    // A car forced out leaves whatever the input says; any other backs off.
    car->GoBack();
  }
  // The joiningTheRoad flag makes the merge happen once per car, since the car may still count as
  // being in the road on later steps.
  if (!car->ShouldBeInRoad() || car->joiningTheRoad) return;
  if (_roadJoinScoreHandler) {
    _roadJoinScoreHandler->OnCarJoinedRoad(car->transform().Position(),
                                           _levelType == LevelType::Challenge);
  }
  // Set before the conversion and the event, so listeners already see the car as merging.
  car->joiningTheRoad = true;
  AddTheCarToTheRoad(*car);
  CarJoiningTheRoad.Raise(car);
}

void RoadJoinDetector::AddTheCarToTheRoad(LotCarBehaviour& car) {
  if (car.crashed) return;
  // A challenge car leaves the lot without indicator, combo fill or traffic component, but
  // FixedUpdate still raises CarJoiningTheRoad for it.
  if (car.isChallengeCar) {
    car.InvokeExitedLot();  // it drives on to the goal
    return;
  }
  DollyCartCustom* cart = car.dolly.Get();
  // Off while the join sequence applies its own y rotation; the completion callback turns it back
  // on.
  if (cart) cart->m_RotationEnabled = false;
  if (_joinIndicatorEnabled && carJoinIndicator) {
    engine::Entity* indicator = carJoinIndicator->Instantiate(runtime(), &car.entity());
    indicator->transform().SetLocalPosition({0, 0, 0});
    indicator->transform().SetLocalRotation({1, 0, 0, 0});
    if (auto* rings = indicator->GetComponent<CarJoinIndicator>()) {
      rings->Play(_joinIndicatorSpawnAmount, _joinIndicatorSpawnInterval,
                  _joinIndicatorAnimationTime, _joinIndicatorAnimationSize,
                  _joinIndicatorScaleTime);
    }
  }
  // Merges feed the combo only under the EnterRoad type, so other combo types get nothing from
  // here.
  if (_comboEnabled && LotRemoteTuning::GetComboType() == ComboType::EnterRoad) {
    if (ICarJoinCombo* combo = carJoinComboBehaviour.Get())
      combo->ComboScoreEarned(_comboFillAmountPerCarJoin);
  }

  // Added disabled so its fields can be filled in before it runs. OnTriggerEnter also ignores it
  // until it is enabled.
  auto* traffic = car.entity().AddDisabledComponent<TrafficCarBehaviour>();
  traffic->bodyMaterialIndex = car.bodyMaterialIndex;
  traffic->MeshParent = car.MeshParent;
  traffic->meshRenderer = car.BodyRenderer();
  traffic->selfRigidbody = car.selfRigidbody;
  traffic->lights = car.lights;
  if (engine::Rigidbody* body = car.selfRigidbody.Get()) body->SetIsKinematic(false);

  // The callback runs later, when the car, its cart or this detector may have been destroyed, so
  // it holds Refs and checks each one instead of keeping raw pointers.
  engine::Ref<TrafficCarBehaviour> joined(traffic);
  engine::Ref<DollyCartCustom> joinedCart(cart);
  engine::Ref<RoadJoinDetector> self(this);
  car.StartJoinRoadSequenceAndReportOnComplete(
      _joinYAxisRotationAmount, [joined, joinedCart, self] {
        TrafficCarBehaviour* trafficCar = joined.Get();
        if (!trafficCar) return;
        // Joins traffic before CarJoinedTheRoad is raised, so listeners receive a car that has
        // already been handed its cart. This happens even if the detector is gone; only the event
        // is then skipped.
        trafficCar->JoinTrafficFromLot(joinedCart.Get());
        if (RoadJoinDetector* detector = self.Get())
          detector->CarJoinedTheRoad.Raise(trafficCar, kJoinedCarValue);
        if (DollyCartCustom* c = joinedCart.Get()) c->m_RotationEnabled = true;
      });
  if (_changeLotCarBodyToTrafficCarBodyColorOnJoin && trafficCarMaterial) {
    car.ChangeBodyColor(trafficCarMaterial);
  }
  // Must follow the repaint above, so that what is saved reflects the paint the car joins with.
  traffic->SaveBaseMaterial();
}

// Traffic that drives into the exit honks its lights at the waiting cars.
void RoadJoinDetector::OnTriggerEnter(engine::Collider& other) {
  // The collider may sit on a child entity, so the component is looked up on the entity that owns
  // the rigidbody, if there is one.
  engine::Entity* owner = &other.entity();
  if (engine::Rigidbody* body = other.AttachedRigidbody()) owner = &body->entity();
  if (auto* traffic = owner->GetComponent<TrafficCarBehaviour>(); traffic && traffic->Enabled()) {
    traffic->GetAngry();
  }
}

// Only reads the total and logs it; a lost level logs nothing.
void RoadJoinDetector::OnLevelEnded(bool success) {
  if (!success || !_roadJoinScoreHandler) return;
  // The leaderboard takes the total when its remote rule is not "None".
  ComponentExtensions::KelLog(
      *this,
      fmt::format("Level won with a merge score of {} for the leaderboard (leaderboard type {})",
                  _roadJoinScoreHandler->CurrentJoinScore(),
                  static_cast<int>(LotRemoteTuning::GetLeaderboardType())),
      KelLogger::LogType::Debug);
}

// Values are matched by position, so their order must follow the fields of RoadJoinDebugSettings.
// Many neighbours are floats, and a swapped pair would still compile.
RoadJoinDebugSettings RoadJoinDetector::GetDebugSettings() const {
  return {joinDistanceLimit,
          _joinYAxisRotationAmount,
          _joinIndicatorSpawnAmount,
          _joinIndicatorSpawnInterval,
          _joinIndicatorAnimationTime,
          _joinIndicatorAnimationSize,
          _joinIndicatorScaleTime,
          _joinIndicatorEnabled,
          _comboFillAmountPerCarJoin,
          _changeLotCarBodyToTrafficCarBodyColorOnJoin,
          _comboEnabled};
}

// Overwrites every setting, so start from GetDebugSettings and change what is needed: a
// default-constructed struct would zero the distances and times. A later Initialize sets the combo
// flag again from the level.
void RoadJoinDetector::SetDebugSettings(const RoadJoinDebugSettings& settings) {
  joinDistanceLimit = settings.joinDistanceLimit;
  _joinYAxisRotationAmount = settings.joinYAxisRotationAmount;
  _joinIndicatorSpawnAmount = settings.joinIndicatorSpawnAmount;
  _joinIndicatorSpawnInterval = settings.joinIndicatorSpawnInterval;
  _joinIndicatorAnimationTime = settings.joinIndicatorAnimationTime;
  _joinIndicatorAnimationSize = settings.joinIndicatorAnimationSize;
  _joinIndicatorScaleTime = settings.joinIndicatorScaleTime;
  _joinIndicatorEnabled = settings.joinIndicatorEnabled;
  _comboFillAmountPerCarJoin = settings.increaseValueOnCombo;
  _changeLotCarBodyToTrafficCarBodyColorOnJoin =
      settings.changeLotCarBodyToTrafficCarBodyColorOnJoin;
  _comboEnabled = settings.comboEnabled;
}

}  // namespace vantaro
