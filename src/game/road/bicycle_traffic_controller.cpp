/*
 * Keeps a bicycle lane populated along a spline path. Initialize checks and measures the
 * templates, turns the lane round on reverse levels, lays cyclists along its whole length at once
 * and then starts a coroutine that decides one slot per interval at the start of the lane. The
 * prefill and the coroutine each draw from their own SlotRuns but share SpawnCyclist, which enters
 * the new rider in cyclistsOnTheRoad. ToggleTraffic brakes or restarts the riders through that
 * list, and a rider's Despawned event removes it from there.
 */
#include "src/game/road/bicycle_traffic_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/component_registry.h"
#include "engine/core/runtime.h"
#include "src/game/road/traffic_distribution.h"
#include "src/utils/collection_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<BicycleTrafficController> kBicycleTrafficControllerComponent{
    "BicycleTrafficController"};

void BicycleTrafficController::Describe(engine::FieldList<BicycleTrafficController>& fields) {
  using C = BicycleTrafficController;
  fields.Add("cyclistTemplates", &C::cyclistTemplates)
      .Add("cyclistFollowDistance", &C::cyclistFollowDistance)
      .Add("pathFlowSpeed", &C::pathFlowSpeed)
      .Add("emptySpaceDistribution", &C::emptySpaceDistribution)
      .Add("bicycleDistribution", &C::bicycleDistribution)
      .Add("bicyclePath", &C::bicyclePath)
      .Add("spawnPoint", &C::spawnPoint)
      .Add("destroyer", &C::destroyer);
}

void BicycleTrafficController::Initialize(float /*carSpeed*/, const LevelData& levelData) {
  // Comes first because it also sets the cyclist length and the cart update method, on which the
  // slot pitch and the spawner's clock depend.
  CheckDesignerData();
  // Has to precede the prefill: cyclists are created at the spawn point and placed along the path
  // as both stand at that moment.
  if (levelData.IsReverse) ReverseTheTraffic();
  Prefill();
  // The prefill has just taken the slot at the start of the lane: the spawner's first slot
  // comes one interval later, where that one has moved on.
  StartSpawner(RoadClockSeconds(_cartUpdateMethod) + SpawnInterval());
}

void BicycleTrafficController::Fail(const std::string& problem) const {
  throw std::invalid_argument(
      fmt::format("BicycleTrafficController '{0}': {1}", entity().Path(), problem));
}

void BicycleTrafficController::CheckDesignerData() {
  if (cyclistTemplates.empty()) Fail("cyclistTemplates is empty");
  for (size_t i = 0; i < cyclistTemplates.size(); ++i) {
    const engine::Asset<engine::Template>& asset = cyclistTemplates[i];
    if (!asset) Fail(fmt::format("cyclistTemplates entry {0} names no template", i));
    DormantInstance copy(asset, runtime());
    if (!copy.Root()->GetComponent<CyclistBehaviour>()) {
      Fail(fmt::format("{0} has no CyclistBehaviour on its root", asset.Name()));
    }
    // Every template must pass the checks above, but only the first is measured, so one slot
    // length serves all cyclists.
    if (i > 0) continue;
    const std::optional<engine::Vec3> box = CollisionBoxSize(*copy.Root());
    if (!box) Fail(fmt::format("{0} has no solid box collider", asset.Name()));
    _bicycleDimensions = *box;
    // A cyclist without a cart gets one that moves every frame.
    _cartUpdateMethod = CartUpdateMethodOf(*copy.Root(), DollyCartCustom::UpdateMethod::Frame);
  }
  const engine::SplinePath* path = bicyclePath.Get();
  if (!path || path->SegmentCount() < 1) Fail("bicyclePath is not a path of at least one segment");
  if (auto problem = FindUnusableDistributions(bicycleDistribution, "bicycleDistribution",
                                               emptySpaceDistribution, "emptySpaceDistribution")) {
    Fail(*problem);
  }
  // Written as !(x > 0) so that NaN fails too. Prefill subtracts the pitch until the lane is used
  // up, and with a pitch of 0 it would never end.
  if (!(SlotPitch() > 0) || !std::isfinite(SlotPitch())) {
    Fail(fmt::format("a slot ({0} cyclist length + {1} cyclistFollowDistance) is not above 0",
                     _bicycleDimensions.z, cyclistFollowDistance));
  }
  // SpawnInterval divides by this speed, so 0 would give no usable interval.
  if (!(pathFlowSpeed > 0) || !std::isfinite(pathFlowSpeed)) {
    Fail(fmt::format("pathFlowSpeed {0} is not above 0", pathFlowSpeed));
  }
}

// Walks from the start of the lane in steps of one pitch, beginning with a gap. With a cyclist
// length of 2, a follow distance of 1 and a path of 10, the slots lie at 0, 3 and 6; the 1 left
// over is too short for another, unless a run is still open.
void BicycleTrafficController::Prefill() {
  const float cyclistLength = _bicycleDimensions.z;
  const float pitch = SlotPitch();
  float left = bicyclePath->PathLength();
  float distance = 0;
  SlotRuns runs(bicycleDistribution, emptySpaceDistribution, SlotRuns::Turn::Empty);
  // A run, once begun, is laid out whole even past the end of the lane.
  while (!runs.AtRunStart() || left > cyclistLength) {
    if (runs.Next().IsFilled()) SpawnCyclist(distance);
    left -= pitch;
    distance += pitch;
  }
}

