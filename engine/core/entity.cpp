/*
 * Keeps the entity tree and drives component callbacks as entities turn on and off. Each parent
 * owns its children through unique_ptr and a scene owns the roots, so a move releases the entity
 * from one owner and hands it to the next. SetActive and SetParent both end in RefreshActivation,
 * which works out the state from the parent's, calls this entity's components, then goes down to
 * the children. Callbacks may change the tree or the state meanwhile, so flags are set before the
 * calls and checked again after them.
 */
#include "engine/core/entity.h"

#include <algorithm>
#include <deque>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

Entity::Entity(Runtime& runtime, std::string name)
    : _runtime(runtime),
      _runtimeSerial(runtime.Serial()),
      _name(std::move(name)),
      _transform(*this) {}

Entity::~Entity() {
  // Children go before this entity's own components; the member order alone would destroy the
  // components first.
  _children.clear();
  _components.clear();
}

void Entity::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("layer out of range (0..31) for " + Path() + ": " + std::to_string(layer));
    return;
  }
  _layer = layer;
}

void Entity::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (auto& c : _children) c->SetLayerRecursively(layer);
}

Scene* Entity::GetScene() const {
  // Only a root holds the scene pointer, so the walk goes to the top; null when that root is in no
  // scene.
  const Entity* e = this;
  while (e->_parent) e = e->_parent;
  return e->_scene;
}

void Entity::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActivation();
}

// Does nothing when the effective state is unchanged, which also ends the descent: a child with
// its own flag off stays off when its parent turns on, and its subtree is not visited.
void Entity::RefreshActivation() {
  const bool active = _activeSelf && (_parent ? _parent->_activeInHierarchy : true);
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  // By index, with the size read on each turn, because a callback may add a component and
  // reallocate the vector.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    if (c->IsDestroying()) continue;
    c->OnEntityActivationChanged(active);
    if (active) {
      if (!c->_awoken) {
        // Set before the call, so a nested activation from inside Awake cannot awaken it twice.
        c->_awoken = true;
        c->Awake();
      }
      if (_activeInHierarchy != active) return;  // a callback turned the entity off again
      // Checked after Awake, which may itself have disabled, destroyed or removed the component.
      // `_enabledCalled` pairs each OnEnable with one OnDisable.
      if (c->_enabled && !c->_enabledCalled && !c->IsDestroying() && !c->_removed) {
        c->_enabledCalled = true;
        _runtime.RefreshPerFrameCalls(c);
        c->OnEnable();
        if (!c->_started) _runtime.QueueStart(c);
      }
    } else {
      if (c->_enabledCalled) {
        c->_enabledCalled = false;
        _runtime.RefreshPerFrameCalls(c);
        c->OnDisable();
      }
      // Outside the check above, so a component whose enabled flag is off has its routines stopped
      // too.
      _runtime.routines().StopOwnedBy(c);
    }
    if (_activeInHierarchy != active) return;
  }
  // The children as they are now (a callback below may add, move or reorder them), listed in a
  // buffer of this depth kept between calls: an entity turned on or off costs no allocation.
  thread_local std::deque<std::vector<Entity*>> childLists;  // one per depth; stable addresses
  thread_local std::size_t depth = 0;
  if (childLists.size() <= depth) childLists.emplace_back();
  std::vector<Entity*>& children = childLists[depth];
  children.clear();
  for (auto& child : _children) children.push_back(child.get());
  struct Deeper {
    std::size_t& depth;
    explicit Deeper(std::size_t& d) : depth(d) { ++depth; }
    ~Deeper() { --depth; }
  } deeper(depth);
  for (Entity* child : children) {
    // A child that a callback moved elsewhere is skipped; SetParent has already refreshed it under
    // its new parent.
    if (child->_parent == this) child->RefreshActivation();
  }
}

Component* Entity::AddComponent(std::unique_ptr<Component> component, bool enabled) {
  // The dynamic type, read before the move below leaves `component` empty.
  const std::type_info& type = typeid(*component);
  return Attach(std::move(component), type, enabled);
}

const ComponentTypeRecord* Entity::RecordOf(int slot, const std::type_info& type) const {
  return &_runtime.RecordOf(slot, type);
}

