#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// A component that notes each time its handler is called.
class Listener : public Component {
 public:
  Listener(Calls* calls, std::string name) : _calls(calls), _name(std::move(name)) {}
  void OnRaised(int) { _calls->push_back(_name); }

 private:
  Calls* _calls;
  std::string _name;
};

class EventTest : public ::testing::Test {
 protected:
  Calls calls;
  Runtime runtime;
  Event<int> event;
  Listener* AddListener(const std::string& name) {
    return runtime.CreateEntity(name)->AddComponent<Listener>(&calls, name);
  }
  std::function<void(int)> Note(std::string name) {
    return [this, name](int) { calls.push_back(name); };
  }
  Calls Take() {
    Calls c = calls;
    calls.clear();
    return c;
  }
};

TEST_F(EventTest, HandlersRunInSubscriptionOrder) {
  event.Subscribe(Note("a"));
  Listener* b = AddListener("b");
  event.Subscribe(b, &Listener::OnRaised);
  event.Subscribe(Note("c"));
  event.Raise(1);
  EXPECT_EQ(Take(), (Calls{"a", "b", "c"}));
}

TEST_F(EventTest, ChangesDuringARaiseTakeEffectOnTheNextRaise) {
  SubscriptionId second = 0;
  bool changed = false;
  event.Subscribe([&](int) {
    calls.push_back("first");
    if (changed) return;
    changed = true;
    event.UnSubscribe(second);     // still called in this raise
    event.Subscribe(Note("new"));  // first called in the next raise
  });
  second = event.Subscribe(Note("second"));
  event.Raise(1);
  EXPECT_EQ(Take(), (Calls{"first", "second"}));
  event.Raise(2);
  EXPECT_EQ(Take(), (Calls{"first", "new"}));
}

TEST_F(EventTest, NestedRaiseSeesChangesMadeBeforeIt) {
  SubscriptionId late = 0;
  bool nested = false;
  event.Subscribe([&](int depth) {
    calls.push_back("outer" + std::to_string(depth));
    if (nested) return;
    nested = true;
    event.UnSubscribe(late);
    event.Raise(depth + 1);  // a new raise: the removal already counts for it
  });
  late = event.Subscribe(Note("late"));
  event.Raise(0);
  EXPECT_EQ(Take(), (Calls{"outer0", "outer1", "late"}));
}

TEST_F(EventTest, SameHandlerTwiceIsCalledTwiceAndUnsubscribeRemovesTheMostRecent) {
  Listener* a = AddListener("a");
  Listener* b = AddListener("b");
  event.Subscribe(a, &Listener::OnRaised);
  event.Subscribe(b, &Listener::OnRaised);
  event.Subscribe(a, &Listener::OnRaised);
  event.Raise(1);
  EXPECT_EQ(Take(), (Calls{"a", "b", "a"}));
  event.UnSubscribe(a, &Listener::OnRaised);
  event.Raise(1);
  EXPECT_EQ(Take(), (Calls{"a", "b"}));  // the earlier one, before b, stays
  event.UnSubscribe(a, &Listener::OnRaised);
  event.UnSubscribe(a, &Listener::OnRaised);  // nothing left to remove: no effect
  event.Raise(1);
  EXPECT_EQ(Take(), (Calls{"b"}));
}

TEST_F(EventTest, DestroyedOwnerIsNeverCalled) {
  Listener* a = AddListener("a");
  Listener* b = AddListener("b");
  event.Subscribe(a, &Listener::OnRaised);
  event.Subscribe(static_cast<const Object*>(a), Note("a-free"));
  event.Subscribe(b, &Listener::OnRaised);
  runtime.Destroy(&a->entity());
  event.Raise(1);  // destruction pending: a still exists but hears nothing
  EXPECT_EQ(Take(), (Calls{"b"}));
  EXPECT_EQ(event.Count(), 1);
  runtime.Tick();  // a is freed
  event.Raise(2);
  EXPECT_EQ(Take(), (Calls{"b"}));
}

TEST_F(EventTest, OwnerDestroyedByAnEarlierHandlerInTheSameRaiseIsSkipped) {
  Listener* victim = AddListener("victim");
  event.Subscribe([&](int) { runtime.Destroy(victim); });
  event.Subscribe(victim, &Listener::OnRaised);
  event.Raise(1);
  EXPECT_TRUE(Take().empty());
}

// Static events outlive every scene; their subscribers come and go with levels.
struct StaticEvents {
  static Event<int>& LevelStarted() {
    static Event<int> event;
    return event;
  }
};

TEST_F(EventTest, StaticEventIsSafeAfterItsSubscribersAreGone) {
  {
    Runtime level;  // a whole runtime, torn down with its components
    auto* listener = level.CreateEntity("l")->AddComponent<Listener>(&calls, "gone");
    StaticEvents::LevelStarted().Subscribe(listener, &Listener::OnRaised);
    StaticEvents::LevelStarted().Raise(1);
    EXPECT_EQ(Take(), (Calls{"gone"}));
  }
  StaticEvents::LevelStarted().Raise(2);  // would touch freed memory if it called the handler
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(StaticEvents::LevelStarted().Count(), 0);
}

}  // namespace
}  // namespace engine
