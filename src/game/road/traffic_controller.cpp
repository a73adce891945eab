/*
 * Fills a road with cars and puts collectables in some of its free slots. Initialize settles the
 * settings, measures the car templates, checks the data and then takes one of three ways: a loop
 * filled once, a repeating text pattern, or runs drawn from distributions. The last two first lay
 * traffic along the whole path and then start a coroutine that decides one slot per interval at
 * the start of the road. Positions and intervals all derive from the slot pitch and the flow
 * speed, so both must be final before any car is spawned.
 */
#include "src/game/road/traffic_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/component_registry.h"
#include "engine/core/random.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/road/traffic_combo_chance.h"
#include "src/game/road/traffic_distribution.h"
#include "src/game/road/traffic_spawn_pattern.h"
#include "src/utils/collection_extensions.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<TrafficController> kTrafficControllerComponent{
    "TrafficController"};

namespace {
// A pattern slot is as long as the shortest car template below this.
constexpr float kNoSlotLength = 10000;
// Share of the slots that get a car when the pattern text is empty.
constexpr float kCarChanceWithoutPattern = 0.7f;
}  // namespace

void TrafficController::Describe(engine::FieldList<TrafficController>& fields) {
  using C = TrafficController;
  fields.Add("collectableKeyTemplate", &C::collectableKeyTemplate)
      .Add("collectableCoinTemplate", &C::collectableCoinTemplate)
      .Add("_collectableComboItemTemplate", &C::_collectableComboItemTemplate)
      .Add("carTemplates", &C::carTemplates)
      .Add("generateTrafficByDistribution", &C::generateTrafficByDistribution)
      .Add("_emptySpaceDistribution", &C::_emptySpaceDistribution)
      .Add("trafficPath", &C::trafficPath)
      .Add("spawnPoint", &C::spawnPoint)
      .Add("destroyer", &C::destroyer);
}

void TrafficController::Fail(const std::string& problem) const {
  throw std::invalid_argument(
      fmt::format("TrafficController '{0}': {1}", entity().Path(), problem));
}

void TrafficController::Initialize(const LevelData& levelData, bool isBonusLevel,
                                   bool isSideTrafficController, LevelType levelType) {
  // Takes the tuning from the running game; the overload below does the work with whatever tuning
  // it is handed.
  Initialize(levelData, isBonusLevel, isSideTrafficController, levelType,
             TrafficTuning::FromGame());
}

void TrafficController::Initialize(const LevelData& levelData, bool isBonusLevel,
                                   bool isSideTrafficController, LevelType levelType,
                                   const TrafficTuning& tuning) {
  _levelType = levelType;
  _isSideTrafficController = isSideTrafficController;
  // This is the level's own pattern; ChooseGapSource may replace it below.
  _spawnSequenceText = levelData.SpawnSequenceText;
  const GameConfig* config = GameConfig::Instance();
  if (!config) Fail("there is no GameConfig to read TrafficFollowDistance from");
  _trafficFollowDistance = config->TrafficFollowDistance;
  // A bonus level skips this block, so it keeps the level's pattern text and whatever
  // generateTrafficByDistribution and _emptySpaceDistribution already hold.
  if (!isBonusLevel) {
    // Keys are possible on even level numbers only, and never on a side road: level 4 can have
    // one, level 5 cannot.
    _canSpawnKey = tuning.levelNumber % 2 == 0 && !isSideTrafficController;
    if (_canSpawnKey) _keySpawnSpaceNumber = engine::GlobalRandom().Range(1, 4);
    ChooseGapSource(levelData, tuning);
  }
  for (size_t n = 0; n < _gapChances.comboItemByGapLength.size(); ++n) {
    _gapChances.comboItemByGapLength[n] =
        ComboItemSpawnChance(tuning.comboItemSpawnChances[n], tuning.comboType, tuning.levelNumber,
                             tuning.comboItemSpawnChanceChangeInterval, isSideTrafficController);
  }
  // Must run before the pattern is built, which picks its slot length from the lengths gathered
  // here.
  MeasureCarTemplates();
  _isLooped = levelData.IsLooped();
  _trafficFlowSpeed = levelData.TrafficFlowSpeed;
  _gapChances.coinSpawnProbability = levelData.CoinSpawnProbability;
  _carDistribution = levelData.CarDistribution;
  RefreshSelectedCarVisual();

  // A loop uses the pattern even when generateTrafficByDistribution is set. Building it can change
  // the car length, so it comes before CheckSpawningData tests the resulting pitch.
  if (_isLooped || !generateTrafficByDistribution) ConstructSpawnPattern();
  CheckSpawningData();
  // Waits until the path has been checked and comes before any spawning, so that cars are laid out
  // along the reversed path.
  if (levelData.IsReverse) ReverseTheTraffic();
  FitItemRide(ItemRide());
  if (_isLooped) SpawnLoopedTraffic();
  else if (!generateTrafficByDistribution) StartSpawningTraffic();
  else StartSpawningTrafficByDistribution();
}

