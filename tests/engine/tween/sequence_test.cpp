/*
 * Checks how a sequence lays out its parts in time and plays them as one tween. The tests build
 * sequences from linear tweens of x and y, advance the runtime by frames of 1/8 s, and compare the
 * values and a journal of callback times. Between them they cover placement, loops, nesting,
 * ownership of parts, refused additions, destroyed targets and early ends. Journal entries carry
 * the time of the frame in which a callback ran, not the exact position in the sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;
using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksPlaceParts) {
  // The parts lie as follows: a from 0 to 0.25, b beside it from 0 to 0.5, c after the longer of
  // the two from 0.5 to 0.75, then the interval up to 1.0. Inserted parts go at their given times
  // and do not move the end.
  Sequence s =
      Sequence::Create()
          .Append(TweenX(1, 0.25f).OnStart(Note("a start")).OnComplete(Note("a done")))
          .Join(TweenY(1, 0.5f).OnComplete(Note("b done")))
          .Append(TweenX(2, 0.25f).OnStart(Note("c start")).OnComplete(Note("c done")))
          .AppendInterval(0.25f)
          .AppendCallback(Note("appended callback"))
          .InsertCallback(0.125f, Note("inserted callback"))
          .Insert(0.25f, Tween::Value(0.0f, 1.0f, 0.125f, [](float) {}).OnStart(Note("d start")))
          .OnComplete(Note("sequence done"));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Frames(5);
  EXPECT_FLOAT_EQ(x, 1.5f);  // c half way, from where a left x
  Frames(5);
  // The start of a lies at 0 but is noted at 0.125, the first frame that plays it. Within one
  // frame the order still follows the timeline, so b ends before c starts.
  EXPECT_EQ(journal,
            (Journal{At("a start", 0.125), At("inserted callback", 0.125), At("a done", 0.25),
                     At("d start", 0.25), At("b done", 0.5), At("c start", 0.5), At("c done", 0.75),
                     At("appended callback", 1.0), At("sequence done", 1.0)}));
  EXPECT_EQ(x, 2.0f);
  EXPECT_EQ(y, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartingChainReadsEachStartOnceAndRewinds) {
  // Through 1 and 2 back to 0, for ever: each part starts from where the last one ended.
  Sequence::Create()
      .Append(TweenX(1, 0.25f))
      .Append(TweenX(2, 0.25f))
      .Append(TweenX(0, 0.25f))
      .SetLoops(-1);
  std::vector<float> seen;
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    seen.push_back(x);
  }
  // A loop takes six frames, so the same six values come twice. Reaching 1.5 in the third frame
  // shows that the second part started from 1, where the first one ended.
  EXPECT_THAT(
      seen, testing::Pointwise(testing::FloatEq(),
                               std::vector<float>{0.5f, 1, 1.5f, 2, 1, 0, 0.5f, 1, 1.5f, 2, 1, 0}));
}

TEST_F(SequenceTest, LoopTypesOfASequence) {
  struct Case {
    LoopType type;
    std::vector<std::pair<float, float>> xy;  // after each frame
  };
  const Case cases[] = {
      // At the turn of the loop everything is back at its start, the later y included.
      {LoopType::Restart,
       {{0.5f, 0}, {1, 0}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}}},
      // The second loop plays back: y first, then x.
      {LoopType::Yoyo,
       {{0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Each part reads its start value from x or y when it begins, so what the previous case left
    // must be cleared.
    x = y = 0;
    int completions = 0;
    Sequence::Create()
        .Append(TweenX(1, 0.25f))
        .Append(TweenY(1, 0.25f))
        .SetLoops(2, c.type)
        .OnComplete([&] { ++completions; });
    std::vector<std::pair<float, float>> seen;
    for (int i = 0; i < 8; ++i) {
      Frames(1);
      seen.emplace_back(x, y);
    }
    // The fourth frame falls exactly on the turn at 0.5 s. Restart already shows the rewound start
    // (0, 0) there, while Yoyo shows the far end (1, 1); only the last loop of Restart stays at
    // (1, 1).
    EXPECT_EQ(seen, c.xy);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(SequenceTest, AFirstFrameLongerThanALoopPlaysTheLoopItPassed) {
  // Loops of 0.1 s: the first 0.125 s frame lands a quarter into the backward loop.
  Sequence::Create()
      .Append(TweenX(1, 0.05f).OnComplete(Note("x done")))
      .Append(TweenY(1, 0.05f))
      .SetLoops(2, LoopType::Yoyo);
  Frames(1);
  // The frame passes the whole forward loop, so x completes in it. It then goes 0.025 s back into
  // the 0.05 s tween of y, which leaves y at a half and x not yet rewound.
  EXPECT_EQ(journal, (Journal{At("x done", 0.125)}));
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(SequenceTest, PartCallbacksFireAgainInEveryLoop) {
  Sequence::Create()
      .Append(TweenX(1, 0.25f).OnComplete(Note("part done")))
      .AppendCallback(Note("callback"))
      .SetLoops(2);
  Frames(4);
  // A loop lasts 0.25 s, or two frames. The part's own OnComplete fires once per loop, before the
  // callback placed at the same time.
  EXPECT_EQ(journal, (Journal{At("part done", 0.25), At("callback", 0.25), At("part done", 0.5),
                              At("callback", 0.5)}));
}

// Counts the warnings written while it lives.
class WarningCounter {
 public:
  WarningCounter() {
    // The handler captures `this`, so it may be called only while the counter lives; the
    // destructor ends the subscription.
    _id = Log::Stream().Subscribe(
        [this](const LogMessage& m) { count += m.kind == LogKind::Warning; });
  }
  ~WarningCounter() { Log::Stream().UnSubscribe(_id); }
  int count = 0;

 private:
  SubscriptionId _id;
};

TEST_F(SequenceTest, APartBelongsToItsSequence) {
  WarningCounter warnings;
  Tween part = TweenX(1, 0.5f);
  Sequence s = Sequence::Create().Append(part);
  // Both calls are refused with a warning, since the sequence now controls the part. Had the kill
  // worked, x would have stayed at 0 instead of reaching 0.5 after two frames.
  part.Kill();
  part.SetLoops(3);
  EXPECT_EQ(warnings.count, 2);
  Frames(2);
  EXPECT_EQ(x, 0.5f);
  EXPECT_TRUE(part.IsPlaying());
  s.Pause();
  // The part has no play state of its own here: pausing or killing the sequence shows through the
  // part's handle.
  EXPECT_FALSE(part.IsPlaying());
  s.Play();
  s.Kill();
  EXPECT_FALSE(part.IsActive());
  Frames(4);
  EXPECT_EQ(x, 0.5f);
  EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(SequenceTest, WhatCannotBeAddedIsRefused) {
  WarningCounter warnings;
  Tween running = TweenX(1, 0.5f);
  Sequence started = Sequence::Create().Append(TweenY(1, 0.5f));
  // One frame is enough to start both, after which neither `running` may join a sequence nor
  // `started` take new parts.
  Frames(1);
  Sequence s = Sequence::Create();
  s.Append(running);  // already playing on its own
  s.Append(s);        // itself
  started.Append(Tween::Value(0.0f, 1.0f, 1.0f, [](float) {})).AppendInterval(1).AppendCallback([] {
  });
  // One warning for each refused call: two on `s` and three on `started`. The durations below show
  // that nothing was added.
  EXPECT_EQ(warnings.count, 5);
  EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
  EXPECT_FLOAT_EQ(started.Duration(), 0.5f);
  Frames(3);
  EXPECT_EQ(x, 1.0f);  // still played by itself
  EXPECT_EQ(y, 1.0f);

  // A part looping forever would hold its sequence for ever: it plays once.
  Sequence once = Sequence::Create().Append(TweenY(1, 0.25f).SetLoops(-1));
  EXPECT_FLOAT_EQ(once.Duration(), 0.25f);
}

TEST_F(SequenceTest, NestedSequencePlaysItsLoopsInsideTheOuterOne) {
  Sequence inner = Sequence::Create().Append(TweenX(1, 0.25f)).SetLoops(2);
  Sequence outer =
      Sequence::Create().Append(inner).Append(TweenY(1, 0.25f)).OnComplete(Note("done"));
  // The inner sequence counts with both its loops, 2 * 0.25, and y adds 0.25. The refused interval
  // of 5 s would otherwise delay the end.
  EXPECT_FLOAT_EQ(outer.Duration(), 0.75f);
  inner.AppendInterval(5);  // closed once nested
  Frames(3);
  EXPECT_EQ(x, 0.5f);  // the second loop of the inner one
  Frames(3);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 1.0f);
  EXPECT_EQ(journal, (Journal{At("done", 0.75)}));
}

TEST_F(SequenceTest, PartWithADestroyedTargetIsSkippedAndTheRestPlays) {
  Entity* e = runtime.CreateEntity("e");
  Sequence::Create()
      .Append(TweenX(1, 0.25f).SetTarget(e).OnComplete(Note("x done")))
      .Append(TweenY(1, 0.25f))
      .OnComplete(Note("done"));
  Frames(1);
  runtime.Destroy(e);
  Frames(3);
  // x stays where the first frame left it and its OnComplete is not called. The part still keeps
  // its place in time, so y begins at 0.25 and the sequence ends at 0.5.
  EXPECT_EQ(x, 0.5f);
  EXPECT_EQ(y, 1.0f);
  EXPECT_EQ(journal, (Journal{At("done", 0.5)}));
}

TEST_F(SequenceTest, KillingFromACallbackStopsTheRest) {
  // The handle is declared first because the callback refers to it by reference and reads it only
  // once the sequence plays.
  Sequence s;
  s = Sequence::Create()
          .Append(TweenX(1, 0.25f))
          .AppendCallback([&s] { s.Kill(); })
          .Append(TweenY(1, 0.25f))
          .OnComplete(Note("done"));
  Frames(4);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 0.0f);
  EXPECT_TRUE(journal.empty());
}

TEST_F(SequenceTest, CompleteRunsEveryPartAndCallbackOnce) {
  Sequence s = Sequence::Create()
                   .Append(TweenX(1, 0.25f))
                   .AppendCallback(Note("callback"))
                   .Append(TweenY(1, 0.25f).OnComplete(Note("y done")))
                   .OnComplete(Note("done"));
  Frames(1);
  // Completing does not advance the clock, so everything still due is noted at 0.125, in timeline
  // order and before the sequence's own OnComplete.
  s.Complete();
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 1.0f);
  EXPECT_EQ(journal, (Journal{At("callback", 0.125), At("y done", 0.125), At("done", 0.125)}));
}

TEST_F(SequenceTest, OnlyCallbacksCompleteInTheFirstFrame) {
  // The sequence has no length, so one frame must run both callbacks in the order they were added,
  // complete it and remove it.
  Sequence::Create().AppendCallback(Note("a")).AppendCallback(Note("b")).OnComplete(Note("done"));
  Frames(1);
  EXPECT_EQ(journal, (Journal{At("a", 0.125), At("b", 0.125), At("done", 0.125)}));
  EXPECT_EQ(manager.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
