/*
 * Moves pickup items along a road's path and finds which of them cars or the despawner touch. The
 * path is sampled into evenly spaced points, and an item's place is its own fixed offset plus one
 * shared cursor, so a step moves the cursor and looks each item up. Advance runs a step in a set
 * order: follow a moved path, place the riders, collect the touched ones, then despawn those in
 * the zone. _riders and _spots are parallel lists that must change together, and entries of ended
 * rides stay in them until a later Advance, refused meanwhile by Riding. Collecting or despawning
 * may carry new items and grow both lists in mid loop.
 */
#include "src/game/collectables/road_item_ride.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/path/spline_path.h"
#include "engine/physics/box_collider.h"
#include "src/game/collectables/collectable_collector_behaviour.h"

namespace vantaro {

namespace {

// Straight lines between points this far apart stand for the path: on the levels' roads the
// error is far below a car's width, and a lookup is one multiply.
constexpr float kRideSampleSpacing = 0.25f;
// At 0.25 apart this covers 4095 * 0.25 = 1023.75 units; on a longer path the count stays here and
// the spacing widens instead.
constexpr int kMostRideSamples = 4096;

// Changes to the path's transform or any of its parents: each counter only grows.
unsigned RidePathVersion(const engine::SplinePath& path) {
  // One number can stand for the whole chain because no counter falls to cancel another's rise.
  unsigned sum = 0;
  for (const engine::Transform* t = &path.transform(); t; t = t->Parent()) sum += t->Version();
  return sum;
}

float RideSquare(float v) { return v * v; }

float RideDistanceSquared(const engine::Vec3& a, const engine::Vec3& b) {
  const engine::Vec3 d = a - b;
  return glm::dot(d, d);
}

// Whether two spheres (center and radius) come near enough to share a point, with a margin
// far above the rounding of the sum: a touch is never refused.
bool SphereReachesSphere(const engine::Vec4& sphere, const engine::Vec3& center, float radius) {
  const float reach = sphere.w + radius;
  // The margin grows with the sizes: for a reach of 2 it is 0.003, so centers up to 2.003 apart
  // still pass.
  const float margin = 1e-3f * (1 + reach);
  return RideDistanceSquared(engine::Vec3(sphere), center) <= RideSquare(reach + margin);
}

// Whether a sphere reaches into the box between two corners.
bool SphereReachesBox(const engine::Vec3& center, float radius, const engine::Vec3& lowest,
                      const engine::Vec3& highest) {
  // The clamp gives the point of the box nearest to the center; for a center inside the box that
  // is the center itself, so the distance is 0 and the test passes.
  return RideDistanceSquared(glm::clamp(center, lowest, highest), center) <= RideSquare(radius);
}

}  // namespace

void RoadItemRide::Follow(engine::SplinePath* path, engine::BoxCollider* despawnZone,
                          UpdateMethod method) {
  _path = path;
  _despawnZone = despawnZone;
  // Forgets the kept box, so nothing made for the earlier zone is compared with the new one. The
  // cursor is not reset, so riders keep their distance along.
  _zoneBox = {};
  _updateMethod = method;
  Resample();
}

void RoadItemRide::Resample() {
  _samples.clear();
  const engine::SplinePath* path = _path.Get();
  // With no path the samples stay empty, which Carry and Advance read as having no road to place
  // items on.
  if (!path) return;
  _pathLength = path->PathLength();
  _looped = path->looped;
  // The count is rounded up and the spacing then fitted to it, so the last sample lies on the
  // path's end: a length of 10.1 gives 41 steps, 42 samples and a spacing of about 0.246. Two
  // samples are the least, since At needs a segment to work in.
  const int count = std::clamp(static_cast<int>(std::ceil(_pathLength / kRideSampleSpacing)) + 1, 2,
                               kMostRideSamples);
  // An empty path gets a spacing of 1 because At divides by it.
  _sampleSpacing = _pathLength > 0 ? _pathLength / static_cast<float>(count - 1) : 1;
  _samples.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    Sample& sample = _samples[static_cast<size_t>(i)];
    sample.position = path->EvaluatePosition(_sampleSpacing * static_cast<float>(i));
    sample.local = path->EvaluateLocalPosition(_sampleSpacing * static_cast<float>(i));
  }
  // The riders' rotations kept in the path's space are turned with the rotation they were
  // placed under.
  for (Rider& rider : _riders) {
    // This loop has to run before _pathRotation is replaced below: PlacedRotation still needs the
    // old one to bring these rotations into the world.
    rider.placedRotation = PlacedRotation(rider);
    rider.placedRotationInPathSpace = false;
  }
  _pathRotation = path->transform().Rotation();
  for (size_t i = 0; i < _samples.size(); ++i) {
    // The last sample has no next one, so it takes the direction of the step that leads to it.
    const size_t from = i + 1 < _samples.size() ? i : i - 1;
    const engine::Vec3 step = _samples[from + 1].position - _samples[from].position;
    const float length = glm::length(step);
    _samples[i].direction =
        length > 1e-6f ? step / length : path->EvaluateTangent(_sampleSpacing * float(i));
  }
  _sampledPathVersion = RidePathVersion(*path);
}

