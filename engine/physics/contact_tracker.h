#pragma once
// Turns the collider pairs touching in each step into Enter, Stay and Exit callbacks: a pair
// touching now and not at the last step enters, one touching both times stays, one no longer
// touching exits. Pairs are keyed by the colliders' serials, so callbacks come in the same
// order in every run (internal to engine/physics).
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collision.h"

namespace engine::physics_detail {

struct ColliderRecord;

enum class TouchPhase : std::uint8_t { Exit, Enter, Stay };  // the order of delivery

// Plain pointers: the world checks by serial that both colliders are still in it before it
// touches either.
struct TouchEvent {
  TouchPhase phase = TouchPhase::Stay;
  bool trigger = false;
  std::uint64_t key = 0;
  Collider* a = nullptr;  // a has the lower serial
  Collider* b = nullptr;
  std::uint32_t idA = 0, idB = 0;
  std::uint32_t firstContact = 0, contactCount = 0;  // in Contacts(); normals point towards a
  Vec3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
};

class ContactTracker {
 public:
  void BeginStep();
  // One touching point between two colliders, its normal pointing towards `a`. Points of the
  // same pair arriving one after another (a Bullet manifold) are kept together cheaply.
  void AddPoint(ColliderRecord& a, ColliderRecord& b, bool trigger, const ContactPoint& point);
  // Compares this step's pairs with the last step's and appends the callbacks to `events`,
  // exits first, then enters, then stays.
  void EndStep(std::vector<TouchEvent>& events);
  // Drops the pairs of a collider that left the world: they end without an Exit.
  void Forget(std::uint32_t colliderId);

  std::span<const ContactPoint> Contacts(std::uint32_t first, std::uint32_t count) const {
    return std::span<const ContactPoint>(_contacts).subspan(first, count);
  }
  std::size_t TouchingCount() const { return _touching.size(); }

 private:
  // Consecutive points of one pair.
  struct Run {
    std::uint64_t key;
    std::uint32_t order;  // arrival, to keep Bullet's order within a pair
    bool trigger;
    ColliderRecord* a;
    ColliderRecord* b;
    std::uint32_t firstPoint;
    std::uint32_t pointCount;
  };
  struct Pair {
    std::uint64_t key;
    bool trigger;
    ColliderRecord* a;
    ColliderRecord* b;
    std::uint32_t firstContact;
    std::uint32_t contactCount;
  };
  static bool Before(const Pair& x, const Pair& y) {
    return x.key != y.key ? x.key < y.key : x.trigger < y.trigger;
  }
  static TouchEvent MakeEvent(TouchPhase phase, const Pair& pair);

  std::vector<Run> _runs;
  std::vector<ContactPoint> _points;  // as they arrived
  std::vector<Pair> _current;
  std::vector<Pair> _touching;          // the pairs of the last step
  std::vector<ContactPoint> _contacts;  // grouped by pair
};

}  // namespace engine::physics_detail
