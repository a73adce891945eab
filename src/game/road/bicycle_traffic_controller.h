#pragma once
// Fills a bicycle lane with cyclists: alternating runs of cyclists and gaps drawn from two
// distributions, one slot (a cyclist length plus cyclistFollowDistance) every fixed interval.
// The level calls
//
//   lane->Initialize(levelData.bicycleSpeed, levelData);  // prefills the lane and starts it
//   lane->ToggleTraffic(false);                           // the level failed: everyone brakes
//
// Cyclists ride at pathFlowSpeed, the lane's own designer value; the speed the level passes in
// is not used.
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
#include "src/game/cars/cyclist_behaviour.h"
#include "src/game/data/level_data.h"
#include "src/game/road/road_slots.h"
#include "src/game/road/traffic_slot_runs.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class BicycleTrafficController : public engine::Component {
 public:
  static void Describe(engine::FieldList<BicycleTrafficController>& fields);

  // Designer fields.
  std::vector<engine::Asset<engine::Template>> cyclistTemplates;  // the first sets the length
  float cyclistFollowDistance = 0;
  float pathFlowSpeed = 4;
  DistributionVector emptySpaceDistribution;
  DistributionVector bicycleDistribution;
  engine::Ref<engine::SplinePath> bicyclePath;
  engine::Ref<engine::Entity> spawnPoint;
  engine::Ref<engine::Entity> destroyer;

  // Reverses the lane on reverse levels, prefills it and starts the spawner. Designer data
  // that cannot fill the lane (no template, no path, no collision box, empty distributions,
  // distributions that never yield a slot, a slot or speed not above 0) throws
  // std::invalid_argument naming it, before anything is spawned.
  void Initialize(float carSpeed, const LevelData& levelData);
  // Off: the spawner stops and every cyclist still riding brakes. On: a new spawner starts with
  // a run of cyclists at once and every cyclist not crashed rides on. Asking for the state the
  // lane is in does nothing.
  void ToggleTraffic(bool isEnabled);
  void ReverseTheTraffic();

  // Furthest along the lane first.
  const std::vector<engine::Ref<CyclistBehaviour>>& CyclistsOnTheRoad() const {
    return cyclistsOnTheRoad;
  }
  bool IsTrafficStopped() const { return _trafficStopped; }
  const engine::Vec3& BicycleDimensions() const { return _bicycleDimensions; }
  float SlotPitch() const { return _bicycleDimensions.z + cyclistFollowDistance; }
  float SpawnInterval() const { return SlotPitch() / pathFlowSpeed; }

 private:
  [[noreturn]] void Fail(const std::string& problem) const;
  // Also measures the first template (the cyclist length).
  void CheckDesignerData();
  void Prefill();
  void StartSpawner(double firstSlotTime);
  engine::Routine SpawnCyclists(SlotClock clock);
  CyclistBehaviour* SpawnCyclist(float distance);
  void ToggleCyclistKnowledge(CyclistBehaviour* cyclist, bool isAdded);
  void OnCyclistDespawned(CyclistBehaviour* cyclist);
  void SortByDistance();

  std::vector<engine::Ref<CyclistBehaviour>> cyclistsOnTheRoad;
  engine::RoutineHandle _cyclistSpawningRoutine;
  std::optional<SlotRuns> _spawnerRuns;  // the running spawner's runs
  bool _trafficStopped = false;
  engine::Vec3 _bicycleDimensions{0, 0, 0};
  // How the cyclists' carts move, and so which clock the spawner keeps.
  DollyCartCustom::UpdateMethod _cartUpdateMethod = DollyCartCustom::UpdateMethod::Frame;
};

}  // namespace vantaro