void BicycleTrafficController::StartSpawner(double firstSlotTime) {
  // The old routine must end before its runs are replaced, or two spawners would draw from the
  // same _spawnerRuns.
  StopCoroutine(_cyclistSpawningRoutine);
  // Every spawner begins with a run of cyclists.
  _spawnerRuns.emplace(bicycleDistribution, emptySpaceDistribution, SlotRuns::Turn::Filled);
  _cyclistSpawningRoutine =
      StartCoroutine(SpawnCyclists(SlotClock(firstSlotTime, SpawnInterval())));
}

// Handles every slot that has come due since the last resumption, then sleeps until the next. With
// a pitch of 3 and a speed of 4 the interval is 0.75 s; waking 1 s after a slot was due finds two
// slots, 1 s and 0.25 s late, and puts them at 4 and 1, still one pitch apart.
engine::Routine BicycleTrafficController::SpawnCyclists(SlotClock clock) {
  for (;;) {
    const double now = RoadClockSeconds(_cartUpdateMethod);
    for (; clock.IsDue(now); clock.Advance()) {
      // Next is called for empty slots as well, which is how a gap takes up its share of time.
      if (_spawnerRuns->Next().IsFilled()) {
        SpawnCyclist(static_cast<float>(clock.Lateness(now)) * pathFlowSpeed);
      }
    }
    co_await engine::WaitForSeconds{clock.SecondsUntilNext(now)};
  }
}

CyclistBehaviour* BicycleTrafficController::SpawnCyclist(float distance) {
  const engine::Asset<engine::Template>& chosen =
      CollectionExtensions::GetRandomElement(cyclistTemplates);
  engine::Entity* root = chosen->Instantiate(runtime(), &entity());
  if (const engine::Entity* start = spawnPoint.Get()) {
    root->transform().SetPositionAndRotation(start->transform().Position(),
                                             start->transform().Rotation());
  }
  auto* cyclist = root->GetComponent<CyclistBehaviour>();  // checked at Initialize
  cyclist->Initialize(bicyclePath.Get(), pathFlowSpeed);
  // Follows Initialize, which is handed the path, since PlaceAtDistance does nothing for a cart
  // without one.
  if (DollyCartCustom* cart = cyclist->dolly.Get()) PlaceAtDistance(*cart, distance);
  // Done after the placement so that the list is sorted by the position the cyclist really starts
  // from.
  ToggleCyclistKnowledge(cyclist, true);
  return cyclist;
}

// Adding a known cyclist or removing an unknown one changes nothing, so each entry has exactly one
// subscription made with it. The sort stays last because it may erase entries and so invalidate
// the iterator found above.
void BicycleTrafficController::ToggleCyclistKnowledge(CyclistBehaviour* cyclist, bool isAdded) {
  const auto found = std::find(cyclistsOnTheRoad.begin(), cyclistsOnTheRoad.end(), cyclist);
  const bool known = found != cyclistsOnTheRoad.end();
  if (isAdded && !known) {
    cyclist->Despawned.Subscribe(this, &BicycleTrafficController::OnCyclistDespawned);
    cyclistsOnTheRoad.emplace_back(cyclist);
  } else if (!isAdded && known) {
    cyclist->Despawned.UnSubscribe(this, &BicycleTrafficController::OnCyclistDespawned);
    cyclistsOnTheRoad.erase(found);
  }
  SortByDistance();
}

void BicycleTrafficController::OnCyclistDespawned(CyclistBehaviour* cyclist) {
  ToggleCyclistKnowledge(cyclist, false);
}

void BicycleTrafficController::SortByDistance() {
  // Dead references go first, as the comparison below dereferences both sides.
  std::erase_if(cyclistsOnTheRoad, [](const engine::Ref<CyclistBehaviour>& c) { return !c; });
  std::stable_sort(
      cyclistsOnTheRoad.begin(), cyclistsOnTheRoad.end(),
      [](const engine::Ref<CyclistBehaviour>& a, const engine::Ref<CyclistBehaviour>& b) {
        return a->CurrentDollyPosition() > b->CurrentDollyPosition();
      });
}

void BicycleTrafficController::ToggleTraffic(bool isEnabled) {
  if (_trafficStopped == !isEnabled) return;
  _trafficStopped = !isEnabled;
  // The new clock counts from now, so the time spent stopped does not come back as a burst of
  // overdue slots.
  if (isEnabled) StartSpawner(RoadClockSeconds(_cartUpdateMethod));
  else StopCoroutine(_cyclistSpawningRoutine);
  for (const auto& ref : cyclistsOnTheRoad) {
    CyclistBehaviour* cyclist = ref.Get();
    // Crashed cyclists are left alone both ways: they neither brake nor ride on.
    if (!cyclist || cyclist->HasCrashed()) continue;
    if (isEnabled) cyclist->StartMoving(pathFlowSpeed);
    else cyclist->Stop();
  }
}

// Reverses the path in place, so a second call turns the lane back to its first direction.
void BicycleTrafficController::ReverseTheTraffic() {
  if (engine::SplinePath* path = bicyclePath.Get()) {
    ReverseRoad(*path, spawnPoint.Get(), destroyer.Get());
  }
}

}  // namespace vantaro
