#pragma once
// Multicast event. Raising calls the handlers subscribed when the raise began, in order;
// subscribing or unsubscribing during a raise affects the next raise. The same handler
// subscribed twice is called twice; unsubscribing removes its most recent subscription.
// A handler owned by an object that is being destroyed is never called.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // A member function of an object; the object's destruction ends the subscription.
  template <class T>
  SubscriptionId Subscribe(T* owner, void (T::*method)(Args...)) {
    auto entry = MakeEntry(owner, [owner, method](Args... a) { (owner->*method)(a...); });
    entry->key = MakeKey(owner, method);
    return Add(std::move(entry));
  }
  // A free handler owned by an object (skipped once the object is destroyed).
  SubscriptionId Subscribe(const Object* owner, Handler handler) {
    return Add(MakeEntry(owner, std::move(handler)));
  }
  // A free handler; only its id removes it.
  SubscriptionId Subscribe(Handler handler) {
    return Add(MakeEntry(static_cast<const Object*>(nullptr), std::move(handler)));
  }

  template <class T>
  void UnSubscribe(T* owner, void (T::*method)(Args...)) {
    const Key key = MakeKey(owner, method);
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
      Entry& e = **it;
      if (!e.removed && e.key.has && e.key == key) {
        Remove(e);
        return;
      }
    }
  }
  void UnSubscribe(SubscriptionId id) {
    for (auto& e : _entries) {
      if (!e->removed && e->id == id) {
        Remove(*e);
        return;
      }
    }
  }
  // Drops every subscription made by one object.
  void UnSubscribeAll(const Object* owner) {
    // Mark first and compact once: compacting inside the loop would erase under the iterator.
    for (auto& e : _entries) {
      if (!e->removed && e->ownerObject == owner) Mark(*e);
    }
    if (_raising == 0) Compact();
  }
  void Clear() {
    for (auto& e : _entries) {
      if (!e->removed) Mark(*e);
    }
    if (_raising == 0) Compact();
  }

  void Raise(Args... args) {
    const std::uint64_t raiseGeneration = ++_generation;
    const std::size_t count = _entries.size();
    ++_raising;
    for (std::size_t i = 0; i < count; ++i) {
      std::shared_ptr<Entry> entry = _entries[i];  // survives the handler changing the list
      if (entry->removed && entry->removedGeneration < raiseGeneration) continue;
      if (entry->owner && (!entry->owner->object || entry->owner->destroying)) continue;
      entry->handler(args...);
    }
    if (--_raising == 0) Compact();
  }
  void operator()(Args... args) { Raise(args...); }

  // Live subscriptions (owners not destroyed).
  int Count() const {
    int n = 0;
    for (auto& e : _entries) {
      if (!e->removed && !(e->owner && (!e->owner->object || e->owner->destroying))) ++n;
    }
    return n;
  }

 private:
  struct Key {
    const void* owner = nullptr;
    unsigned char bytes[16] = {};
    bool has = false;
    bool operator==(const Key& o) const {
      return owner == o.owner && std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
    }
  };
  struct Entry {
    SubscriptionId id = 0;
    Key key;
    std::shared_ptr<Lifeline> owner;
    const Object* ownerObject = nullptr;
    Handler handler;
    bool removed = false;
    std::uint64_t removedGeneration = 0;
  };

  template <class T>
  static Key MakeKey(T* owner, void (T::*method)(Args...)) {
    static_assert(sizeof(method) <= sizeof(Key::bytes), "member pointer too large");
    Key k;
    k.owner = owner;
    std::memcpy(k.bytes, &method, sizeof(method));
    k.has = true;
    return k;
  }
  template <class T>
  static std::shared_ptr<Entry> MakeEntry(T* owner, Handler handler) {
    auto e = std::make_shared<Entry>();
    e->handler = std::move(handler);
    if (owner) {
      const Object* object;
      if constexpr (std::is_base_of_v<Object, T>) object = owner;
      else object = dynamic_cast<const Object*>(owner);
      if (object) {
        e->owner = object->lifeline();
        e->ownerObject = object;
      }
    }
    return e;
  }
  SubscriptionId Add(std::shared_ptr<Entry> entry) {
    entry->id = ++_nextId;
    const SubscriptionId id = entry->id;
    _entries.push_back(std::move(entry));
    return id;
  }
  void Mark(Entry& e) {
    e.removed = true;
    e.removedGeneration = ++_generation;
  }
  void Remove(Entry& e) {
    Mark(e);
    if (_raising == 0) Compact();
  }
  void Compact() {
    std::erase_if(_entries, [](const std::shared_ptr<Entry>& e) {
      return e->removed || (e->owner && !e->owner->object);
    });
  }

  std::vector<std::shared_ptr<Entry>> _entries;
  std::uint64_t _generation = 0;
  SubscriptionId _nextId = 0;
  int _raising = 0;
};

}  // namespace engine
