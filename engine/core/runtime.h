#pragma once
// The runtime: scenes, the component life cycle, the frame loop, deferred destruction, timed
// sequences, time and services. One runtime is current at a time (tests make their own).
//
// One frame, in order:
//   input hooks -> fixed steps (FixedUpdate, fixed-step hooks: physics and its callbacks)
//   -> Update -> timed sequences resume -> tween hooks -> LateUpdate -> camera hooks
//   -> render hooks -> deferred destruction
// Where LogicFrameSettings asks (a window), a frame longer than a fixed step runs that order
// as several logic frames of equal length, each no longer than a step; render hooks are raised
// in the last one only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/component_type_record.h"
#include "engine/core/entity.h"
#include "engine/core/event.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/core/type_slot.h"

namespace engine {

enum class Phase { Input, FixedStep, Tweens, Cameras, Render, EndOfFrame, kCount };

class Runtime {
 public:
  explicit Runtime(std::unique_ptr<Clock> clock = std::make_unique<SimulatedClock>(),
                   std::uint64_t seed = 1);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  // Scenes.
  Scene& ActiveScene() { return *_activeScene; }
  Scene& PersistentScene() { return *_persistentScene; }
  Scene& CreateScene(std::string name);
  void SetActiveScene(Scene& scene) { _activeScene = &scene; }
  // Destroys every root of the scene and drops it (not the persistent one).
  void UnloadScene(Scene& scene);
  // Moves an entity's root into the persistent scene so it survives level loads.
  void DontDestroyOnLoad(Entity* entity);
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }

  // Entities.
  Entity* CreateEntity(std::string name, Entity* parent = nullptr);
  Entity* Instantiate(const Prefab& prefab, Entity* parent = nullptr);
  // Deferred to the end of the frame (or of the frame in which the delay has passed, in
  // scaled seconds).
  void Destroy(Entity* entity, float delaySeconds = 0);
  // Removes the component from its entity at once; OnDisable/OnDestroy and the memory go at
  // the end of the frame.
  void Destroy(Component* component);

