/*
 * Pins down when a component's routine starts, resumes and stops, by comparing journals of steps
 * stamped with the frame number. Routines and the Host's frame callbacks write into one journal
 * held by the fixture; Steps filters the callbacks out, and FrameOf ticks the runtime until a step
 * shows up. Tests that stop a routine from outside run Forever, whose tick count shows whether it
 * still resumes and whose local counter shows when its frame was destroyed.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Stamps a step with the current frame, as in begin@0. The frame number is read here, so the call
// must be made when the step happens.
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::FrameCount()); }

// Notes its frame callbacks, so a journal shows where in the frame a routine resumed.
class Host : public Component {
 public:
  explicit Host(Journal* journal) : _journal(journal) {}
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    _journal->push_back(At("Update"));
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { _journal->push_back(At("LateUpdate")); }

 private:
  Journal* _journal;
};

// Counts its own teardown: a stopped routine's frame must be destroyed, not leaked.
struct TeardownCounter {
  int* count;
  ~TeardownCounter() { ++*count; }
};

// Notes a step, waits on `wait` (any awaitable, a nested routine included), notes another.
template <class Wait>
Routine Note(Journal* journal, std::string before, Wait wait, std::string after) {
  // The body does not run when Note is called but when the routine is started or awaited, so this
  // stamps the frame of the start.
  journal->push_back(At(before));
  // The wait is a parameter, so it lives in this routine's frame for the whole suspension; a
  // nested routine passed in goes down together with its parent.
  co_await wait;
  journal->push_back(At(after));
}

// Has no end of its own, so it goes away only by being stopped. ticks counts the run up to the
// first wait and then one per resume: started and run for 3 frames, it reads 4.
Routine Forever(int* ticks, int* teardowns) {
  TeardownCounter counter{teardowns};
  for (;;) {
    ++*ticks;
    co_await NextFrame{};
  }
}

class RoutineTest : public ::testing::Test {
 protected:
  // Declared before the runtime so that it is destroyed after it; the hosts and routines inside
  // the runtime hold pointers to it.
  Journal journal;
  Runtime runtime;
  Host* host = runtime.CreateEntity("host")->AddComponent<Host>(&journal);

  // The journal without the frame callbacks.
  Journal Steps() const {
    Journal steps;
    for (auto& line : journal) {
      if (line.rfind("Update@", 0) != 0 && line.rfind("LateUpdate@", 0) != 0) steps.push_back(line);
    }
    return steps;
  }
  // Runs frames until `step` is noted (or gives up: -1), returning the frame it was noted in.
  std::int64_t FrameOf(const std::string& step, int limit = 600) {
    // Looks before ticking, so a step already noted is found without running a frame. With limit 1
    // it looks once, ticks once and returns -1 without looking again.
    for (int i = 0; i < limit; ++i) {
      for (auto& line : Steps()) {
        // The @ keeps "scaled" from matching "scaled end"; for "real end@16" the text after it
        // gives 16.
        if (line.rfind(step + "@", 0) == 0) return std::stoll(line.substr(step.size() + 1));
      }
      runtime.Tick();
    }
    return -1;
  }
};

TEST_F(RoutineTest, RunsToItsFirstWaitInsideStartCoroutine) {
  RoutineHandle handle = host->StartCoroutine(Note(&journal, "begin", NextFrame{}, "end"));
  EXPECT_EQ(Steps(), (Journal{"begin@0"}));
  EXPECT_TRUE(handle.IsRunning());
  runtime.Tick();
  EXPECT_EQ(Steps(), (Journal{"begin@0", "end@1"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, RoutineWithoutWaitsEndsInsideStartCoroutine) {
  // Takes the journal as a parameter rather than a capture: parameters are copied into the
  // coroutine's frame, while captures stay in the lambda object.
  auto noWait = [](Journal* j) -> Routine {
    j->push_back("ran");
    co_return;
  };
  RoutineHandle handle = host->StartCoroutine(noWait(&journal));
  EXPECT_EQ(Steps(), (Journal{"ran"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, NextFrameResumesAfterTheNextUpdateAndBeforeItsLateUpdate) {
  host->onUpdate = [&] {
    // Started during Update of frame 3, before that frame resumes its waiting routines; NextFrame
    // must still hold until frame 4 instead of ending in the same frame.
    if (Time::FrameCount() == 3) host->StartCoroutine(Note(&journal, "begin", NextFrame{}, "end"));
  };
  runtime.RunFrames(4);
  const Journal frame4(journal.end() - 3, journal.end());
  EXPECT_EQ(frame4, (Journal{"Update@4", "end@4", "LateUpdate@4"}));
  EXPECT_EQ(Steps(), (Journal{"begin@3", "end@4"}));
}

TEST_F(RoutineTest, WaitForSecondsCountsScaledTime) {
  // 1/60 s frames; the wait ends in the first frame whose scaled time reaches 0.26 s.
  const struct {
    float timeScale;
    // 0.26 s is 15.6 frames at 60 a second, so 16; at half speed 31.2 gives 32, at double speed
    // 7.8 gives 8.
    std::int64_t frame;
  } cases[] = {{1, 16}, {0.5f, 32}, {2, 8}};
  for (const auto& c : cases) {
    // A new runtime for each case starts the frame count and scaled time from 0, which the
    // expected frame numbers rely on.
    Runtime fresh;
    Host* h = fresh.CreateEntity("h")->AddComponent<Host>(&journal);
    Time::SetTimeScale(c.timeScale);
    journal.clear();
    h->StartCoroutine(Note(&journal, "begin", WaitForSeconds{0.26}, "end"));
    std::int64_t frame = -1;
    for (int i = 0; i < 100 && frame < 0; ++i) {
      fresh.Tick();
      if (Steps().size() == 2) frame = Time::FrameCount();
    }
    EXPECT_EQ(frame, c.frame) << "time scale " << c.timeScale;
  }
}

TEST_F(RoutineTest, WaitForSecondsNeverEndsUnderTimeScaleZeroButRealtimeDoes) {
  Time::SetTimeScale(0);
  host->StartCoroutine(Note(&journal, "scaled", WaitForSeconds{0.26}, "scaled end"));
  host->StartCoroutine(Note(&journal, "real", WaitForSecondsRealtime{0.26}, "real end"));
  EXPECT_EQ(FrameOf("real end"), 16);
  runtime.RunFrames(300);
  EXPECT_EQ(FrameOf("scaled end", 1), -1);
}

TEST_F(RoutineTest, WaitForSecondsRealtimeIgnoresTheTimeScale) {
  // Were the wait scaled, 0.26 s at triple speed would take 5.2 frames and end in frame 6, not 16.
  Time::SetTimeScale(3);
  host->StartCoroutine(Note(&journal, "real", WaitForSecondsRealtime{0.26}, "real end"));
  EXPECT_EQ(FrameOf("real end"), 16);
}

TEST_F(RoutineTest, WaitUntilTestsItsConditionOnceAFrame) {
  int tests = 0;
  bool ready = false;
  // Captures by reference, so a copy of the condition held by the wait still counts in, and reads,
  // the test's own variables.
  auto condition = [&] {
    ++tests;
    return ready;
  };
  host->StartCoroutine(Note(&journal, "begin", WaitUntil{condition}, "end"));
  EXPECT_EQ(tests, 1);  // tested as the wait begins
  runtime.RunFrames(5);
  EXPECT_EQ(tests, 6);
  ready = true;
  EXPECT_EQ(Steps().size(), 1u);  // not resumed by the flag alone, only by the frame's test
  runtime.Tick();
  EXPECT_EQ(tests, 7);
  EXPECT_EQ(Steps(), (Journal{"begin@0", "end@6"}));
  runtime.RunFrames(3);
  EXPECT_EQ(tests, 7);  // not tested once the wait is over
}

TEST_F(RoutineTest, WaitUntilAlreadyTrueDoesNotWait) {
  host->StartCoroutine(Note(&journal, "begin", WaitUntil{[] { return true; }}, "end"));
  EXPECT_EQ(Steps(), (Journal{"begin@0", "end@0"}));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsParentWhichResumesWhenItEnds) {
  // Made first but not yet running: the journal has the parent's step ahead of the child's.
  Routine child = Note(&journal, "child begin", WaitForSeconds{0.26}, "child end");
  host->StartCoroutine(Note(&journal, "parent begin", std::move(child), "parent end"));
  EXPECT_EQ(Steps(), (Journal{"parent begin@0", "child begin@0"}));
  runtime.RunFrames(20);
  // Nesting adds no delay: the parent goes on in the frame its child ended.
  EXPECT_EQ(Steps(), (Journal{"parent begin@0", "child begin@0", "child end@16", "parent end@16"}));
}

TEST_F(RoutineTest, NestedRoutineThatDoesNotWaitLetsItsParentGoOnAtOnce) {
  Routine child = []() -> Routine { co_return; }();
  host->StartCoroutine(Note(&journal, "begin", std::move(child), "end"));
  EXPECT_EQ(Steps(), (Journal{"begin@0", "end@0"}));
}

TEST_F(RoutineTest, StopThroughItsHandle) {
  int ticks = 0, teardowns = 0;
  RoutineHandle handle = host->StartCoroutine(Forever(&ticks, &teardowns));
  runtime.RunFrames(3);
  EXPECT_EQ(ticks, 4);
  host->StopCoroutine(handle);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(teardowns, 1);
  runtime.RunFrames(3);
  EXPECT_EQ(ticks, 4);
}

TEST_F(RoutineTest, StoppingAParentStopsTheRoutineItIsWaitingOn) {
  int ticks = 0, teardowns = 0;
  // The child is a temporary inside the parent's frame, so destroying that frame takes it down
  // too. The parent has no counter of its own; the one teardown is the child's.
  auto parent = [](int* t, int* d) -> Routine { co_await Forever(t, d); }(&ticks, &teardowns);
  RoutineHandle handle = host->StartCoroutine(std::move(parent));
  runtime.RunFrames(2);
  host->StopCoroutine(handle);
  EXPECT_EQ(teardowns, 1);
  runtime.RunFrames(3);
  EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, StopFromInsideTakesEffectAtItsNextWait) {
  RoutineHandle handle;
  auto selfStopping = [](Host* h, RoutineHandle* self, Journal* j) -> Routine {
    // The handle is assigned once StartCoroutine returns, but the body up to the first wait runs
    // inside that call. Waiting a frame first makes sure self points at the assigned handle.
    co_await NextFrame{};
    h->StopCoroutine(*self);
    j->push_back("after stop");  // runs on to its next wait, as a stop from outside would not
    co_await NextFrame{};
    j->push_back("never");
  };
  handle = host->StartCoroutine(selfStopping(host, &handle, &journal));
  runtime.RunFrames(5);
  EXPECT_EQ(Steps(), (Journal{"after stop"}));
  EXPECT_EQ(runtime.routines().RunningCount(), 0);
}

TEST_F(RoutineTest, StopsWhenItsComponentOrEntityIsDestroyed) {
  for (bool wholeEntity : {false, true}) {
    int ticks = 0, teardowns = 0;
    Host* h = runtime.CreateEntity("h")->AddComponent<Host>(&journal);
    h->StartCoroutine(Forever(&ticks, &teardowns));
    runtime.Tick();
    if (wholeEntity) runtime.Destroy(&h->entity());
    else runtime.Destroy(h);
    EXPECT_EQ(teardowns, 1) << "stopped when destruction is asked, not at the frame's end";
    runtime.RunFrames(3);
    EXPECT_EQ(ticks, 2) << (wholeEntity ? "entity" : "component");
  }
}

TEST_F(RoutineTest, StopsWhenItsEntityIsDeactivatedButNotWhenTheComponentIsDisabled) {
  int ticks = 0, teardowns = 0;
  Entity* parent = runtime.CreateEntity("parent");
  host->entity().SetParent(parent);
  host->StartCoroutine(Forever(&ticks, &teardowns));
  host->SetEnabled(false);
  runtime.RunFrames(2);
  EXPECT_EQ(ticks, 3);  // a disabled component's routines go on
  host->SetEnabled(true);
  parent->SetActive(false);  // deactivating an ancestor deactivates the host
  EXPECT_EQ(teardowns, 1);
  parent->SetActive(true);
  runtime.RunFrames(2);
  EXPECT_EQ(ticks, 3);  // not resumed by reactivation
}

TEST_F(RoutineTest, InactiveEntityCannotStartARoutine) {
  host->entity().SetActive(false);
  RoutineHandle handle = host->StartCoroutine(Note(&journal, "begin", NextFrame{}, "end"));
  // The refusal yields a handle that is not running, and the body is not entered at all: even the
  // begin step is missing below.
  EXPECT_FALSE(handle.IsRunning());
  runtime.RunFrames(2);
  EXPECT_TRUE(Steps().empty());
}

}  // namespace
}  // namespace engine
