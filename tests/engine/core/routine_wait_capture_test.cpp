#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"

namespace engine {
namespace {

class Host : public Component {};

// A condition that owns its captures (too big for std::function to keep inline), built before
// the co_await as routine.h asks: it is freed once and the routine resumes once.
Routine WaitOnOwnedFlag(std::shared_ptr<bool> flag, int* resumed) {
  auto ownsItsCaptures = [flag, extra = std::make_shared<int>(1)] { return *flag && *extra == 1; };
  WaitUntil flagSet{ownsItsCaptures};
  co_await flagSet;
  ++*resumed;
}

TEST(RoutineWaitCaptureTest, AConditionOwningItsCapturesIsFreedOnce) {
  Runtime runtime;
  Host* host = runtime.CreateEntity("host")->AddComponent<Host>();
  auto flag = std::make_shared<bool>(false);
  int resumed = 0;
  host->StartCoroutine(WaitOnOwnedFlag(flag, &resumed));
  runtime.Tick();
  EXPECT_EQ(resumed, 0);
  *flag = true;
  runtime.RunFrames(2);
  EXPECT_EQ(resumed, 1);
}

}  // namespace
}  // namespace engine
