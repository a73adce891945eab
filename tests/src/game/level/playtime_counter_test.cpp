/*
 * Checks that losing focus freezes the counted time and that regaining it restarts the count at
 * zero.
 */
#include "src/game/level/playtime_counter.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"

namespace vantaro {
namespace {

TEST(PlaytimeCounterTest, LeavingTheAppStopsTheClockAndComingBackStartsItFromZero) {
  engine::Runtime runtime;
  PlaytimeCounter counter(runtime);
  runtime.RunFrames(30);
  const double played = counter.Seconds();
  EXPECT_GT(played, 0);

  runtime.SetFocus(false);
  runtime.RunFrames(30);
  EXPECT_DOUBLE_EQ(counter.Seconds(), played) << "away from the app the clock stands";

  runtime.SetFocus(true);
  EXPECT_DOUBLE_EQ(counter.Seconds(), 0) << "back in the app it counts from the return";
  runtime.RunFrames(30);
  // Another 30 frames must give about the same time again; a count carried over from before would
  // come to about double.
  EXPECT_NEAR(counter.Seconds(), played, played * 0.1);
}

}  // namespace
}  // namespace vantaro
