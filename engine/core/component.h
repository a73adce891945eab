#pragma once
// A behaviour attached to an entity. The runtime calls, in this order of life:
//   Awake      when the entity is first active in the scene (at once when added to an active one)
//   OnEnable / OnDisable   as the component or its entity turns on and off
//   Start      before its first Update (also before its first FixedUpdate)
//   FixedUpdate, Update, LateUpdate   each frame while active and enabled
//   OnDestroy  at the end of the frame in which it (or its entity) was destroyed, if it awoke
// Nothing is called once destruction was requested, except OnDisable and OnDestroy.
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

class Entity;
class Transform;
class Runtime;
class Routine;
class RoutineHandle;
struct Collision;  // engine/physics
class Collider;    // engine/physics
struct ComponentTypeRecord;

class Component : public Object {
 public:
  ~Component() override = default;

  Entity& entity() const { return *_entity; }
  Transform& transform() const;
  Runtime& runtime() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool HasAwoken() const { return _awoken; }
  bool HasStarted() const { return _started; }

  // Shortcuts to the entity's lookups.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Timed sequences owned by this component: they run to their first wait inside this call,
  // and stop with the component's destruction or its entity's deactivation.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle& handle);
  void StopAllCoroutines();

  // The class name, as logs and frame keys use it.
  std::string TypeName() const;

  // Physics callbacks (delivered by engine/physics).
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  // The runtime's record of this component's exact class while it is registered; null once
  // it is taken off (destroyed or removed).
  const ComponentTypeRecord* TypeRecord() const { return _typeRecord; }

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void OnDestroy() {}
  // Engine facilities that must react at once (a body leaving the physics world) override this;
  // it runs when destruction is requested, before the deferred OnDisable/OnDestroy.
  virtual void OnDestroyRequested() {}
  // Called when the entity's active-in-hierarchy state changes, before OnEnable/OnDisable.
  virtual void OnEntityActivationChanged(bool /*active*/) {}

 private:
  friend class Entity;
  friend class Runtime;

  // The per-frame calls (overridden from anywhere in a class). The defaults tell the runtime
  // that the class has nothing to do there, and it stops making that call for the class. Being
  // private, they cannot be called from an override, so reaching one means there is none.
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();

  Entity* _entity = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet
  bool _removed = false;        // taken off its entity (destroyed or removed)
  ComponentTypeRecord* _typeRecord = nullptr;
  std::uint64_t _creation = 0;    // order of registration, for the runtime's per-frame lists
  std::uint8_t _listedCalls = 0;  // bit i: on the runtime's list for per-frame call i
};

}  // namespace engine