void TrafficController::ChooseGapSource(const LevelData& levelData, const TrafficTuning& tuning) {
  using Type = EmptySpaceDistributionType;
  // Initialize has already failed if there is no GameConfig, so it is dereferenced without a test.
  const GameConfig& config = *GameConfig::Instance();
  // There is no default case: a number that matches no enumerator leaves the switch just as
  // Unknown does and reaches the throw. LevelDefaults alone leaves generateTrafficByDistribution
  // untouched, so the template's setting decides the mode.
  switch (static_cast<Type>(tuning.emptySpaceDistributionType)) {
    case Type::LevelDefaults:
      _emptySpaceDistribution = levelData.EmptySpaceDistribution;
      return;
    case Type::DistributionVector:
      generateTrafficByDistribution = true;
      _emptySpaceDistribution = config.GetEmptySpaceDistributionVector(tuning.levelNumber);
      return;
    case Type::SpawnSequenceText:
      generateTrafficByDistribution = false;
      _spawnSequenceText = config.GetSpawnSequenceText(tuning.levelNumber);
      return;
    case Type::DistributionVectorType2:
      generateTrafficByDistribution = true;
      _emptySpaceDistribution = config.GetEmptySpaceDistribution2Vector(tuning.levelNumber);
      return;
    case Type::DistributionVectorType3:
      generateTrafficByDistribution = true;
      _emptySpaceDistribution = config.GetEmptySpaceDistribution3Vector(tuning.levelNumber);
      return;
    case Type::Unknown:
      break;
  }
  throw std::out_of_range(
      fmt::format("empty_space_distribution_type {0} is not a distribution type",
                  tuning.emptySpaceDistributionType));
}

// Builds each template once out of play to check it and record its length. The first template
// alone supplies the dimensions, the body material and the cart update method for the whole road.
void TrafficController::MeasureCarTemplates() {
  if (carTemplates.empty()) Fail("carTemplates is empty");
  // Cleared so that a repeated Initialize does not add to the lengths of the last one.
  _carTemplateLengths.clear();
  for (size_t i = 0; i < carTemplates.size(); ++i) {
    const engine::Asset<engine::Template>& asset = carTemplates[i];
    if (!asset) Fail(fmt::format("carTemplates entry {0} names no template", i));
    DormantInstance copy(asset, runtime());
    auto* car = copy.Root()->GetComponent<TrafficCarBehaviour>();
    if (!car) Fail(fmt::format("{0} has no TrafficCarBehaviour on its root", asset.Name()));
    const std::optional<engine::Vec3> box = CollisionBoxSize(*copy.Root());
    if (!box) Fail(fmt::format("{0} has no solid box collider", asset.Name()));
    _carTemplateLengths.push_back(box->z);
    if (i > 0) continue;
    _carDimensions = *box;
    _trafficCarMaterial = car->GetBodyMaterial();
    // A traffic car without a cart of its own gets one that moves in the physics step.
    _cartUpdateMethod =
        CartUpdateMethodOf(*copy.Root(), DollyCartCustom::UpdateMethod::PhysicsStep);
  }
}

