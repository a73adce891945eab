// Delivering contact and trigger callbacks after a step.
//
// A callback may destroy, deactivate or unload anything, so nothing is held across a call:
// before each call both colliders are looked up by serial (every collider leaving the world
// passes through Unregister first, while its memory is still there), and the receiving entity
// and component are found again from the live receiver.
#include <algorithm>
#include <typeinfo>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/record_poses.h"
#include "engine/physics/rigidbody.h"

namespace engine {

using physics_detail::TouchEvent;

namespace {

// Indexed by TouchPhase.
using TriggerCallback = void (Component::*)(Collider&);
using CollisionCallback = void (Component::*)(const Collision&);
constexpr TriggerCallback kTriggerCallbacks[] = {
    &Component::OnTriggerExit, &Component::OnTriggerEnter, &Component::OnTriggerStay};
constexpr CollisionCallback kCollisionCallbacks[] = {
    &Component::OnCollisionExit, &Component::OnCollisionEnter, &Component::OnCollisionStay};

// The collider's entity hears, and so does its body's entity when that is another one.
Entity* Listener(const physics_detail::ColliderRecord& receiver, int which) {
  Entity* own = &receiver.collider->entity();
  if (which == 0) return own;
  Entity* body = physics_detail::HitEntityOf(receiver);
  return body != own ? body : nullptr;
}

// The physics components themselves hear nothing: their callbacks are the base's, which do
// nothing. Compared by address, which is cheap; were a type's record ever duplicated, its
// components would only be called for nothing, as before.
bool Hears(const Component& component) {
  const std::type_info* type = &typeid(component);
  return type != &typeid(Rigidbody) && type != &typeid(BoxCollider);
}

// The component is still on the entity (compared by address only: a removed one may be gone).
bool StillOn(const Entity& entity, const Component* component, std::size_t index) {
  const auto& list = entity.Components();
  if (index < list.size() && list[index].get() == component) return true;
  return std::any_of(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
}

}  // namespace

bool PhysicsWorld::StillInWorld(std::uint32_t colliderId) const {
  return std::find(_leftDuringDelivery.begin(), _leftDuringDelivery.end(), colliderId) ==
         _leftDuringDelivery.end();
}

void PhysicsWorld::DeliverEvents() {
  _delivering = true;
  for (std::size_t i = 0; i < _events.size(); ++i) {
    DeliverSide(_events[i], false);
    DeliverSide(_events[i], true);
  }
  _events.clear();
  _leftDuringDelivery.clear();
  _delivering = false;
}

void PhysicsWorld::DeliverSide(const TouchEvent& event, bool toB) {
  Collider* receiver = toB ? event.b : event.a;
  Collider* other = toB ? event.a : event.b;
  const std::uint32_t receiverId = toB ? event.idB : event.idA;
  const std::uint32_t otherId = toB ? event.idA : event.idB;
  const auto bothInWorld = [&] { return StillInWorld(receiverId) && StillInWorld(otherId); };
  if (!bothInWorld()) return;

  std::span<const ContactPoint> contacts =
      _tracker.Contacts(event.firstContact, event.contactCount);
  if (toB && !contacts.empty()) {  // the stored normals point towards a
    _flippedContacts.assign(contacts.begin(), contacts.end());
    for (ContactPoint& c : _flippedContacts) c.normal = -c.normal;
    contacts = _flippedContacts;
  }
  const Vec3 relativeVelocity =
      toB ? event.velocityA - event.velocityB : event.velocityB - event.velocityA;
  const int phase = static_cast<int>(event.phase);

  for (int which = 0; which < 2; ++which) {
    if (!bothInWorld()) return;
    const Entity* listener = Listener(*receiver->_record, which);
    if (!listener) continue;
    _scratchListeners.clear();
    const auto& components = listener->Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (Hears(*components[i])) _scratchListeners.push_back({components[i].get(), i});
    }
    for (const Listening& listening : _scratchListeners) {
      if (!bothInWorld() || Listener(*receiver->_record, which) != listener) break;
      Component* component = listening.component;
      if (!StillOn(*listener, component, listening.index)) continue;
      if (component->IsDestroying() || !component->IsActiveAndEnabled()) continue;
      if (event.trigger) {
        (component->*kTriggerCallbacks[phase])(*other);
      } else {
        const Collision collision{other, physics_detail::HitEntityOf(*other->_record),
                                  physics_detail::RigidbodyOf(*other->_record), contacts,
                                  relativeVelocity};
        (component->*kCollisionCallbacks[phase])(collision);
      }
    }
  }
}

}  // namespace engine
