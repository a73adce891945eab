#pragma once
// Fills one road with traffic. The road's path runs from a spawn point to a destroyer; it is
// cut into slots of one car length plus GameConfig.TrafficFollowDistance, and every slot holds
// a car or is a gap that may carry a coin, a combo item or a key. Everything rides the path on
// a cart at the traffic speed, and one slot leaves the start of the road every fixed interval.
//
// The level behaviour drives it:
//
//   road->Initialize(levelData, isBonus, /*isSideTrafficController=*/false, levelType);
//   road->UpdateLotData(lot);              // merges of that lot join this road
//   road->ChangeTrafficFlowSpeed(5);       // later spawns ride at 5; the interval stays
//   road->ChangeCarVisualsOnTheRoad();     // the player picked another car
//
// Initialize reverses the road on reverse levels, fills it at once and starts spawning (none
// on a looped road). A lot car that finished merging comes in through OnCarJoinedTheRoad.
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/path/spline_path.h"
#include "engine/render/material.h"
#include "src/game/cars/dolly_cart_custom.h"
#include "src/game/cars/traffic_car_behaviour.h"
#include "src/game/collectables/road_item_ride.h"
#include "src/game/data/enumerations.h"
#include "src/game/data/level_data.h"
#include "src/game/road/road_slots.h"
#include "src/game/road/traffic_gap_rule.h"
#include "src/game/road/traffic_slot_runs.h"
#include "src/game/road/traffic_tuning.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class CarBaseBehaviour;
class ParkingLotController;
class RoadJoinDetector;

class TrafficController : public engine::Component, public TrafficCarKeeper {
 public:
  static constexpr int _spawnKeyIn = kSpawnKeyIn;

  static void Describe(engine::FieldList<TrafficController>& fields);

  // Designer fields.
  engine::Asset<engine::Template> collectableKeyTemplate;
  engine::Asset<engine::Template> collectableCoinTemplate;
  engine::Asset<engine::Template> _collectableComboItemTemplate;
  // Drawn uniformly; the first gives the slot length in distribution mode and the traffic paint.
  std::vector<engine::Asset<engine::Template>> carTemplates;
  bool generateTrafficByDistribution = false;  // overwritten by Initialize off bonus levels
  DistributionVector _emptySpaceDistribution;  // the same
  engine::Ref<engine::SplinePath> trafficPath;
  engine::Ref<engine::Entity> spawnPoint;
  engine::Ref<engine::Entity> destroyer;

  // Reads the level number and the remote tuning from the game.
  void Initialize(const LevelData& levelData, bool isBonusLevel, bool isSideTrafficController,
                  LevelType levelType);
  // Designer data that cannot fill the road (no car template or one without a traffic car or a
  // collision box, no path, an empty or never-yielding distribution, a slot or speed not above
  // 0, no GameConfig) throws std::invalid_argument naming it before anything is spawned; an
  // unknown distribution or combo type throws std::out_of_range.
  void Initialize(const LevelData& levelData, bool isBonusLevel, bool isSideTrafficController,
                  LevelType levelType, const TrafficTuning& tuning);

  // Later spawns ride at the new speed, and so do the items already on the road; the spawn
  // interval stays as it was set at the start, so gaps stretch or shrink. The level sets the
  // speed of the cars already on the road itself.
  void ChangeTrafficFlowSpeed(float newValue);
  float TrafficFlowSpeed() const { return _trafficFlowSpeed; }

  // Merges of this lot's road join detector join this road, its combo's start and end are told
  // to every car on the road, and its combo end repaints the road; the detector paints merged
  // cars in the traffic paint.
  void UpdateLotData(ParkingLotController* newParkingLotToListen);
  // A merged lot car joins the traffic where the road passes nearest to it.
  void OnCarJoinedTheRoad(TrafficCarBehaviour* car, int);
  // Every car on the road learns the combo runs.
  void OnComboStarted(const std::vector<engine::Color>&);
  // Every car on the road learns the combo is over; 0.1 s later every car on the road gets its
  // own paint back.
  void OnComboEnded();

  // Every car on the road gets the player's car model in the traffic paint.
  void ChangeCarVisualsOnTheRoad();
  // The path driven the other way; the spawn point and the destroyer swap ends.
  void ReverseTheTraffic();

  // The traffic paint: the body paint of the first car template.
  const engine::MaterialPtr& TrafficCarMaterial() const { return _trafficCarMaterial; }
  // Every traffic car and merged lot car on this road, the oldest prefilled first.
  const std::vector<engine::Ref<TrafficCarBehaviour>>& CarsOnTheRoad() const {
    return carsOnTheRoad;
  }
  int MaxCoinToSpawn() const { return _levelType == LevelType::Bonus ? INT_MAX : 3; }
  float ComboItemSpawnChanceInSingleSpace() const { return _gapChances.comboItemByGapLength[0]; }
  float ComboItemSpawnChanceInDoubleSpace() const { return _gapChances.comboItemByGapLength[1]; }
  float ComboItemSpawnChanceInTripleSpace() const { return _gapChances.comboItemByGapLength[2]; }
  bool IsDistributionMode() const { return generateTrafficByDistribution; }
  const std::string& SpawnSequenceText() const { return _spawnSequenceText; }
  const DistributionVector& EmptySpaceDistribution() const { return _emptySpaceDistribution; }
  bool CanSpawnKey() const { return _canSpawnKey; }
  int KeySpawnSpaceNumber() const { return _keySpawnSpaceNumber; }
  bool KeySpawned() const { return _keySpawned; }
  float SlotLength() const { return _carDimensions.z; }
  float SlotPitch() const { return _carDimensions.z + _trafficFollowDistance; }
  // Fixed at the start of spawning.
  float SpawnInterval() const { return _spawnInterval; }

