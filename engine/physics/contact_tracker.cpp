/*
 * Groups a step's contact points by collider pair and compares those pairs with the ones of the
 * step before to produce sorted touch events. The caller runs BeginStep, then AddPoint for each
 * point, then EndStep, after which the grouped contacts stay readable until the next EndStep. The
 * pairs kept between steps hold plain record pointers, so Forget has to run before a record is
 * freed.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/world_records.h"

namespace engine::physics_detail {
namespace {

Vec3 VelocityOf(const ColliderRecord& collider) {
  return collider.body ? collider.body->velocityBeforeStep : Vec3{0, 0, 0};
}

}  // namespace

void ContactTracker::BeginStep() {
  _runs.clear();
  _points.clear();
}

void ContactTracker::AddPoint(ColliderRecord& a, ColliderRecord& b, bool trigger,
                              const ContactPoint& point) {
  const bool swap = a.id > b.id;
  ColliderRecord& low = swap ? b : a;
  ColliderRecord& high = swap ? a : b;
  // Only the latest run is compared, so a pair that turns up again later gets a second run, which
  // EndStep merges with the first.
  if (_runs.empty() || _runs.back().a != &low || _runs.back().b != &high ||
      _runs.back().trigger != trigger) {
    // Serials 2 and 5 give 0x200000005 whichever collider was passed first.
    const std::uint64_t key = (std::uint64_t{low.id} << 32) | high.id;
    _runs.push_back({key, static_cast<std::uint32_t>(_runs.size()), trigger, &low, &high,
                     static_cast<std::uint32_t>(_points.size()), 0});
  }
  if (trigger) return;  // a trigger callback carries no contact points
  ContactPoint seenFromLow = point;
  if (swap) seenFromLow.normal = -point.normal;
  _points.push_back(seenFromLow);
  ++_runs.back().pointCount;
}

TouchEvent ContactTracker::MakeEvent(TouchPhase phase, const Pair& pair) {
  TouchEvent event;
  event.phase = phase;
  event.trigger = pair.trigger;
  event.key = pair.key;
  event.a = pair.a->collider;
  event.b = pair.b->collider;
  event.idA = pair.a->id;
  event.idB = pair.b->id;
  // An exiting pair comes from the last step, and its range refers to contacts that have since
  // been replaced.
  if (phase != TouchPhase::Exit) {
    event.firstContact = pair.firstContact;
    event.contactCount = pair.contactCount;
  }
  event.velocityA = VelocityOf(*pair.a);
  event.velocityB = VelocityOf(*pair.b);
  return event;
}

void ContactTracker::EndStep(std::vector<TouchEvent>& events) {
  // std::sort is not stable, so the arrival number is compared too.
  std::sort(_runs.begin(), _runs.end(), [](const Run& x, const Run& y) {
    return std::tie(x.key, x.trigger, x.order) < std::tie(y.key, y.trigger, y.order);
  });
  _current.clear();
  _contacts.clear();
  for (const Run& run : _runs) {
    if (_current.empty() || _current.back().key != run.key ||
        _current.back().trigger != run.trigger) {
      _current.push_back(
          {run.key, run.trigger, run.a, run.b, static_cast<std::uint32_t>(_contacts.size()), 0});
    }
    _contacts.insert(_contacts.end(), _points.begin() + run.firstPoint,
                     _points.begin() + run.firstPoint + run.pointCount);
    _current.back().contactCount += run.pointCount;
  }

  const std::size_t firstEvent = events.size();
  std::size_t i = 0, j = 0;
  while (i < _touching.size() || j < _current.size()) {
    // Both lists are sorted alike, so one merge pass is enough: with pairs 1, 3 before and 3, 4
    // now, 1 exits, 3 stays and 4 enters.
    if (j == _current.size() || (i < _touching.size() && Before(_touching[i], _current[j]))) {
      events.push_back(MakeEvent(TouchPhase::Exit, _touching[i++]));
    } else if (i == _touching.size() || Before(_current[j], _touching[i])) {
      events.push_back(MakeEvent(TouchPhase::Enter, _current[j++]));
    } else {
      events.push_back(MakeEvent(TouchPhase::Stay, _current[j++]));
      ++i;
    }
  }
  std::sort(events.begin() + static_cast<std::ptrdiff_t>(firstEvent), events.end(),
            [](const TouchEvent& x, const TouchEvent& y) {
              return std::tie(x.phase, x.key, x.trigger) < std::tie(y.phase, y.key, y.trigger);
            });
  _touching.swap(_current);
}

void ContactTracker::Forget(std::uint32_t colliderId) {
  std::erase_if(_touching, [colliderId](const Pair& p) {
    return p.a->id == colliderId || p.b->id == colliderId;
  });
}

}  // namespace engine::physics_detail
