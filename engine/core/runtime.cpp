/*
 * Drives a game frame by frame and keeps the records that decide which components get called. Tick
 * turns clock time into one or more logic frames, and each of these starts waiting components and
 * makes the per-frame calls from lists kept in creation order. Destruction has two stages: a
 * request marks, unregisters and stops things at once, and ProcessDestroyQueue later makes the
 * last callbacks and frees the memory. Scenes own the root entities, and the persistent scene
 * stays last in _scenes, an order CreateScene and UnloadScene rely on.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/logic_frames.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;
}  // namespace

namespace {
// Raised before it is read, so the first serial is 1; atomic, so runtimes made on two threads
// still get different serials.
std::atomic<std::uint64_t> g_runtimesMade{0};
}  // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock, std::uint64_t seed)
    : _clock(std::move(clock)), _serial(++g_runtimesMade), _routines(*this) {
  // Runtimes nest: the one current until now is remembered here and made current again by the
  // destructor.
  _previous = g_current;
  g_current = this;
  GlobalRandom().Seed(seed);
  _scenes.push_back(std::make_unique<Scene>("Main"));
  _scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", true));
  _activeScene = _scenes[0].get();
  _persistentScene = _scenes[1].get();
  // The first Tick measures its elapsed time from here, not from the clock's zero.
  _lastClockSeconds = _clock->MonotonicSeconds();
}

Runtime::~Runtime() {
  // Callbacks made during teardown must find this runtime through Current(), even if another one
  // was current.
  g_current = this;
  DestroyAllScenes();
  _routines.StopAll();
  // Reverse order of making: a service that asked for another in its constructor was recorded
  // after it, so it goes first and can still use the other.
  for (auto it = _serviceOrder.rbegin(); it != _serviceOrder.rend(); ++it) _services[*it].reset();
  g_current = _previous;
}

// Needs a current runtime, as the pointer is not tested; ask HasCurrent first where there may be
// none.
Runtime& Runtime::Current() { return *g_current; }
bool Runtime::HasCurrent() { return g_current != nullptr; }

// Inserts before the persistent scene to keep that one last: [Main, DontDestroyOnLoad] becomes
// [Main, new, DontDestroyOnLoad], and the new scene is at size 3 - 2 = 1. It does not become the
// active scene.
Scene& Runtime::CreateScene(std::string name) {
  _scenes.insert(_scenes.end() - 1, std::make_unique<Scene>(std::move(name)));
  return *_scenes[_scenes.size() - 2];
}

void Runtime::UnloadScene(Scene& scene) {
  if (scene.IsPersistent()) {
    Log::Error("the persistent scene cannot be unloaded");
    return;
  }
  for (int i = 0; i < scene.RootCount(); ++i) RequestEntityDestroy(scene.Root(i));
  ProcessDestroyQueue();
  std::erase_if(_scenes, [&](auto& s) { return s.get() == &scene; });
  if (_activeScene == &scene) {
    // With more than one scene left, index 0 cannot be the persistent one, which is last. With
    // only that one left, a new Main is made, so there is still an ordinary scene to create
    // entities in.
    _activeScene = _scenes.size() > 1 ? _scenes[0].get() : &CreateScene("Main");
  }
}

void Runtime::DontDestroyOnLoad(Entity* entity) {
  if (!entity) return;
  while (entity->Parent()) entity = entity->Parent();
  // Scenes hold roots only, so the whole tree above and below the entity moves, not the entity
  // alone.
  Scene* scene = entity->GetScene();
  if (!scene || scene == _persistentScene) return;
  _persistentScene->AddRoot(scene->ReleaseRoot(entity));
}

Entity* Runtime::CreateEntity(std::string name, Entity* parent) {
  std::unique_ptr<Entity> owned(new Entity(*this, std::move(name)));
  Entity* entity = owned.get();
  if (parent) {
    parent->AddChildOwned(std::move(owned));
  } else {
    _activeScene->AddRoot(std::move(owned));
  }
  entity->RefreshActivation();
  return entity;
}

Entity* Runtime::Instantiate(const Prefab& prefab, Entity* parent) {
  Entity* root = CreateEntity(prefab.name + "(Clone)", parent);
  root->SetActive(false);  // build the whole tree first, then wake it in hierarchy order
  if (prefab.build) prefab.build(*root);
  root->SetActive(prefab.rootActive);
  return root;
}

// A delayed entity stays fully alive until its time comes; without a delay it is marked now and
// freed by ProcessDestroyQueue. Asking again for one already marked does nothing, so it is queued
// once.
void Runtime::Destroy(Entity* entity, float delaySeconds) {
  if (!entity || entity->IsDestroying()) return;
  if (delaySeconds > 0) {
    _delayed.push_back({Ref<Entity>(entity), _time.time + delaySeconds});
    return;
  }
  RequestEntityDestroy(entity);
  _pendingEntities.emplace_back(entity);
}

void Runtime::Destroy(Component* component) {
  if (!component || component->IsDestroying() || component->_removed) return;
  RequestComponentDestroy(component);
  Entity& entity = component->entity();
  auto it = std::find_if(entity._components.begin(), entity._components.end(),
                         [&](auto& c) { return c.get() == component; });
  if (it == entity._components.end()) return;
  component->_removed = true;
  // The queue takes over ownership, so the component leaves its entity now while its memory lasts
  // until its final callbacks have run.
  _pendingComponents.push_back(std::move(*it));
  entity._components.erase(it);
}

void Runtime::RequestComponentDestroy(Component* c) {
  c->MarkDestroying();
  Unregister(c);
  _routines.StopOwnedBy(c);
  c->OnDestroyRequested();
}

// Marks the entity before its components and children, so a callback that asks for the same entity
// again returns at once. The loops go by index and read the size each time, because a callback may
// add to the lists.
void Runtime::RequestEntityDestroy(Entity* entity) {
  if (entity->IsDestroying()) return;
  entity->MarkDestroying();
  for (std::size_t i = 0; i < entity->_components.size(); ++i) {
    Component* c = entity->_components[i].get();
    if (!c->IsDestroying()) RequestComponentDestroy(c);
  }
  for (std::size_t i = 0; i < entity->_children.size(); ++i) {
    RequestEntityDestroy(entity->_children[i].get());
  }
}

// Pairs the callbacks: OnDisable only goes to a component whose enabling was called, OnDestroy
// only to one that was awoken.
void Runtime::FinalizeComponent(Component* c) {
  if (c->_enabledCalled) {
    c->_enabledCalled = false;
    c->OnDisable();
  }
  if (c->_awoken) c->OnDestroy();
}

void Runtime::ProcessDestroyQueue() {
  auto finalizeTree = [this](Entity* e, auto& self) -> void {
    for (std::size_t i = 0; i < e->_components.size(); ++i)
      FinalizeComponent(e->_components[i].get());
    for (std::size_t i = 0; i < e->_children.size(); ++i) self(e->_children[i].get(), self);
  };
  // Each pass works on lists moved aside, so whatever the callbacks destroy lands in the emptied
  // queues and is handled by another pass before this returns.
  while (!_pendingComponents.empty() || !_pendingEntities.empty()) {
    auto components = std::move(_pendingComponents);
    _pendingComponents.clear();
    for (auto& c : components) FinalizeComponent(c.get());
    components.clear();

    auto entities = std::move(_pendingEntities);
    _pendingEntities.clear();
    for (auto& ref : entities) {
      Entity* e = ref.Get();
      if (!e) continue;
      // The whole tree gets its final callbacks, parents before children, while every entity in it
      // still exists; only then is it detached and freed.
      finalizeTree(e, finalizeTree);
      std::unique_ptr<Entity> owned;
      if (e->Parent()) {
        owned = e->Parent()->ReleaseChild(e);
      } else if (Scene* scene = e->GetScene()) {
        owned = scene->ReleaseRoot(e);
      }
      owned.reset();
    }
  }
}

void Runtime::DestroyAllScenes() {
  _delayed.clear();
  for (auto& scene : _scenes) {
    for (int i = 0; i < scene->RootCount(); ++i) {
      Entity* root = scene->Root(i);
      if (!root->IsDestroying()) {
        RequestEntityDestroy(root);
        _pendingEntities.emplace_back(root);
      }
    }
  }
  ProcessDestroyQueue();
}

// The slot vector is a quick way into _byType. Growing an unordered_map does not move its
// elements, so the pointers kept here stay good.
ComponentTypeRecord& Runtime::RecordOf(int slot, const std::type_info& type) const {
  const auto index = static_cast<std::size_t>(slot);
  if (index < _recordsBySlot.size() && _recordsBySlot[index]) return *_recordsBySlot[index];
  if (index >= _recordsBySlot.size()) _recordsBySlot.resize(index + 1, nullptr);
  ComponentTypeRecord& record = _byType[std::type_index(type)];
  _recordsBySlot[index] = &record;
  return record;
}

void Runtime::Register(Component* c, const std::type_info& type) {
  ComponentTypeRecord& record = _byType[std::type_index(type)];
  c->_typeRecord = &record;
  // Numbers only grow, so appending keeps the live list in creation order, and SetListed can
  // search by number.
  c->_creation = _nextCreation++;
  record.live.push_back(c);
}

void Runtime::Unregister(Component* c) {
  if (ComponentTypeRecord* record = c->_typeRecord) {
    std::erase(record->live, c);
    // Cleared before the refresh, which takes a missing record as not callable and so removes the
    // component from every per-frame list.
    c->_typeRecord = nullptr;
  }
  RefreshPerFrameCalls(c);
  std::erase(_pendingStarts, c);
}

void Runtime::RefreshPerFrameCalls(Component* c) {
  const bool callable = c->_typeRecord && c->_started && c->_enabledCalled && !c->IsDestroying();
  for (int call = 0; call < static_cast<int>(PerFrameCall::kCount); ++call) {
    SetListed(c, call, callable && !(c->_typeRecord->emptyCalls & (1u << call)));
  }
}

void Runtime::DropPerFrameCall(Component* c, PerFrameCall call) {
  if (!c->_typeRecord) return;
  const int index = static_cast<int>(call);
  // The bit also keeps components of this class that start later from being listed for the call.
  c->_typeRecord->emptyCalls |= static_cast<std::uint8_t>(1u << index);
  // The whole class goes off the list: what one instance lacks, they all lack.
  for (Component* other : c->_typeRecord->live) SetListed(other, index, false);
}

void Runtime::SetListed(Component* c, int call, bool listed) {
  const std::uint8_t bit = static_cast<std::uint8_t>(1u << call);
  if (((c->_listedCalls & bit) != 0) == listed) return;
  PerFrameList& list = _perFrame[call];
  // The list is in creation order; a component's place is found by its creation number.
  const auto place = std::lower_bound(
      list.members.begin(), list.members.end(), c->_creation,
      [](const Component* m, std::uint64_t creation) { return m->_creation < creation; });
  const auto position = static_cast<std::size_t>(place - list.members.begin());
  if (listed) {
    list.members.insert(place, c);
    c->_listedCalls |= bit;
    for (std::size_t* cursor : list.cursors) {
      // Inserting before the cursor shifts what is still to be called; without this step the
      // component just called would be called again.
      if (position < *cursor) ++*cursor;
    }
  } else {
    c->_listedCalls &= static_cast<std::uint8_t>(~bit);
    if (place == list.members.end() || *place != c) return;
    list.members.erase(place);
    for (std::size_t* cursor : list.cursors) {
      // With [A, B, C, D] and B running, the cursor is 2. Unlisting A leaves [B, C, D] and moves
      // the cursor to 1, so C is next; left at 2 it would skip C.
      if (position < *cursor) --*cursor;
    }
  }
}

void Runtime::FlushStarts() {
  while (!_pendingStarts.empty()) {
    // Components queued by a Start go to the other vector and are started in the next round of
    // this same flush.
    _startsInFlight.swap(_pendingStarts);
    for (Component* c : _startsInFlight) {
      if (c->_started || !c->_enabledCalled || c->IsDestroying()) continue;
      // Set and listed before Start runs, so the component already counts as started if Start
      // changes its state.
      c->_started = true;
      RefreshPerFrameCalls(c);
      c->Start();
    }
    _startsInFlight.clear();
  }
}

void Runtime::RunPerFrameCall(PerFrameCall call) {
  PerFrameList& list = _perFrame[static_cast<int>(call)];
  std::size_t next = 0;
  list.cursors.push_back(&next);
  // Takes the cursor off the list even if a call throws, since it points into this stack frame.
  // Nested runs end in reverse order, so the last one is always this run's own.
  struct Unwind {
    std::vector<std::size_t*>& cursors;
    ~Unwind() { cursors.pop_back(); }
  } unwind{list.cursors};
  while (next < list.members.size()) {
    // The cursor moves on before the call, so a component that unlists itself lies behind it and
    // the next one is not skipped.
    Component* c = list.members[next++];
    switch (call) {
      case PerFrameCall::FixedUpdate:
        c->FixedUpdate();
        break;
      case PerFrameCall::Update:
        c->Update();
        break;
      case PerFrameCall::LateUpdate:
        c->LateUpdate();
        break;
      case PerFrameCall::kCount:
        break;
    }
  }
}

void Runtime::RunFixedSteps() {
  const double step = _time.fixedDeltaTime;
  // With the default times this is 0.333 / 0.02 = 16.7, so at most 17 steps; the small subtraction
  // keeps rounding from adding one to an exact multiple.
  const int maxSteps = static_cast<int>(std::ceil(_time.maximumDeltaTime / step - 1e-6));
  _fixedAccumulator += _time.deltaTime;
  int steps = 0;
  while (_fixedAccumulator >= step - 1e-7 && steps < maxSteps) {
    _fixedAccumulator -= step;
    ++steps;
    _time.inFixedStep = true;
    _time.fixedTime += step;
    FlushStarts();
    RunPerFrameCall(PerFrameCall::FixedUpdate);
    Hook(Phase::FixedStep).Raise();
    _time.inFixedStep = false;
  }
  if (_fixedAccumulator >= step) _fixedAccumulator = 0;  // too far behind: drop the backlog
}

void Runtime::Tick() {
  g_current = this;
  _clock->BeginFrame(_time.targetFrameRate);
  const double now = _clock->MonotonicSeconds();
  double elapsed = std::max(0.0, now - _lastClockSeconds);
  _lastClockSeconds = now;
  // The first frame after DeferTimeSoFar only clears the flag; the second adds the time put off,
  // still bounded by maximumDeltaTime below.
  if (_deferralWaits) {
    _deferralWaits = false;
  } else {
    elapsed += _deferredSeconds;
    _deferredSeconds = 0;
  }
  const double bounded = std::min<double>(elapsed, _time.maximumDeltaTime);
  _time.realtimeSinceStartup = now;
  // A long frame is lived as logic frames no longer than a fixed step: input and every Update
  // (the decisions made on it) come before each step, as they would at full rate, so a slow
  // window plays the same game as a fast one. Only the last one is drawn.
  const LogicFrameSettings* split = FindService<LogicFrameSettings>();
  const int pieces =
      split && split->splitLongFrames ? LogicFramesOf(bounded, _time.fixedDeltaTime) : 1;
  for (int piece = 1; piece <= pieces; ++piece) {
    const float unscaled = static_cast<float>(pieces == 1 ? bounded : bounded / pieces);
    RunLogicFrame(unscaled, /*drawn=*/piece == pieces);
  }
}

