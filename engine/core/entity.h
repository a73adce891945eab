#pragma once
// A node of the scene: a name, a layer, an active flag, a transform, components and ordered
// children. Entities are made and destroyed through the runtime.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_slot.h"

namespace engine {

class Scene;

template <class T>
inline constexpr bool kMatchedByExactType = std::is_final_v<T>&& std::is_base_of_v<Component, T>;

// The component as a T, or null: dynamic_cast, except that a final component class is matched
// by its exact type, which is far cheaper and means the same. `exact` is the record the
// component's runtime keeps for T (ExactRecordOf): a registered component is T when it is
// listed there, a pointer compare (comparing types costs a string compare for every other
// class met); one no longer registered (being destroyed) is compared by its type.
template <class T>
T* ComponentAs(Component* c, const ComponentTypeRecord* exact) {
  if constexpr (kMatchedByExactType<T>) {
    if (const ComponentTypeRecord* record = c->TypeRecord()) {
      return record == exact ? static_cast<T*>(c) : nullptr;
    }
    return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}

class Entity final : public Object {
 public:
  ~Entity() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer);  // 0..31
  void SetLayerRecursively(int layer);
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }
  Runtime& runtime() const { return _runtime; }
  Scene* GetScene() const;

  Entity* Parent() const { return _parent; }
  // Moves the entity under another parent (null: a root of its scene), at the end of the
  // child list. With worldPositionStays the world pose is kept.
  void SetParent(Entity* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Entity* Child(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // A direct child by name, or a path of names separated by '/'; inactive ones included.
  Entity* Find(std::string_view path) const;
  // Depth-first search of every descendant by name.
  Entity* FindDescendant(std::string_view name) const;
  bool IsDescendantOf(const Entity* ancestor) const;
  // The path from the root of its tree, e.g. "Level/Lot/Car".
  std::string Path() const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<A>(args)...), typeid(T), true));
  }
  // Added with its enabled flag off: it awakes but gets no OnEnable/Start until enabled.
  template <class T, class... A>
  T* AddDisabledComponent(A&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<A>(args)...), typeid(T), false));
  }
  // Adds an already built component (used by the template loader).
  Component* AddComponent(std::unique_ptr<Component> component, bool enabled = true);

  // By class or by interface; the first in order.
  template <class T>
  T* GetComponent() const {
    const ComponentTypeRecord* exact = ExactRecordOf<T>();
    for (auto& c : _components) {
      if (auto* t = ComponentAs<T>(c.get(), exact)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    const ComponentTypeRecord* exact = ExactRecordOf<T>();
    for (auto& c : _components) {
      if (auto* t = ComponentAs<T>(c.get(), exact)) out.push_back(t);
    }
  }
  // The record this entity's runtime keeps for the class T, when T is matched by it.
  template <class T>
  const ComponentTypeRecord* ExactRecordOf() const {
    if constexpr (kMatchedByExactType<T>) {
      // The last runtime asked about, by its serial: most lookups are in the one runtime.
      thread_local std::uint64_t knownRuntime = 0;
      thread_local const ComponentTypeRecord* known = nullptr;
      if (knownRuntime != _runtimeSerial) {
        known = RecordOf(runtime_detail::TypeSlot<T>(), typeid(T));
        knownRuntime = _runtimeSerial;
      }
      return known;
    } else {
      return nullptr;
    }
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const Entity* e = this; e; e = e->_parent) {
      if (!includeInactive && !e->_activeInHierarchy) continue;
      if (T* t = e->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : _children) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents(out);
    for (auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class Runtime;
  friend class Scene;
  Entity(Runtime& runtime, std::string name);

  Component* Attach(std::unique_ptr<Component> component, const std::type_info& type, bool enabled);
  const ComponentTypeRecord* RecordOf(int slot, const std::type_info& type) const;
  void RefreshActivation();
  void AddChildOwned(std::unique_ptr<Entity> child);
  std::unique_ptr<Entity> ReleaseChild(Entity* child);

  Runtime& _runtime;
  std::uint64_t _runtimeSerial;
  Scene* _scene = nullptr;  // set on roots; children ask their root
  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  Transform _transform;
  Entity* _parent = nullptr;
  std::vector<std::unique_ptr<Entity>> _children;
  std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* Component::GetComponent() const {
  return _entity->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool inc) const {
  return _entity->GetComponentInParent<T>(inc);
}
template <class T>
T* Component::GetComponentInChildren(bool inc) const {
  return _entity->GetComponentInChildren<T>(inc);
}

}  // namespace engine
