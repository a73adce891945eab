#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/frame_pacer.h"

namespace engine {
namespace {

TEST(FramePacerTest, ThePeriodFollowsTheTargetElseTheDisplay) {
  struct Case {
    bool vsync;
    int target;
    double period;
  };
  const std::vector<Case> cases = {
      {false, 30, 1.0 / 30},
      {true, 30, 1.0 / 30},  // a target holds with or without vsync
      {true, -1, 0},         // vsync paces the swaps itself
      {false, -1, 1.0 / FramePacer::kFallbackFrameRate},
      {false, 0, 1.0 / FramePacer::kFallbackFrameRate},
  };
  for (const Case& c : cases) {
    FramePacer pacer(c.vsync);
    EXPECT_DOUBLE_EQ(pacer.FramePeriod(c.target), c.period)
        << "vsync " << c.vsync << ", target " << c.target;
  }
}

TEST(FramePacerTest, FramesStartOnePeriodApartWhateverTheyCost) {
  FramePacer pacer(false);
  const double period = 0.1;
  double now = 0;
  double frameStart = 0;
  for (double cost : {0.02, 0.05, 0.0, 0.09}) {
    now = frameStart + cost;
    const double wait = pacer.WaitAfterFrame(now, 10);
    if (frameStart > 0) {
      EXPECT_NEAR(now + wait, frameStart + period, 1e-9) << "cost " << cost;
    }
    frameStart = now + wait;
  }
}

TEST(FramePacerTest, ALateFrameStartsTheNextAtOnceWithoutRushingLaterOnes) {
  FramePacer pacer(false);
  EXPECT_NEAR(pacer.WaitAfterFrame(0.0, 10), 0.1, 1e-9);  // first frame: a period from its end
  // The second frame starts at 0.1 and overruns by far: no wait, and no catching up after.
  EXPECT_EQ(pacer.WaitAfterFrame(0.45, 10), 0.0);
  EXPECT_NEAR(pacer.WaitAfterFrame(0.47, 10), 0.08, 1e-9);
}

TEST(FramePacerTest, VsyncWithoutATargetNeverWaits) {
  FramePacer pacer(true);
  for (double now : {0.0, 0.001, 0.002}) EXPECT_EQ(pacer.WaitAfterFrame(now, -1), 0.0);
}

}  // namespace
}  // namespace engine