// Rounds up, so 0.05 s at a step of 0.02 gives 3 frames of about 0.0167 s. The subtraction keeps
// 0.04 s at 2 although 0.02 as a float is slightly less than 0.02.
int Runtime::LogicFramesOf(double seconds, double fixedStep) {
  if (fixedStep <= 0 || seconds <= fixedStep) return 1;
  return static_cast<int>(std::ceil(seconds / fixedStep - 1e-6));
}

void Runtime::RunLogicFrame(float unscaled, bool drawn) {
  _time.unscaledDeltaTime = unscaled;
  _time.deltaTime = unscaled * _time.timeScale;
  _time.unscaledTime += unscaled;
  _time.time += _time.deltaTime;
  ++_time.frameCount;

  Hook(Phase::Input).Raise();
  RunFixedSteps();
  FlushStarts();
  RunPerFrameCall(PerFrameCall::Update);
  _routines.ResumeDue();
  Hook(Phase::Tweens).Raise();
  RunPerFrameCall(PerFrameCall::LateUpdate);
  Hook(Phase::Cameras).Raise();
  if (drawn) Hook(Phase::Render).Raise();

  if (!_delayed.empty()) {
    // Gathered first and destroyed after the scan, because a destroy callback may itself ask for a
    // delayed destroy and so change _delayed.
    std::vector<Entity*> due;
    std::erase_if(_delayed, [&](DelayedDestroy& d) {
      if (!d.entity) return true;
      if (d.at > _time.time) return false;
      due.push_back(d.entity.Get());
      return true;
    });
    for (Entity* e : due) Destroy(e);
  }
  Hook(Phase::EndOfFrame).Raise();
  ProcessDestroyQueue();
}

void Runtime::SetFocus(bool focused) {
  if (_focused == focused) return;
  _focused = focused;
  FocusChanged.Raise(focused);
}

void Runtime::Walk(const std::function<bool(Entity&)>& visitor) const {
  auto visit = [&](Entity& e, auto& self) -> bool {
    // Skips the whole tree below a destroyed entity but goes on with its siblings; false from the
    // visitor ends the walk through all scenes.
    if (e.IsDestroying()) return true;
    if (!visitor(e)) return false;
    for (int i = 0; i < e.ChildCount(); ++i) {
      if (!self(*e.Child(i), self)) return false;
    }
    return true;
  };
  for (auto& scene : _scenes) {
    for (int i = 0; i < scene->RootCount(); ++i) {
      if (!visit(*scene->Root(i), visit)) return;
    }
  }
}

// Components leave their record when destruction is requested, so those waiting to be freed are
// not counted.
int Runtime::LiveComponentCount() const {
  std::size_t count = 0;
  for (const auto& [type, record] : _byType) count += record.live.size();
  return static_cast<int>(count);
}

}  // namespace engine
