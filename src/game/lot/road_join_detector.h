#pragma once
// The exit of a lot. Every physics step it watches the lot's foremost car: it makes the car back
// off when the input lets go while the car is in its exit zone, and when the car reaches its
// join point it scores the merge and turns the lot car into a traffic car. It relays the lot's
// combo start and end, and flashes the lights of traffic that drives into its volume.
#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "src/game/data/enumerations.h"
#include "src/game/data/level_data.h"
#include "src/game/lot/car_join_combo.h"
#include "src/game/lot/may_drive_query.h"
#include "src/game/lot/road_join_score_handler.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class LotCarBehaviour;
class ParkingLotController;
class TrafficCarBehaviour;

// The values the debug options show and change.
struct RoadJoinDebugSettings {
  float joinDistanceLimit = 0;
  float joinYAxisRotationAmount = 0;
  int joinIndicatorSpawnAmount = 0;
  float joinIndicatorSpawnInterval = 0;
  float joinIndicatorAnimationTime = 0;
  float joinIndicatorAnimationSize = 0;
  float joinIndicatorScaleTime = 0;
  bool joinIndicatorEnabled = false;
  float increaseValueOnCombo = 0;
  bool changeLotCarBodyToTrafficCarBodyColorOnJoin = false;
  bool comboEnabled = false;
};

class RoadJoinDetector : public engine::Component {
 public:
  static void Describe(engine::FieldList<RoadJoinDetector>& fields);

  // A lot car starts merging (any lot's detector).
  static inline engine::Event<LotCarBehaviour*> CarJoiningTheRoad;
  // The merge finished: the road takes the car into its traffic. The int is always 10.
  engine::Event<TrafficCarBehaviour*, int> CarJoinedTheRoad;
  engine::Event<const std::vector<engine::Color>&> ComboStarted;
  engine::Event<> ComboEnded;

  // Designer fields.
  engine::Asset<engine::Template> carJoinIndicator;
  float joinDistanceLimit = 0.5f;
  engine::Ref<ICarJoinCombo> carJoinComboBehaviour;

  // The body paint merged cars take, from the road they join (its traffic's paint); none keeps
  // their own.
  engine::MaterialPtr trafficCarMaterial;

  // `mayDrive` says whether the input lets the foremost car drive on, asked every physics step.
  void Initialize(const LevelData& levelData, ParkingLotController* ownerParkingLotController,
                  LevelType levelType, MayDriveQuery mayDrive);

  bool TryGetWaitingCarAtStopPoint(LotCarBehaviour*& car) const;
  // The lot's foremost car around its stop point is nearer its join point than its stop point.
  bool IsForemostCarAboutToLeave() const;
  // On a win the lot's merge total is logged; the level sums its lots' totals for the leaderboard.
  void OnLevelEnded(bool success);

  float JoinDistanceLimit() const { return joinDistanceLimit; }
  bool ComboEnabled() const { return _comboEnabled; }
  bool ComboIsActive() const;
  bool IsInitialized() const { return _isInitialized; }
  ParkingLotController* OwnerLot() const;
  RoadJoinScoreHandler* ScoreHandler() const { return _roadJoinScoreHandler.get(); }

  RoadJoinDebugSettings GetDebugSettings() const;
  void SetDebugSettings(const RoadJoinDebugSettings& settings);

 protected:
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnDestroy() override;

 private:
  void AddTheCarToTheRoad(LotCarBehaviour& car);
  void SubscribeToCombo();
  void UnSubscribeFromCombo();
  void OnComboStarted(const std::vector<engine::Color>& colors) { ComboStarted.Raise(colors); }
  void OnComboEnded() { ComboEnded.Raise(); }

  bool _comboEnabled = false;
  float _joinYAxisRotationAmount = 1.1f;
  int _joinIndicatorSpawnAmount = 2;
  float _joinIndicatorSpawnInterval = 0.1f;
  bool _joinIndicatorEnabled = false;
  float _joinIndicatorAnimationTime = 0.2f;
  float _joinIndicatorAnimationSize = 1.4f;
  float _joinIndicatorScaleTime = 0.2f;
  float _comboFillAmountPerCarJoin = 0.235f;
  bool _changeLotCarBodyToTrafficCarBodyColorOnJoin = true;
  bool _isInitialized = false;
  MayDriveQuery _mayDrive;
  LevelType _levelType = LevelType::Default;
  engine::Ref<ParkingLotController> _ownerParkingLotController;
  engine::Ref<ICarJoinCombo> _subscribedCombo;
  std::unique_ptr<RoadJoinScoreHandler> _roadJoinScoreHandler;
};

}  // namespace vantaro
