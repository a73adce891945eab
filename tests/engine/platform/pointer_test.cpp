/*
 * Checks how raw presses, moves and releases become one pointer state per frame. Pointer finds its
 * edges by comparing each SetState with the one before, while PointerTracker takes events from
 * several sources and gives out one state per Sample. A press and a release that arrive together
 * come out on successive samples, so the tests treat each Sample call as a frame and the number of
 * calls matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/pointer.h"
#include "engine/platform/pointer_tracker.h"

namespace engine {
namespace {

TEST(PointerTest, EdgesCompareEachFrameWithTheOneBefore) {
  struct Frame {
    bool down;
    bool wentDown, wentUp;
  };
  const std::vector<Frame> frames = {
      {false, false, false}, {true, true, false},   {true, false, false},
      {false, false, true},  {false, false, false}, {true, true, false},
  };
  // A new pointer counts as up, so the first frame, also up, shows no edge. In the third frame it
  // is still down, and WentDown is false again.
  Pointer pointer;
  float x = 0;
  for (const Frame& f : frames) {
    pointer.SetState(f.down, x, 2 * x);
    EXPECT_EQ(pointer.IsDown(), f.down) << "frame at x=" << x;
    EXPECT_EQ(pointer.WentDown(), f.wentDown) << "frame at x=" << x;
    EXPECT_EQ(pointer.WentUp(), f.wentUp) << "frame at x=" << x;
    EXPECT_EQ(pointer.Position(), Vec2(x, 2 * x));
    x += 1;
  }
}

struct Shown {
  bool down;
  Vec2 position;
};

// Sampling uses up waiting changes, so the tracker has moved on by this many frames when the call
// returns.
std::vector<Shown> SampleFrames(PointerTracker& tracker, int frames) {
  std::vector<Shown> out;
  for (int i = 0; i < frames; ++i) {
    const PointerSample s = tracker.Sample();
    out.push_back({s.down, s.position});
  }
  return out;
}

TEST(PointerTrackerTest, ATapInsideOneFrameShowsItsPressThenItsRelease) {
  PointerTracker tracker;
  tracker.Press(PointerTracker::kMouse, {10, 20});
  tracker.Move(PointerTracker::kMouse, {12, 22});
  tracker.Release(PointerTracker::kMouse, {14, 24});
  // The third sample shows that the pointer stays up once the tap has been played out.
  const auto shown = SampleFrames(tracker, 3);
  EXPECT_TRUE(shown[0].down);
  EXPECT_EQ(shown[0].position, Vec2(10, 20));  // where the press began, for hit tests
  EXPECT_FALSE(shown[1].down);
  EXPECT_EQ(shown[1].position, Vec2(14, 24));
  EXPECT_FALSE(shown[2].down);
}

TEST(PointerTrackerTest, TheHoldingSourceOwnsThePointerUntilItLetsGo) {
  PointerTracker tracker;
  const std::int64_t finger = 7, other = 8;
  tracker.Press(finger, {100, 100});
  tracker.Press(other, {5, 5});                   // a second finger: ignored
  tracker.Press(PointerTracker::kMouse, {6, 6});  // the mouse too
  tracker.Move(other, {7, 7});
  tracker.Release(other, {8, 8});  // and its release
  tracker.Move(finger, {110, 120});
  // Uses up the press at (100, 100); the finger's later move is looked for in the next sample.
  EXPECT_TRUE(tracker.Sample().down);  // the press
  const PointerSample held = tracker.Sample();
  EXPECT_TRUE(held.down);
  EXPECT_EQ(held.position, Vec2(110, 120));
  tracker.Release(finger, {111, 121});
  // The mouse pressed earlier and has not let go, yet the pointer is up: an ignored press is not
  // saved for when the holder releases.
  EXPECT_FALSE(tracker.Sample().down);
  tracker.Press(other, {9, 9});  // now free for anyone
  const PointerSample next = tracker.Sample();
  EXPECT_TRUE(next.down);
  EXPECT_EQ(next.position, Vec2(9, 9));
}

TEST(PointerTrackerTest, TheMouseHoversButAFingerOnlyMovesWhileDown) {
  PointerTracker tracker;
  tracker.Move(PointerTracker::kMouse, {3, 4});
  EXPECT_EQ(tracker.Sample().position, Vec2(3, 4));
  // Source 5 has not pressed, so its move is dropped and the mouse's position stays.
  tracker.Move(5, {50, 50});
  EXPECT_EQ(tracker.Sample().position, Vec2(3, 4));
}

TEST(PointerTrackerTest, CancelLetsGoSoNoPressStaysStuck) {
  PointerTracker tracker;
  tracker.Press(PointerTracker::kMouse, {1, 1});
  tracker.Move(PointerTracker::kMouse, {2, 2});
  EXPECT_TRUE(tracker.Sample().down);
  tracker.Cancel();
  EXPECT_FALSE(tracker.IsHeld());
  const PointerSample s = tracker.Sample();
  EXPECT_FALSE(s.down);
  // Cancel is given no position, so the last one moved to remains.
  EXPECT_EQ(s.position, Vec2(2, 2));
  tracker.Release(PointerTracker::kMouse, {3, 3});  // the late release changes nothing
  EXPECT_FALSE(tracker.Sample().down);
}

TEST(PointerTrackerTest, AFlurryOfTapsStillAlternatesAndEndsUp) {
  PointerTracker tracker;
  // Queues 40 changes before a single sample is taken, far more than the 12 frames read below can
  // show.
  for (int i = 0; i < 20; ++i) {
    tracker.Press(PointerTracker::kMouse, {float(i), 0});
    tracker.Release(PointerTracker::kMouse, {float(i), 0});
  }
  // At one change a frame, 12 frames have room for 6 taps. Ending up at x 19 is therefore possible
  // only if older taps were dropped.
  const auto shown = SampleFrames(tracker, 12);
  // Stops one short of the end, as the last frame has none after it to compare with.
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
    if (shown[i].down) {
      EXPECT_FALSE(shown[i + 1].down) << "frame " << i;
    }
  }
  EXPECT_FALSE(shown.back().down);
  EXPECT_EQ(shown.back().position, Vec2(19, 0));  // the latest taps are the ones kept
}

}  // namespace
}  // namespace engine
