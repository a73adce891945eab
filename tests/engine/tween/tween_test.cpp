/*
 * Checks single tweens from start to end: easing, delay, loops, callbacks, pausing, killing,
 * targets and time scale. Each test makes tweens of the fixture's x and y or of local values,
 * advances a known number of 1/8 s frames and compares the results. A tween runs inside the
 * manager, and the test holds only a handle, which must stay usable after the tween has ended.
 * Several tests end tweens from within callbacks or destroy their target, where the order of calls
 * matters most.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;
using TweenTest = TweenFixture;

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
  Tween::To<float>([this] { return x; }, [this](float v) { x = v; }, 8.0f, 0.5f);
  Frames(2);  // half way: OutQuad(0.5) = 0.75
  EXPECT_FLOAT_EQ(x, 6.0f);
  Frames(2);
  EXPECT_EQ(x, 8.0f);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItIsOver) {
  // The delay covers two frames, and the start is read in the second of them, at 0.25. From 6 to
  // 10, half of the play gives 8, and the end comes at 0.75.
  Tween t = TweenX(10.0f, 0.5f).SetDelay(0.25f).OnStart(Note("start"));
  Frames(1);
  x = 6;  // changed during the delay: the tween must start from here
  Frames(1);
  EXPECT_EQ(x, 6.0f);
  EXPECT_EQ(journal, (Journal{At("start", 0.25)}));
  Frames(2);  // 0.25 s into the 0.5 s play
  EXPECT_FLOAT_EQ(x, 8.0f);
  Frames(2);
  EXPECT_EQ(x, 10.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  struct Case {
    bool relative;
    float expected;
  };
  // From 3, an absolute end of 2 is reached as 2, a relative one as 3 + 2 = 5.
  for (Case c : {Case{false, 2.0f}, Case{true, 5.0f}}) {
    SCOPED_TRACE(c.relative);
    x = 3;
    TweenX(2.0f, 0.25f).SetRelative(c.relative);
    Frames(2);
    EXPECT_EQ(x, c.expected);
  }
}

TEST_F(TweenTest, LoopTypesAfterLoopsAndHalfWayThroughTheSecond) {
  struct Case {
    LoopType type;
    int loops;
    float halfWayThroughSecond;
    float atEnd;
  };
  // From 2 to 6 (a change of 4), linear, 0.25 s per loop.
  const Case cases[] = {
      {LoopType::Restart, 3, 4, 6},     {LoopType::Yoyo, 2, 4, 2},
      {LoopType::Yoyo, 3, 4, 6},        {LoopType::Incremental, 3, 8, 14},
      {LoopType::Incremental, 1, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " x" << c.loops);
    x = 2;
    int completions = 0;
    // Incremental loops each start where the last one ended: 2 to 6, 6 to 10, 10 to 14, so half
    // way through the second is 8.
    TweenX(6.0f, 0.25f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    int played = 0;
    // With a single loop there is no second one to look at, and the 0 in that row is not read.
    if (c.loops > 1) {
      Frames(played = 3);  // 0.375 s
      EXPECT_FLOAT_EQ(x, c.halfWayThroughSecond);
    }
    // A loop takes two frames, so this stops one frame short of the end whatever was played above:
    // for three loops 6 - 1 - 3 = 2 more frames, for two loops none.
    Frames(2 * c.loops - 1 - played);  // a frame before the end
    EXPECT_EQ(completions, 0) << "not before the last loop ends";
    Frames(1);
    EXPECT_FLOAT_EQ(x, c.atEnd);
    EXPECT_EQ(completions, 1);
    // Frames past the end must not complete the tween a second time.
    Frames(4);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, LoopingForeverNeverCompletes) {
  bool completed = false;
  Tween t = TweenX(1.0f, 0.25f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  Frames(400);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FALSE(completed);
  EXPECT_EQ(x, 0.0f);  // 400 frames = 200 loops: back at the start
}

TEST_F(TweenTest, CallbacksFireInOrderAndOnceEach) {
  int updates = 0;
  TweenX(1.0f, 0.5f)
      .SetDelay(0.25f)
      .OnStart(Note("start"))
      .OnUpdate([&] {
        if (updates++ == 0) journal.push_back(At("first update", Now()));
      })
      .OnComplete(Note("complete"));
  Frames(10);
  // The first update comes in the same frame as the start, right after it, and the last frame
  // calls OnComplete after 0.25 s of delay and 0.5 s of play.
  EXPECT_EQ(journal, (Journal{At("start", 0.25), At("first update", 0.25), At("complete", 0.75)}));
  EXPECT_EQ(updates, 5);  // 0.25, 0.375, 0.5, 0.625, 0.75: none during the delay
}

TEST_F(TweenTest, KillLeavesTheValueAndSkipsOnCompleteUnlessAsked) {
  Tween plain = TweenX(8.0f, 1.0f).OnComplete(Note("x complete"));
  Tween completed = TweenY(8.0f, 1.0f).OnComplete(Note("y complete"));
  Frames(2);
  plain.Kill();
  // With true, the tween first jumps to its end and calls OnComplete, at once and without waiting
  // for a frame. The plain kill leaves x at a quarter of 8.
  completed.Kill(true);
  EXPECT_EQ(x, 2.0f);
  EXPECT_EQ(y, 8.0f);
  EXPECT_EQ(journal, (Journal{At("y complete", 0.25)}));
  EXPECT_FALSE(plain.IsActive());
  EXPECT_FALSE(completed.IsActive());
  // An ended handle is inert.
  plain.SetEase(Ease::InBack).Complete();
  plain.Kill(true);
  Frames(10);
  EXPECT_EQ(x, 2.0f);
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndEndsTheLoopOfAForeverTween) {
  Tween once = TweenX(4.0f, 1.0f).SetDelay(5).OnStart(Note("start")).OnComplete(Note("complete"));
  // Completing during the delay skips the rest of it, yet OnStart still comes before OnComplete.
  // Both are noted at 0 because no frame has run.
  once.Complete();
  EXPECT_EQ(x, 4.0f);
  EXPECT_EQ(journal, (Journal{At("start", 0), At("complete", 0)}));

  Tween forever = TweenY(1.0f, 0.25f).SetLoops(-1, LoopType::Incremental);
  Frames(5);  // in the third loop, from 2 to 3
  // A tween that loops for ever has no last value, so it finishes the loop it is in. After 0.625 s
  // that is the third, which ends at 3.
  forever.Complete();
  EXPECT_EQ(y, 3.0f);
  EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, KillAllEndsOnlyTheTweensOfThatTarget) {
  Entity* a = runtime.CreateEntity("a");
  Entity* b = runtime.CreateEntity("b");
  Tween onA1 = TweenX(1.0f, 1.0f).SetTarget(a);
  Tween onA2 = Tween::To<float>(
      a, [] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
  Tween onB = TweenY(1.0f, 1.0f).SetTarget(b).OnComplete(Note("b complete"));
  Tween free = Tween::Value(0.0f, 1.0f, 1.0f, [](float) {});
  // Both ways of naming a target count, SetTarget and the first argument of To. The tween without
  // a target and the one on `b` must go on.
  EXPECT_EQ(manager.KillAll(a), 2);
  EXPECT_FALSE(onA1.IsActive());
  EXPECT_FALSE(onA2.IsActive());
  EXPECT_TRUE(onB.IsActive());
  EXPECT_TRUE(free.IsActive());
  // With true, the tweens killed are also completed, so y jumps to its end.
  EXPECT_EQ(manager.KillAll(b, true), 1);
  EXPECT_EQ(y, 1.0f);
  EXPECT_EQ(journal, (Journal{At("b complete", 0)}));
}

TEST_F(TweenTest, KillAllFromTheCallbackOfACompletingTweenIsSafe) {
  Tween other = TweenY(1.0f, 1.0f);
  Tween t = TweenX(1.0f, 1.0f).OnComplete([this] { manager.KillAll(); }).OnUpdate(Note("update"));
  t.Complete();  // outside the frame's pass: the tween must outlive its own callback
  EXPECT_FALSE(other.IsActive());
  // The one entry is the update that Complete itself causes; neither KillAll nor the later end may
  // add another.
  EXPECT_EQ(journal.size(), 1u);
  Frames(1);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

// A component whose callbacks must never run once it is destroyed.
class Owner : public Component {
 public:
  int calls = 0;
};

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
  Entity* e = runtime.CreateEntity("e");
  Owner* owner = e->AddComponent<Owner>();
  Tween t = Tween::To<float>(
                owner, [] { return 0.0f; }, [owner](float) { ++owner->calls; }, 1.0f, 1.0f)
                .OnUpdate([owner] { ++owner->calls; })
                .OnComplete([owner] { ++owner->calls; });
  Frames(2);
  const int callsBefore = owner->calls;
  // The callbacks hold a plain pointer to the component, so none of them may run after this.
  runtime.Destroy(e);
  EXPECT_FALSE(t.IsActive()) << "a target being destroyed takes its tweens with it";
  Frames(20);  // the memory is gone now: any call would be caught by the sanitizer
  // Two frames, each with one call of the setter and one of OnUpdate.
  EXPECT_EQ(callsBefore, 4);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, InactiveTargetKeepsRunning) {
  Entity* e = runtime.CreateEntity("e");
  // Only destroying a target ends its tweens; deactivating it does not even pause them.
  e->SetActive(false);
  TweenX(3.0f, 0.5f).SetTarget(e).OnComplete(Note("complete"));
  Frames(4);
  EXPECT_EQ(x, 3.0f);
  EXPECT_EQ(journal, (Journal{At("complete", 0.5)}));
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
  Tween scaled = TweenX(1.0f, 0.5f);
  Tween unscaled = TweenY(1.0f, 0.5f).SetUnscaledTime();
  Time::SetTimeScale(0);
  Frames(4);
  EXPECT_EQ(x, 0.0f);
  // A time scale of zero is not a pause: the tween still counts as playing, it merely gets no
  // time.
  EXPECT_TRUE(scaled.IsPlaying());
  EXPECT_EQ(y, 1.0f);
  EXPECT_FALSE(unscaled.IsActive());
  Time::SetTimeScale(0.5f);
  Frames(4);
  // Four frames at half speed give 0.25 s, half of the duration. The frames at scale zero added
  // nothing.
  EXPECT_EQ(x, 0.5f);
}

TEST_F(TweenTest, PauseHoldsTheTweenAndPlayGoesOnFromThere) {
  Tween t = TweenX(1.0f, 0.5f);
  Frames(1);
  t.Pause();
  Frames(5);
  EXPECT_EQ(x, 0.25f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  // A quarter was played before the pause, so three frames finish it; the five paused ones do not
  // count.
  Frames(3);
  EXPECT_EQ(x, 1.0f);
}

TEST_F(TweenTest, TweensMadeInCallbacksStartNextFrameAndSelfKillIsSafe) {
  TweenX(1.0f, 0.25f).OnComplete([this] {
    journal.push_back(At("first done", Now()));
    TweenY(1.0f, 0.25f).OnStart(Note("second start")).OnComplete(Note("second done"));
  });
  Tween self;
  // The delay of 1 s ends in the eighth frame, so the first update, and with it the kill from
  // inside the tween's own callback, comes in the last frame played.
  self = TweenX(5.0f, 10.0f).SetDelay(1).OnUpdate([&self] { self.Kill(); });
  Frames(8);
  // The second tween is made at 0.25 but takes no part in that frame. It starts in the next one
  // and, with 0.25 s to play, ends at 0.5.
  EXPECT_EQ(journal,
            (Journal{At("first done", 0.25), At("second start", 0.375), At("second done", 0.5)}));
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenTest, ValueTypesBlendEachInTheirOwnWay) {
  int counter = 0;
  Vec3 position{0, 0, 0};
  Color color = Color::Black();
  Quat rotation{1, 0, 0, 0};
  Tween::Value(0, 10, 1.0f, [&](int v) { counter = v; }).SetEase(Ease::Linear);
  Tween::Value(Vec3(0), Vec3(2, 4, -8), 1.0f, [&](const Vec3& v) {
    position = v;
  }).SetEase(Ease::Linear);
  Tween::Value(Color::Black(), Color::Clear(), 1.0f, [&](const Color& c) {
    color = c;
  }).SetEase(Ease::Linear);
  Tween::Value(Quat(1, 0, 0, 0), QuatAngleAxis(90, kUp), 1.0f, [&](const Quat& q) {
    rotation = q;
  }).SetEase(Ease::Linear);
  Frames(3);              // 0.375
  EXPECT_EQ(counter, 4);  // 3.75 rounds to the nearest
  EXPECT_FLOAT_EQ(position.z, -3.0f);
  EXPECT_FLOAT_EQ(color.a, 0.625f);
  // The angle is 0.375 of 90 degrees, since rotations turn at an even rate.
  EXPECT_NEAR(glm::degrees(glm::angle(rotation)), 33.75f, 1e-3f);
  Frames(5);
  EXPECT_EQ(counter, 10);
  EXPECT_EQ(color, Color::Clear());
}

TEST_F(TweenTest, IncrementalRotationKeepsTurning) {
  Quat rotation{1, 0, 0, 0};
  Tween::To<Quat>([&] { return rotation; }, [&](const Quat& q) { rotation = q; },
                  QuatAngleAxis(60, kUp), 0.25f)
      .SetLoops(4, LoopType::Incremental);
  // Eight frames are 1 s, or four loops that each add another 60 degrees to where the last one
  // ended.
  Frames(8);
  // 240 degrees about up: forward turned to (sin 240, 0, cos 240).
  const Vec3 forward = rotation * kForward;
  EXPECT_NEAR(forward.x, -0.8660254f, 1e-5f);
  EXPECT_NEAR(forward.z, -0.5f, 1e-5f);
}

TEST_F(TweenTest, HandlesAreInertWithoutTheirRuntime) {
  Tween survivor;
  {
    Runtime other;
    // Nothing here names a runtime. The tween must belong to `other` and not to the fixture's
    // runtime, which is still alive after the block and would keep it active.
    survivor = Tween::Value(0.0f, 1.0f, 1.0f, [](float) {});
    EXPECT_TRUE(survivor.IsActive());
  }
  EXPECT_FALSE(survivor.IsActive());
  // Calls on a handle whose runtime is gone must do nothing, chained ones included.
  survivor.SetLoops(3).Kill(true);
}

}  // namespace
}  // namespace engine