Component* Entity::Attach(std::unique_ptr<Component> component, const std::type_info& type,
                          bool enabled) {
  Component* c = component.get();
  c->_entity = this;
  c->_enabled = enabled;
  _components.push_back(std::move(component));
  // Stored and registered before Awake, so a lookup made there already finds the component. On an
  // inactive entity it stops here, and Awake waits for RefreshActivation.
  _runtime.Register(c, type);
  if (_activeInHierarchy && !IsDestroying()) {
    c->_awoken = true;
    c->Awake();
    if (c->_enabled && !c->_enabledCalled && !c->IsDestroying() && !c->_removed &&
        _activeInHierarchy) {
      c->_enabledCalled = true;
      c->OnEnable();
      if (!c->_started) _runtime.QueueStart(c);
    }
  }
  return c;
}

void Entity::SetParent(Entity* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // Parenting under itself or a descendant would make a cycle, and the upward walks would never
  // end.
  if (parent == this || (parent && parent->IsDescendantOf(this))) {
    Log::Error("cannot parent " + Path() + " under its own descendant");
    return;
  }
  // Pose and scene are read while still attached: releasing clears the parent link that both may
  // depend on.
  const Vec3 worldPosition = _transform.Position();
  const Quat worldRotation = _transform.Rotation();
  Scene* scene = GetScene();
  std::unique_ptr<Entity> self =
      _parent ? _parent->ReleaseChild(this) : (scene ? scene->ReleaseRoot(this) : nullptr);
  if (!self) return;
  if (parent) {
    parent->AddChildOwned(std::move(self));
  } else {
    (scene ? *scene : _runtime.ActiveScene()).AddRoot(std::move(self));
  }
  // Position and rotation are put back; scale is not.
  if (worldPositionStays) {
    _transform.SetPosition(worldPosition);
    _transform.SetRotation(worldRotation);
  }
  // Last, so callbacks run with the new parent and pose in place.
  RefreshActivation();
}

void Entity::AddChildOwned(std::unique_ptr<Entity> child) {
  child->_parent = this;
  child->_scene = nullptr;
  child->_transform.MarkStale();
  _children.push_back(std::move(child));
}

std::unique_ptr<Entity> Entity::ReleaseChild(Entity* child) {
  auto it =
      std::find_if(_children.begin(), _children.end(), [&](auto& c) { return c.get() == child; });
  if (it == _children.end()) return nullptr;
  // Moved out before the erase, which would otherwise destroy the child.
  std::unique_ptr<Entity> owned = std::move(*it);
  _children.erase(it);
  owned->_parent = nullptr;
  owned->_transform.MarkStale();
  return owned;
}

Entity* Entity::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return _children[index].get();
}

int Entity::SiblingIndex() const {
  if (_parent) {
    for (int i = 0; i < _parent->ChildCount(); ++i) {
      if (_parent->_children[i].get() == this) return i;
    }
  } else if (Scene* s = GetScene()) {
    for (int i = 0; i < s->RootCount(); ++i) {
      if (s->Root(i) == this) return i;
    }
  }
  return 0;
}

void Entity::SetSiblingIndex(int index) {
  auto& list = _parent ? _parent->_children : GetScene()->_roots;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
  if (it == list.end()) return;
  std::unique_ptr<Entity> self = std::move(*it);
  list.erase(it);
  // Clamped after the removal, to the shortened list: moving A of A, B, C to index 5 gives 2, so
  // the order becomes B, C, A.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(self));
}

// "Lot/Car" takes the first child named Lot, then its first child named Car. There is no going
// back to a second Lot if the first has no Car. An empty path gives this entity.
Entity* Entity::Find(std::string_view path) const {
  const Entity* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Entity* next = nullptr;
    for (auto& child : current->_children) {
      if (child->_name == name) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Entity*>(current);
}

// A child's whole subtree is searched before its next sibling, so a deep match can win over a
// later direct child. The entity itself is not matched.
Entity* Entity::FindDescendant(std::string_view name) const {
  for (auto& child : _children) {
    if (child->_name == name) return child.get();
    if (Entity* e = child->FindDescendant(name)) return e;
  }
  return nullptr;
}

bool Entity::IsDescendantOf(const Entity* ancestor) const {
  // Starts at the parent, so an entity is not its own descendant; SetParent tests that case
  // separately.
  for (const Entity* e = _parent; e; e = e->_parent) {
    if (e == ancestor) return true;
  }
  return false;
}

std::string Entity::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

}  // namespace engine