bool RoadItemRide::PathMoved() const {
  const engine::SplinePath* path = _path.Get();
  return path && RidePathVersion(*path) != _sampledPathVersion;
}

// Looks up the path between two samples. It needs at least two of them, so callers check that
// _samples is not empty. On a loop of length 100, 250 reads as 50 and -30 as 70; on an open path a
// distance equal to the length already counts as past the end, and a negative one is held at the
// start.
RoadItemRide::Sample RoadItemRide::At(double distance, bool& pastTheEnd) const {
  pastTheEnd = false;
  if (_looped && _pathLength > 0) {
    distance = std::fmod(distance, static_cast<double>(_pathLength));
    // fmod keeps the sign of its input, so a negative rest is moved up by one lap.
    if (distance < 0) distance += _pathLength;
  } else if (distance >= _pathLength) {
    pastTheEnd = true;
    distance = _pathLength;
  } else if (distance < 0) {
    distance = 0;
  }
  const double steps = distance / static_cast<double>(_sampleSpacing);
  // The index stops one before the last sample so that index + 1 exists. At distance 10 on a path
  // of 10 with spacing 0.25, steps is 40, the index is held at 39 and the share becomes 1, which
  // is the end point exactly.
  const size_t last = _samples.size() - 2;
  const size_t index = std::min(static_cast<size_t>(steps), last);
  const float share = static_cast<float>(steps - static_cast<double>(index));
  const Sample& from = _samples[index];
  const Sample& to = _samples[index + 1];
  return {from.position + (to.position - from.position) * share,
          from.local + (to.local - from.local) * share, from.direction};
}

engine::Quat RoadItemRide::Spin() const {
  return engine::QuatAngleAxis(360.0f * _spinSeconds / CollectableItem::kSpinSeconds, engine::kUp);
}

void RoadItemRide::Carry(CollectableItem& item, float distance) {
  engine::Transform& t = item.transform();
  const engine::Vec3 scale = glm::abs(t.LossyScale());
  Rider rider;
  rider.item = &item;
  // The raised count makes any older entry of this item stale, here or on another ride, because
  // Riding compares the two.
  rider.carried = ++item._carried;
  rider.height = t.Position().y;
  // Takes out the spin of this moment, so the first placement multiplies it back in and the item
  // does not jump as it joins the common spin.
  rider.base = glm::inverse(Spin()) * t.Rotation();
  rider.scaledCenter = item.pickupCenter * scale;
  rider.scaledHalfSize = glm::abs(item.pickupSize) * scale * 0.5f;
  // The two lengths are added so that the sphere holds the box however the item turns: a center 1
  // away and a half size of (1, 2, 2) give 1 + 3 = 4.
  rider.reach = glm::length(rider.scaledCenter) + glm::length(rider.scaledHalfSize);
  rider.placedAt = t.Position();
  rider.placedRotation = t.Rotation();
  rider.placedRotationInPathSpace = false;
  const engine::SplinePath* path = _path.Get();
  rider.inPathSpace = path && t.Parent() == &path->transform();
  rider.localHeight = t.LocalPosition().y;
  rider.localBase = glm::inverse(Spin()) * t.LocalRotation();
  item.StopRiding();  // a ride it was on ends
  item._riding = true;
  item._carrier = this;
  // ItemLeft takes this back when the ride ends.
  ++_ridingCount;
  if (_path && !_samples.empty()) {
    if (PathMoved()) Resample();
    bool pastTheEnd = false;
    const double along =
        std::clamp(static_cast<double>(distance), 0.0, static_cast<double>(_pathLength));
    // Stored relative to the cursor: an item put at 12 while the cursor is at 100 gets -88, and
    // once the cursor is at 105 it rides at 17.
    rider.offset = along - _cursor;
    SpinMemo memo;
    Place(rider, At(along, pastTheEnd), Spin(), memo);
  }
  // This may move the vector's storage, so a Rider reference held by a caller is not valid after
  // Carry.
  _riders.push_back(rider);
  _spots.push_back(SpotOf(rider));
}

