#pragma once
// Base of everything that can be destroyed (entities, components) and the weak reference that
// reads as empty once its target is gone.
#include <memory>
#include <type_traits>

namespace engine {

class Object;

// Shared by an object and every reference to it; outlives the object.
struct Lifeline {
  Object* object = nullptr;  // null once the object's memory is gone
  bool destroying = false;   // destruction requested; the object still answers until freed
};

class Object {
 public:
  Object() : _lifeline(std::make_shared<Lifeline>()) { _lifeline->object = this; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { _lifeline->object = nullptr; }

  // True once destruction was requested: no further callbacks reach the object.
  bool IsDestroying() const { return _lifeline->destroying; }
  const std::shared_ptr<Lifeline>& lifeline() const { return _lifeline; }

 private:
  friend class Runtime;
  void MarkDestroying() { _lifeline->destroying = true; }

  std::shared_ptr<Lifeline> _lifeline;
};

// A weak reference. Empty when default-built or once the target is freed. `Alive()` also
// reports false while the target is being destroyed, for code that must not start new work
// with it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit on purpose, references are taken from raw pointers
    if (!target) return;
    const Object* object;
    if constexpr (std::is_base_of_v<Object, T>) {
      object = target;
    } else {
      object = dynamic_cast<const Object*>(target);  // an interface implemented by an object
    }
    if (object) {
      _lifeline = object->lifeline();
      _target = target;
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return (_lifeline && _lifeline->object) ? _target : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Alive() const { return Get() != nullptr && !_lifeline->destroying; }
  void Reset() {
    _lifeline.reset();
    _target = nullptr;
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  std::shared_ptr<Lifeline> _lifeline;
  T* _target = nullptr;
};

}  // namespace engine