void TrafficController::ConstructSpawnPattern() {
  // The namespace must be spelled out: inside this class the plain name finds the member function
  // itself.
  _spawnSequence = vantaro::ConstructSpawnPattern(_spawnSequenceText);
  // All car templates are meant to share one length; the last one below the bound wins.
  _carDimensions.z = kNoSlotLength;
  // Only z is replaced; the other dimensions stay those of the first template. Lengths of 4, 5 and
  // 12000 give 5, as the last is not below the bound.
  for (const float length : _carTemplateLengths) {
    if (length < kNoSlotLength) _carDimensions.z = length;
  }
}

void TrafficController::CheckSpawningData() const {
  const engine::SplinePath* path = trafficPath.Get();
  if (!path || path->SegmentCount() < 1) Fail("trafficPath is not a path of at least one segment");
  // NaN fails this form of the test as well. The prefill loops lower the remaining length by one
  // pitch per pass and would not end with a pitch of 0.
  if (!(SlotPitch() > 0) || !std::isfinite(SlotPitch())) {
    Fail(fmt::format("a slot ({0} car length + {1} TrafficFollowDistance) is not above 0",
                     SlotLength(), _trafficFollowDistance));
  }
  if (_isLooped) return;  // filled once; nothing keeps time
  if (!(_trafficFlowSpeed > 0) || !std::isfinite(_trafficFlowSpeed)) {
    Fail(fmt::format("TrafficFlowSpeed {0} is not above 0", _trafficFlowSpeed));
  }
  // The pattern mode draws nothing from the distributions, so they may be unusable there.
  if (!generateTrafficByDistribution) return;
  if (auto problem = FindUnusableDistributions(_carDistribution, "CarDistribution",
                                               _emptySpaceDistribution, "EmptySpaceDistribution")) {
    Fail(*problem);
  }
}

void TrafficController::StartSpawningTraffic() {
  const float pitch = SlotPitch();
  const auto count = _spawnSequence.size();
  float left = trafficPath->PathLength();
  float distance = 0;
  // The pattern is laid backwards from the start, so the slot spawned next continues it.
  for (size_t k = 0; left > SlotLength(); ++k) {
    // For a pattern of 4 slots, k from 0 to 5 reads entries 3, 2, 1, 0, 3, 2. Entry 3 thus sits at
    // the start of the road, and the spawner goes on with entry 0 behind it.
    if (IsCarSlot(_spawnSequence[count - 1 - k % count])) SpawnCarAt(distance, false);
    left -= pitch;
    distance += pitch;
  }
  // The time a car needs to travel one slot: a pitch of 6 at speed 12 gives 0.5 s.
  _spawnInterval = pitch / _trafficFlowSpeed;
  // The prefill has just taken the slot at the start: the first decision waits one interval,
  // until that slot has moved on.
  StopCoroutine(_carSpawningRoutine);
  _carSpawningRoutine =
      StartCoroutine(CarSpawnerRoutine(SlotClock(RoadNow() + _spawnInterval, _spawnInterval)));
}

// Decides each due slot from the pattern, or by a random draw when the pattern text is empty. The
// index i lives as long as the coroutine, so the pattern resumes where it left off after every
// wait.
engine::Routine TrafficController::CarSpawnerRoutine(SlotClock clock) {
  size_t i = 0;
  for (;;) {
    const double now = RoadNow();
    for (; clock.IsDue(now); clock.Advance()) {
      // A slot decided 0.1 s late at speed 12 starts 1.2 along the road, where it would have been
      // had it left on time.
      const float position = static_cast<float>(clock.Lateness(now)) * _trafficFlowSpeed;
      if (_spawnSequenceText.empty()) {
        // A draw above 1 - 0.7 = 0.3 gives a car.
        if (engine::GlobalRandom().Value() > 1 - kCarChanceWithoutPattern) {
          SpawnCarAt(position, true);
        }
        // In a for loop continue still runs clock.Advance(), so the slot is used up and the loop
        // ends.
        continue;
      }
      if (IsCarSlot(_spawnSequence[i])) SpawnCarAt(position, true);
      // Moves on for empty slots too, which keeps the pattern in step with the clock.
      i = (i + 1) % _spawnSequence.size();
    }
    co_await engine::WaitForSeconds{clock.SecondsUntilNext(now)};
  }
}