CollectableItem* RoadItemRide::Riding(const Rider& rider) {
  CollectableItem* item = rider.item.Get();
  // The count matters for an item that left and was carried again: it is riding once more, but its
  // old entry must not come back to life beside the new one.
  if (!item || !item->IsRiding() || item->IsDestroying() || item->_carried != rider.carried) {
    return nullptr;
  }
  return item;
}

// Not the size of _riders, which can still hold entries whose ride has ended.
int RoadItemRide::ItemCount() const { return _ridingCount; }

engine::Entity* RoadItemRide::TakeSpare(const void* kind) {
  for (auto spare = _spares.begin(); spare != _spares.end(); ++spare) {
    CollectableItem* item = spare->Get();
    if (!item || item->IsDestroying() || item->_kind != kind) continue;
    // Taken off the list before it is activated, so nothing that activation sets off can be handed
    // the same spare.
    _spares.erase(spare);
    item->_collected = false;
    item->entity().SetActive(true);
    return &item->entity();
  }
  // Dead references are swept out only when no spare was found, which keeps the usual path short.
  std::erase_if(_spares, [](const engine::Ref<CollectableItem>& s) { return !s.Alive(); });
  return nullptr;
}

engine::Entity* RoadItemRide::MadeSpareable(engine::Entity* root, const void* kind) {
  // A null root, or one whose entity has no CollectableItem, is passed back unmarked and does not
  // become a spare.
  if (auto* item = root ? root->GetComponent<CollectableItem>() : nullptr) {
    item->_spareOf = this;
    item->_kind = kind;
  }
  return root;
}

void RoadItemRide::KeepSpare(CollectableItem& item) {
  item.entity().SetActive(false);
  _spares.emplace_back(&item);
}

std::optional<float> RoadItemRide::DistanceAlong(const CollectableItem& item) const {
  for (const Rider& rider : _riders) {
    if (Riding(rider) != &item) continue;
    // Works out the place from offset and cursor as At does, so it is right even between
    // placements; a loop is wrapped and an open path clamped.
    double along = rider.offset + _cursor;
    if (_looped && _pathLength > 0) {
      along = std::fmod(along, static_cast<double>(_pathLength));
      if (along < 0) along += _pathLength;
    }
    return static_cast<float>(std::clamp(along, 0.0, static_cast<double>(_pathLength)));
  }
  return std::nullopt;
}

engine::Vec4 RoadItemRide::SpotOf(const Rider& rider) { return {rider.placedAt, rider.reach}; }

void RoadItemRide::Place(Rider& rider, const Sample& at, const engine::Quat& spin,
                         SpinMemo& memo) const {
  // Dereferenced without a check: callers must have made sure that the item is alive.
  CollectableItem& item = *rider.item.Get();
  engine::Transform& t = item.transform();
  // The path gives only x and z, and the height stays the rider's own. The world position is kept
  // even for a rider placed in path space, because the distance tests read it.
  rider.placedAt = {at.position.x, rider.height, at.position.z};
  if (rider.inPathSpace) {
    const engine::Quat& local = memo.Spun(spin, rider.localBase);
    t.SetLocalPosition({at.local.x, rider.localHeight, at.local.z});
    t.SetLocalRotation(local);
    // Turned into the world only for a box test (BoxOf): few items come near a car.
    rider.placedRotation = local;
    rider.placedRotationInPathSpace = true;
  } else {
    rider.placedRotation = memo.Spun(spin, rider.base);
    rider.placedRotationInPathSpace = false;
    t.SetPositionAndRotation(rider.placedAt, rider.placedRotation);
  }
  // The direction is in the world for both kinds of rider, so the velocity is too.
  item._velocity = at.direction * speed;
}

engine::Quat RoadItemRide::PlacedRotation(const Rider& rider) const {
  // Uses the rotation read at the last Resample, the one the rider was placed under; the path's
  // rotation goes on the left, as a parent's does.
  return rider.placedRotationInPathSpace ? _pathRotation * rider.placedRotation
                                         : rider.placedRotation;
}

PickupBox RoadItemRide::BoxOf(const Rider& rider) const {
  return PickupBox::At(rider.placedAt, PlacedRotation(rider), rider.scaledCenter,
                       rider.scaledHalfSize);
}