  // The collectables, all carried by the road's one item ride (road_item_ride.h). Nothing on
  // challenge levels or without the template; coins stop at MaxCoinToSpawn. Null when nothing
  // was made.
  engine::Entity* SpawnCoin(float position);
  engine::Entity* SpawnComboItem(float position);
  engine::Entity* SpawnKeyItem(float position);
  // Any item template on the road, past every rule of the three above (benchmarks fill a road
  // with it).
  engine::Entity* SpawnCollectable(const engine::Asset<engine::Template>& item, float position);
  // What carries them (made with the first item or at Initialize).
  RoadItemRide& ItemRide();

  // A car of one of its templates that leaves the road whole waits, inactive, for the next
  // spawn of that template, which sends it out as a new one would start.
  bool KeepSpare(TrafficCarBehaviour& car) override;
  int SpareCarCount() const;

 private:
  [[noreturn]] void Fail(const std::string& problem) const;
  void ChooseGapSource(const LevelData& levelData, const TrafficTuning& tuning);
  void MeasureCarTemplates();
  void CheckSpawningData() const;
  void ConstructSpawnPattern();

  void StartSpawningTraffic();
  void StartSpawningTrafficByDistribution();
  void SpawnLoopedTraffic();
  engine::Routine CarSpawnerRoutine(SlotClock clock);
  engine::Routine DistributionalCarSpawnerRoutine(SlotClock clock);
  void SpawnGapSlot(const SlotRuns::Slot& slot, float position);
  double RoadNow() const { return RoadClockSeconds(_cartUpdateMethod); }

  TrafficCarBehaviour* SpawnCarAt(float position, bool addToListFromEnd);
  TrafficCarBehaviour* NewCar(const engine::Template& from);
  TrafficCarBehaviour* SpareCar(const engine::Template& from);
  void FitItemRide(RoadItemRide& ride);
  void ToggleCarKnowledge(TrafficCarBehaviour* car, bool isAdded, bool addToListFromEnd);
  void OnCarDespawned(CarBaseBehaviour* car);
  void ChangeCarVisual(TrafficCarBehaviour& car);
  void RefreshSelectedCarVisual();
  engine::Routine ReturnBodyColorsAfterCombo();
  void TellCarsTheLotCombo(bool active);

  std::vector<engine::Ref<TrafficCarBehaviour>> carsOnTheRoad;
  std::string _spawnSequenceText;
  DistributionVector _carDistribution;
  float _trafficFlowSpeed = 0;
  engine::MaterialPtr _trafficCarMaterial;
  engine::Ref<ParkingLotController> _currentlyActiveLot;
  engine::Ref<RoadJoinDetector> _listenedDetector;
  bool _lotComboActive = false;  // the listened lot's combo runs
  engine::RoutineHandle _carSpawningRoutine;
  engine::Vec3 _carDimensions{0, 0, 0};
  bool _canSpawnKey = false;
  int _numberOfSpawnedCoins = 0;
  int _keySpawnSpaceNumber = 0;
  bool _keySpawned = false;
  std::vector<std::string> _spawnSequence;
  bool _isLooped = false;
  LevelType _levelType = LevelType::Default;
  bool _isSideTrafficController = false;

  float _trafficFollowDistance = 0;
  float _spawnInterval = 0;
  std::vector<float> _carTemplateLengths;  // box length of each car template, in order
  DollyCartCustom::UpdateMethod _cartUpdateMethod = DollyCartCustom::UpdateMethod::PhysicsStep;
  GapItemChances _gapChances;            // the combo item chances and the level's coin chance
  std::optional<SlotRuns> _spawnerRuns;  // distribution mode; its gap count is _spaceCount
  engine::Asset<engine::Template> _selectedCarVisual;
  engine::Ref<RoadItemRide> _itemRide;
  std::vector<const void*> _unplaceableItems;  // item templates without an item behaviour
  // A car made from one of its templates, with what it had when it was made: a kept one is put
  // back to that before it is sent out again.
  struct MadeCar {
    engine::Ref<TrafficCarBehaviour> car;
    const engine::Template* from = nullptr;
    engine::Vec3 localPosition{0};
    engine::Quat localRotation{1, 0, 0, 0};
    engine::Vec3 localScale{1};
    float cartPosition = 0;
    bool spare = false;  // waiting, inactive, to be sent out again
  };
  std::vector<MadeCar> _madeCars;  // every car of its templates still standing
};

}  // namespace vantaro
