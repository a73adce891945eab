/*
 * The test subscribes several handlers in a row, removes them in bulk, then raises the event to
 * see which still run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

class Listener : public Component {};

// Clearing, or dropping one owner's subscriptions, used to compact the list while walking it.
TEST(EventClearTest, ClearAndUnSubscribeAllDropEverySubscriptionTheyShould) {
  Runtime runtime;
  Listener* owner = runtime.CreateEntity("owner")->AddComponent<Listener>();
  Event<> event;
  std::vector<int> heard;
  for (int i = 0; i < 4; ++i) event.Subscribe(owner, [&heard, i] { heard.push_back(i); });
  // This one has no owner, so UnSubscribeAll(owner) must leave it alone; 9 sets it apart from the
  // owned handlers' 0 to 3.
  event.Subscribe([&heard] { heard.push_back(9); });
  event.UnSubscribeAll(owner);
  event.Raise();
  EXPECT_EQ(heard, (std::vector<int>{9}));
  EXPECT_EQ(event.Count(), 1);

  // With the handler that survived above, Clear now has five subscriptions to drop.
  for (int i = 0; i < 4; ++i) event.Subscribe([&heard, i] { heard.push_back(i); });
  event.Clear();
  heard.clear();
  event.Raise();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(event.Count(), 0);
}

}  // namespace
}  // namespace engine