void RoadItemRide::DropGone() {
  // Moves the riders that last to the front in their order, each spot with its rider, then cuts
  // off the rest.
  size_t kept = 0;
  for (size_t i = 0; i < _riders.size(); ++i) {
    if (!Riding(_riders[i])) continue;
    if (kept != i) {
      _riders[kept] = std::move(_riders[i]);
      _spots[kept] = _spots[i];
    }
    ++kept;
  }
  Truncate(kept);
}

void RoadItemRide::Truncate(size_t count) {
  _riders.erase(_riders.begin() + static_cast<std::ptrdiff_t>(count), _riders.end());
  _spots.resize(count);
}

void RoadItemRide::Advance(float seconds) {
  // Moves every item at once and keeps the gaps between them. It also runs on an empty road, which
  // shifts nothing, because Carry measures from the cursor's current value.
  _cursor += static_cast<double>(speed) * seconds;
  _spinSeconds = std::fmod(_spinSeconds + seconds, CollectableItem::kSpinSeconds);
  if (_riders.empty() || !_path || _samples.empty()) {
    DropGone();
    return;
  }
  if (PathMoved()) Resample();
  const engine::Quat spin = Spin();
  SpinMemo memo;
  // Starting from infinities, the first placed rider sets both corners. If none is placed,
  // itemReach stays 0 and the corners are not used.
  engine::Vec3 lowest{INFINITY, INFINITY, INFINITY};
  engine::Vec3 highest{-INFINITY, -INFINITY, -INFINITY};
  float itemReach = 0;
  // By index: an item that leaves may be carried again at once by what its leaving sets off.
  // The riders gone since the last step are dropped on the way, the order of the rest kept.
  size_t kept = 0;
  for (size_t i = 0; i < _riders.size(); ++i) {
    CollectableItem* item = Riding(_riders[i]);
    if (!item) continue;
    if (kept != i) {
      _riders[kept] = std::move(_riders[i]);
      _spots[kept] = _spots[i];
    }
    const size_t at = kept++;
    Rider& rider = _riders[at];
    bool pastTheEnd = false;
    const Sample sample = At(rider.offset + _cursor, pastTheEnd);
    if (pastTheEnd) {
      // The entry has its slot already and keeps it for this step, with its last spot; it is
      // dropped by a later pass once Riding refuses it.
      item->Despawn();  // the end of an open road, with no despawner before it
      continue;
    }
    Place(rider, sample, spin, memo);
    _spots[at] = SpotOf(rider);
    lowest = glm::min(lowest, rider.placedAt);
    highest = glm::max(highest, rider.placedAt);
    itemReach = std::max(itemReach, rider.reach);
  }
  Truncate(kept);
  if (itemReach > 0) CollectTouched(lowest, highest, itemReach);
  // Comes after collecting, so an item that a car and the despawner both touch in one step is
  // offered to the car first.
  DespawnArrived();
}

void RoadItemRide::CollectTouched(const engine::Vec3& lowest, const engine::Vec3& highest,
                                  float itemReach) {
  const std::vector<engine::Component*>& collectors =
      runtime().OfExactType<CollectableCollectorBehaviour>();
  // By index: what a pickup's listeners do may add collectors or items.
  for (size_t c = 0; c < collectors.size(); ++c) {
    auto* collector = static_cast<CollectableCollectorBehaviour*>(collectors[c]);
    if (!collector->activated) continue;
    // First from what the car itself holds (most lot cars stand far from the road).
    if (!SphereReachesBox(collector->transform().Position(),
                          collector->ReachRadiusLastSeen() + itemReach, lowest, highest))
      continue;
    const std::optional<CollectableCollectorBehaviour::Reach> reach = collector->RoughReach();
    // The same test again with the current reach, since the first used the last one seen.
    if (!reach || !SphereReachesBox(reach->center, reach->radius + itemReach, lowest, highest))
      continue;
    if (!collector->CanCollect()) continue;
    std::optional<PickupBox> box;
    // The size is read again each time, so items carried by a pickup in this loop are tested as
    // well.
    for (size_t i = 0; i < _riders.size(); ++i) {
      // The distances first, from the riders' spots: they rule out nearly every item.
      if (!SphereReachesSphere(_spots[i], reach->center, reach->radius)) continue;
      const Rider& rider = _riders[i];
      // Then the sphere about the item's box itself, tighter than its reach about its position.
      const PickupBox itemBox = BoxOf(rider);
      const float itemRadius = itemBox.BoundingRadius();
      if (!SphereReachesSphere({itemBox.center, itemRadius}, reach->center, reach->radius))
        continue;
      CollectableItem* item = Riding(rider);
      // An item that another car took earlier in this step still has its entry and is refused
      // here.
      if (!item) continue;
      // Made at the first item that gets this far and kept for the rest of this collector's items,
      // so a car with none near it builds no box.
      if (!box) box = collector->Box();
      if (!box || !box->MayTouchSphere(itemBox.center, itemRadius) || !box->Overlaps(itemBox))
        continue;
      collector->Collect(*item);  // may carry items: `rider` is not used past here
      // Ends the search for this collector only; the next ones still get their turn.
      if (!collector->CanCollect()) break;
    }
  }
}

