#pragma once
// Subscriptions held together so they can be dropped at once: a frame keeps what it
// subscribed to while shown and lets all of it go when it starts closing, so nothing of a
// closed screen reacts to later events.
//
// Each entry remembers the object that declares its event (a component holding it as a
// member); once that object is gone its event is gone too and the entry is only forgotten.
// An event that outlives the bag (a static one) is added with no publisher.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace vantaro {

class SubscriptionBag {
 public:
  SubscriptionBag() = default;
  ~SubscriptionBag() { Clear(); }
  SubscriptionBag(const SubscriptionBag&) = delete;
  SubscriptionBag& operator=(const SubscriptionBag&) = delete;

  template <class... A>
  void Add(const engine::Object* publisher, engine::Event<A...>& event, engine::SubscriptionId id) {
    _entries.push_back(
        {publisher ? publisher->lifeline() : nullptr, [&event, id] { event.UnSubscribe(id); }});
  }
  // Unsubscribes everything whose event still exists, and forgets it all.
  void Clear();
  int Count() const { return static_cast<int>(_entries.size()); }

 private:
  struct Entry {
    std::shared_ptr<engine::Lifeline> publisher;  // null: the event outlives the bag
    std::function<void()> unsubscribe;
  };
  std::vector<Entry> _entries;
};

}  // namespace vantaro