void TrafficController::StartSpawningTrafficByDistribution() {
  const float pitch = SlotPitch();
  float left = trafficPath->PathLength();
  float distance = 0;
  SlotRuns prefill(_carDistribution, _emptySpaceDistribution, SlotRuns::Turn::Empty);
  // A run, once begun, is laid out whole even past the end of the road.
  while (!prefill.AtRunStart() || left > SlotLength()) {
    const SlotRuns::Slot slot = prefill.Next();
    // The prefill asks for a coin in every one-slot gap that is not filler, without drawing a
    // chance. SpawnGapSlot, which weighs keys and combo items, serves the running spawner alone.
    if (slot.IsFilled()) SpawnCarAt(distance, false);
    else if (slot.runLength == 1 && !slot.filler) SpawnCoin(distance);
    left -= pitch;
    distance += pitch;
  }
  _spawnInterval = pitch / _trafficFlowSpeed;
  // These runs are separate from the prefill's, so the count of empty runs that decides about the
  // key starts afresh. They open with cars because the prefill began with a gap at the start of
  // the road.
  _spawnerRuns.emplace(_carDistribution, _emptySpaceDistribution, SlotRuns::Turn::Filled);
  StopCoroutine(_carSpawningRoutine);
  _carSpawningRoutine = StartCoroutine(
      DistributionalCarSpawnerRoutine(SlotClock(RoadNow() + _spawnInterval, _spawnInterval)));
}

engine::Routine TrafficController::DistributionalCarSpawnerRoutine(SlotClock clock) {
  for (;;) {
    const double now = RoadNow();
    // Several slots may be due after a slow frame; each takes the next slot of the runs and its
    // own lateness, so their spacing holds.
    for (; clock.IsDue(now); clock.Advance()) {
      const float position = static_cast<float>(clock.Lateness(now)) * _trafficFlowSpeed;
      const SlotRuns::Slot slot = _spawnerRuns->Next();
      if (slot.IsFilled()) SpawnCarAt(position, true);
      else SpawnGapSlot(slot, position);
    }
    co_await engine::WaitForSeconds{clock.SecondsUntilNext(now)};
  }
}

void TrafficController::SpawnGapSlot(const SlotRuns::Slot& slot, float position) {
  const GapKeyState keys{_spawnerRuns->EmptyRunsDrawn(), _keySpawned, _canSpawnKey,
                         _keySpawnSpaceNumber};
  // A number is drawn only for a slot whose choice depends on one; otherwise r is 0 and the shared
  // random sequence does not advance.
  const float r = GapSlotTakesADraw(slot) ? engine::GlobalRandom().Value() : 0;
  switch (ChooseGapSlotItem(slot, keys, _gapChances, r)) {
    case GapItem::Coin:
      SpawnCoin(position);
      break;
    case GapItem::ComboItem:
      SpawnComboItem(position);
      break;
    case GapItem::Key:
      SpawnKeyItem(position);
      break;
    case GapItem::None:
      break;
  }
}

// Places the whole pattern at once, slot t at t times the pitch, and starts no coroutine. Slots
// without a car are collected as candidates for coins.
void TrafficController::SpawnLoopedTraffic() {
  const float pitch = SlotPitch();
  std::vector<float> free;
  for (size_t t = 0; t < _spawnSequence.size(); ++t) {
    const float position = pitch * static_cast<float>(t);
    if (IsCarSlot(_spawnSequence[t])) SpawnCarAt(position, true);
    else free.push_back(position);
  }
  // The small margin absorbs float rounding, so a pattern exactly as long as the loop raises no
  // warning.
  if (pitch * static_cast<float>(_spawnSequence.size()) > trafficPath->PathLength() + 1e-3f) {
    ComponentExtensions::KelLog(
        *this,
        fmt::format("the pattern of {0} slots is longer than the loop; its ends overlap",
                    _spawnSequence.size()),
        KelLogger::LogType::Warning);
  }
  // Each pass removes the chosen slot, so no slot gets two coins, and the loop ends at the latest
  // when the free slots run out.
  while (_numberOfSpawnedCoins < MaxCoinToSpawn() && !free.empty()) {
    const int pick = CollectionExtensions::GetRandomIndex(free);
    const float position = free[static_cast<size_t>(pick)];
    free.erase(free.begin() + pick);
    SpawnCoin(position);
  }
}

}  // namespace vantaro