  // Scene queries in hierarchy order over every loaded scene; destroyed ones are skipped.
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    T* found = nullptr;
    Walk([&](Entity& e) {
      if (!includeInactive && !e.ActiveInHierarchy()) return true;
      const ComponentTypeRecord* exact = e.ExactRecordOf<T>();
      for (auto& c : e.Components()) {
        if (c->IsDestroying()) continue;
        if (auto* t = ComponentAs<T>(c.get(), exact)) {
          found = t;
          return false;
        }
      }
      return true;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    Walk([&](Entity& e) {
      if (!includeInactive && !e.ActiveInHierarchy()) return true;
      const ComponentTypeRecord* exact = e.ExactRecordOf<T>();
      for (auto& c : e.Components()) {
        if (c->IsDestroying()) continue;
        if (auto* t = ComponentAs<T>(c.get(), exact)) out.push_back(t);
      }
      return true;
    });
    return out;
  }
  // Every live component of exactly this class, in creation order; cheap (a registry).
  template <class T>
  const std::vector<Component*>& OfExactType() const {
    return RecordOf(runtime_detail::TypeSlot<T>(), typeid(T)).live;
  }
  // Depth-first over every entity of every scene until the visitor returns false.
  void Walk(const std::function<bool(Entity&)>& visitor) const;

  // Frames.
  void Tick();
  // The clock's time since the last frame is put off by a frame: the next frame counts from
  // now (one short logic frame, shown at once) and the one after it lives the time put off too.
  // A window calls it before its first frame, so the loading screen shows before the time spent
  // opening the window is played through (as logic frames, in which the first level loads).
  void DeferTimeSoFar() {
    const double now = _clock->MonotonicSeconds();
    _deferredSeconds = std::max(0.0, now - _lastClockSeconds);
    _lastClockSeconds = now;
    _deferralWaits = true;
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Tick();
  }
  Event<>& Hook(Phase phase) { return _hooks[static_cast<int>(phase)]; }
  TimeState& time() { return _time; }
  const TimeState& time() const { return _time; }
  Clock& clock() { return *_clock; }
  Random& random() { return GlobalRandom(); }
  RoutineScheduler& routines() { return _routines; }

  // The app's focus (lost / gained), raised by the front end.
  Event<bool> FocusChanged;
  void SetFocus(bool focused);
  bool HasFocus() const { return _focused; }
  void RequestQuit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

  // Services, made on first use; found by their class's slot, so asking is cheap.
  template <class S>
  S& GetService() {
    const auto slot = static_cast<std::size_t>(runtime_detail::TypeSlot<S>());
    if (S* found = FindService<S>()) return *found;
    auto service = std::make_unique<S>(*this);  // may make other services meanwhile
    S& ref = *service;
    if (slot >= _services.size()) _services.resize(slot + 1);
    _services[slot] = std::move(service);
    _serviceOrder.push_back(slot);
    return ref;
  }
  template <class S>
  S* FindService() const {
    const auto slot = static_cast<std::size_t>(runtime_detail::TypeSlot<S>());
    return slot < _services.size() ? static_cast<S*>(_services[slot].get()) : nullptr;
  }

  int LiveComponentCount() const;
  // Different for every runtime made in this program (never 0): a key that outlives the runtime
  // without naming another made later at the same address.
  std::uint64_t Serial() const { return _serial; }

 private:
  friend class Entity;
  friend class Component;

  void Register(Component* c, const std::type_info& type);
  // The record of a class (made empty if none of it was ever registered), found by its slot.
  ComponentTypeRecord& RecordOf(int slot, const std::type_info& type) const;
  void Unregister(Component* c);
  void QueueStart(Component* c) { _pendingStarts.push_back(c); }
  void FlushStarts();
  void RunFixedSteps();
  void RunLogicFrame(float unscaledSeconds, bool drawn);

 public:
  // How many logic frames a frame of that length is lived as.
  static int LogicFramesOf(double seconds, double fixedStep);

 private:
  // Makes the call on every component listed for it, in creation order.
  void RunPerFrameCall(PerFrameCall call);
  // Lists or unlists the component after its started or enabled state changed: a component is
  // listed for a call while it is started, enabled and alive, unless its class has nothing there.
  void RefreshPerFrameCalls(Component* c);
  // A component reached the empty default of a call: neither it nor any other component of its
  // class is called there again.
  void DropPerFrameCall(Component* c, PerFrameCall call);
  void SetListed(Component* c, int call, bool listed);
  void RequestEntityDestroy(Entity* root);
  void RequestComponentDestroy(Component* c);
  void FinalizeComponent(Component* c);
  void ProcessDestroyQueue();
  void DestroyAllScenes();

  std::unique_ptr<Clock> _clock;
  TimeState _time;
  double _fixedAccumulator = 0;
  double _lastClockSeconds = 0;
  double _deferredSeconds = 0;  // lived by the frame after the next (DeferTimeSoFar)
  bool _deferralWaits = false;
  bool _firstFrame = true;
  bool _focused = true;
  bool _quitRequested = false;

  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _activeScene = nullptr;
  Scene* _persistentScene = nullptr;

  // For each per-frame call, the components it is made on, in creation order, kept so as
  // things change. While the call runs over its list, its cursor is the position it goes on
  // from, moved with every component listed or unlisted before it: one listed behind it waits
  // for the next frame, one listed ahead is still called, as when every component was tested in
  // turn.
  struct PerFrameList {
    std::vector<Component*> members;
    std::vector<std::size_t*>
        cursors;  // of the runs in progress (a run inside a run: nested Ticks)
  };
  PerFrameList _perFrame[static_cast<int>(PerFrameCall::kCount)];
  std::uint64_t _nextCreation = 0;
  // Records are never removed, so pointers to them stay good for the runtime's life.
  mutable std::unordered_map<std::type_index, ComponentTypeRecord> _byType;  // never erased
  std::uint64_t _serial;
  mutable std::vector<ComponentTypeRecord*> _recordsBySlot;
  std::vector<Component*> _pendingStarts;
  std::vector<Component*> _startsInFlight;
  std::vector<Ref<Entity>> _pendingEntities;
  std::vector<std::unique_ptr<Component>> _pendingComponents;
  struct DelayedDestroy {
    Ref<Entity> entity;
    double at;
  };
  std::vector<DelayedDestroy> _delayed;
  Event<> _hooks[static_cast<int>(Phase::kCount)];
  RoutineScheduler _routines;

  std::vector<std::unique_ptr<Service>> _services;  // by class slot; mostly empty
  std::vector<std::size_t> _serviceOrder;           // slots, in the order made

  Runtime* _previous = nullptr;
};

}  // namespace engine
