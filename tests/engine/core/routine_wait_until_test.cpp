// A condition that owns what it captures lives exactly as long as its wait.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/routine.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

struct Waiter : Component {};

Routine WaitOnSharedFlag(std::shared_ptr<bool> ready, bool* resumed) {
  auto isReady = [ready] { return *ready; };
  co_await WaitUntil{isReady};
  *resumed = true;
}

TEST(RoutineWaitUntilTest, AConditionOwningItsCaptureIsFreedOnceWhenTheWaitEnds) {
  Runtime runtime;
  auto* owner = runtime.CreateEntity("Waiter")->AddComponent<Waiter>();
  auto ready = std::make_shared<bool>(false);
  bool resumed = false;
  owner->StartCoroutine(WaitOnSharedFlag(ready, &resumed));
  runtime.Tick();
  EXPECT_FALSE(resumed);
  // The fourth owner is the test's own `ready`. The count is taken while the routine is suspended,
  // with its parameter, the `isReady` lambda and the copy inside WaitUntil all alive.
  EXPECT_EQ(ready.use_count(), 4) << "the routine, its condition and the wait hold one each";
  *ready = true;
  runtime.Tick();
  EXPECT_TRUE(resumed);
  // Only the test's own pointer is left; a copy that outlived the routine would make this 2 or
  // more.
  EXPECT_EQ(ready.use_count(), 1) << "and both let it go once the routine ended";
}

}  // namespace
}  // namespace engine