void RoadItemRide::DespawnArrived() {
  const engine::BoxCollider* zone = _despawnZone.Get();
  // Without an active zone, items leave uncollected only at the end of an open road, in Advance;
  // on a looped one they ride on.
  if (!zone || !zone->IsActiveAndEnabled()) return;
  const PickupBox zoneBox = _zoneBox.Of(*zone);
  const float zoneReach = zoneBox.BoundingRadius();
  for (size_t i = 0; i < _riders.size(); ++i) {
    const engine::Vec4& spot = _spots[i];
    if (RideDistanceSquared(engine::Vec3(spot), zoneBox.center) > RideSquare(zoneReach + spot.w))
      continue;
    const Rider& rider = _riders[i];
    const PickupBox itemBox = BoxOf(rider);
    if (!zoneBox.MayTouchSphere(itemBox.center, itemBox.BoundingRadius())) continue;
    CollectableItem* item = Riding(rider);
    if (item && zoneBox.Overlaps(itemBox)) item->Despawn();  // `rider` is not used past here
  }
}

// Compares the chain of transforms, by address and version, with the one the box was made from. A
// new parent changes an address and a move changes a version, so either leads to a new box. The
// result refers to a member that the next call may overwrite.
const PickupBox& RoadItemRide::KeptZoneBox::Of(const engine::BoxCollider& zone) {
  const engine::Transform& transform = zone.entity().transform();
  std::array<Stamp, kMostLevels> chain{};
  size_t levels = 0;
  for (const engine::Transform* t = &transform; t; t = t->Parent()) {
    if (levels == kMostLevels) {  // too deep to keep: made afresh each time
      // A chain holds at least the zone's own transform, so a kept count of 0 matches none and the
      // next call starts afresh.
      _levels = 0;
      _box = PickupBox::Of(transform, zone.Center(), zone.Size());
      return _box;
    }
    chain[levels++] = {t, t->Version()};
  }
  const bool same = _levels == levels && _zone == &zone && _center == zone.Center() &&
                    _size == zone.Size() &&
                    std::equal(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(levels),
                               _chain.begin());
  if (!same) {
    _zone = &zone;
    _center = zone.Center();
    _size = zone.Size();
    _chain = chain;
    _levels = levels;
    _box = PickupBox::Of(transform, _center, _size);
  }
  return _box;
}

void RoadItemRide::OnEnable() {
  if (_hooked) return;
  // Hooked whatever the update method is, since OnFixedStep checks it; Follow can then change the
  // method without hooking again.
  _fixedStepHook =
      runtime().Hook(engine::Phase::FixedStep).Subscribe(this, &RoadItemRide::OnFixedStep);
  _hooked = true;
}

void RoadItemRide::OnDisable() {
  if (!_hooked) return;
  runtime().Hook(engine::Phase::FixedStep).UnSubscribe(_fixedStepHook);
  // Cleared so that the next OnEnable subscribes again; the flag keeps hooking and unhooking in
  // pairs.
  _hooked = false;
}

// After the components' FixedUpdate and the physics step: every car has moved this step.
void RoadItemRide::OnFixedStep() {
  // This check and those in Update and LateUpdate each name a different method, so only one of the
  // three advances the ride and no step is counted twice.
  if (_updateMethod == UpdateMethod::PhysicsStep) Advance(engine::Time::FixedDeltaTime());
}

void RoadItemRide::Update() {
  // Takes the frame's length rather than the fixed step, so the distance covered follows the time
  // that passed.
  if (_updateMethod == UpdateMethod::Frame) Advance(engine::Time::DeltaTime());
}

void RoadItemRide::LateUpdate() {
  if (_updateMethod == UpdateMethod::LateFrame) Advance(engine::Time::DeltaTime());
}

}  // namespace vantaro
