/*
 * Checks how real time becomes scaled and unscaled time, how many fixed steps a frame yields, how
 * a long frame is bounded or split into logic frames, and that a seeded run repeats. Each test
 * hands a SimulatedClock to a runtime, keeping a way to reach it where the clock must jump, then
 * runs frames and reads the static Time functions along with what components, hooks or a stopwatch
 * gathered.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/logic_frames.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

class StepCounter : public Component {
 public:
  int fixedSteps = 0;
  // The starting values from here on are ones the callbacks should not leave, so a callback that
  // did not run fails the test instead of passing by default.
  float deltaInFixedStep = -1;
  bool sawFixedStepFlag = false;
  float deltaInUpdate = -1;
  bool flagInUpdate = true;

 protected:
  void FixedUpdate() override {
    ++fixedSteps;
    deltaInFixedStep = Time::DeltaTime();
    sawFixedStepFlag = Time::InFixedStep();
  }
  void Update() override {
    deltaInUpdate = Time::DeltaTime();
    flagInUpdate = Time::InFixedStep();
  }
};

// A runtime on a simulated clock the test can jump forward.
struct Simulation {
  // Borrowed: the runtime owns the clock. Members are built in this order, so the pointer is taken
  // before the unique_ptr is moved into the runtime, and the entity is made once the runtime
  // exists.
  SimulatedClock* clock;
  Runtime runtime;
  StepCounter* counter;
  Simulation() : Simulation(std::make_unique<SimulatedClock>()) {}
  explicit Simulation(std::unique_ptr<SimulatedClock> c)
      : clock(c.get()),
        runtime(std::move(c)),
        counter(runtime.CreateEntity("counter")->AddComponent<StepCounter>()) {}
  int StepsDuring(int frames) {
    const int before = counter->fixedSteps;
    runtime.RunFrames(frames);
    return counter->fixedSteps - before;
  }
};

TEST(TimeTest, FixedStepsAreTwentyMillisecondsOfScaledTimeWithinSixtiethFrames) {
  Simulation sim;
  for (int frame = 1; frame <= 600; ++frame) {
    sim.runtime.Tick();
    // A frame is 1/60 s and a step 0.02 s, so a frame is worth 5/6 of a step, rounded down: 0
    // steps after frame 1, 1 after frame 2, 5 after frame 6. Frame 6 falls right on 0.1 s, so a
    // rounding error that held a step back would show.
    ASSERT_EQ(sim.counter->fixedSteps, frame * 5 / 6) << "after frame " << frame;
  }
}

TEST(TimeTest, TimeScaleSlowsAndSpeedsTheFixedSteps) {
  // Steps are frames / 60 * timeScale / 0.02: 600 frames at 0.1 are 1 s of scaled time, thus 50
  // steps.
  const struct {
    float timeScale;
    int frames;
    int steps;
  } cases[] = {
      {1, 60, 50}, {0.5f, 60, 25}, {0.5f, 120, 50}, {2, 60, 100}, {0.1f, 600, 50}, {0, 600, 0},
  };
  for (const auto& c : cases) {
    Simulation sim;
    Time::SetTimeScale(c.timeScale);
    EXPECT_EQ(sim.StepsDuring(c.frames), c.steps) << "time scale " << c.timeScale;
  }
}

TEST(TimeTest, LongFrameIsBoundedAndItsBacklogIsNotCaughtUpLater) {
  const struct {
    float timeScale;
    // At scale 1 the first ten frames run 8 steps and leave 0.0067 s over; with 1/3 s more that
    // makes 0.34 s, right on 17 steps, where rounding decides between 16 and 17.
    int minSteps, maxSteps;
  } cases[] = {
      {1, 16, 17},  // 1/3 s of scaled time: at most ceil((1/3) / 0.02) steps
      {2, 17, 17},  // 2/3 s would need 34: capped, and the rest dropped
  };
  for (const auto& c : cases) {
    Simulation sim;
    Time::SetTimeScale(c.timeScale);
    sim.runtime.RunFrames(10);
    const double scaledBefore = Time::Seconds();
    sim.clock->Advance(5.0);  // the process stalled for five seconds
    const int hitchSteps = sim.StepsDuring(1);
    EXPECT_GE(hitchSteps, c.minSteps) << c.timeScale;
    EXPECT_LE(hitchSteps, c.maxSteps) << c.timeScale;
    const float maximum = sim.runtime.time().maximumDeltaTime;
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), maximum);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), maximum * c.timeScale);
    EXPECT_NEAR(Time::Seconds() - scaledBefore, maximum * c.timeScale, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 5.0 + 11.0 / 60.0, 1e-9);  // real time is real
    // One more frame is worth 5/6 of a step at scale 1 and 5/3 at scale 2, hence at most 1 and 2;
    // a kept backlog would exceed that.
    EXPECT_LE(sim.StepsDuring(1), c.timeScale == 1 ? 1 : 2) << "no catch-up after the hitch";
  }
}

// What the player's input and decisions see in each fixed step of a slow frame.
class InputBeforeEachStep : public Component {
 public:
  int updates = 0;
  int stepsSinceUpdate = 0;
  int mostStepsBetweenUpdates = 0;
  int renders = 0;

 protected:
  void FixedUpdate() override {
    // Counts this step first, then keeps the longest run. A result of 1 means no two steps went by
    // without an Update between them.
    mostStepsBetweenUpdates = std::max(mostStepsBetweenUpdates, ++stepsSinceUpdate);
  }
  void Update() override {
    ++updates;
    stepsSinceUpdate = 0;
  }
};

TEST(TimeTest, ASlowFrameIsLivedAsLogicFramesEachWithItsInputAndUpdateDrawnOnce) {
  const struct {
    // The count is the frame over the 0.02 s step, rounded up: 0.33 / 0.02 is 16.5, so 17, while
    // exactly 0.02 stays 1.
    double frameSeconds;
    int logicFramesEach;
  } cases[] = {
      {1.0 / 60, 1}, {0.02, 1}, {1.0 / 30, 2}, {0.1, 5}, {0.33, 17},
  };
  for (const auto& c : cases) {
    auto clock = std::make_unique<SimulatedClock>();
    clock->SetFrameSeconds(c.frameSeconds);
    Runtime runtime(std::move(clock));
    runtime.GetService<LogicFrameSettings>().splitLongFrames = true;  // as a window does
    auto* seen = runtime.CreateEntity("seen")->AddComponent<InputBeforeEachStep>();
    int inputs = 0;
    runtime.Hook(Phase::Input).Subscribe([&] { ++inputs; });
    runtime.Hook(Phase::Render).Subscribe([&] { ++seen->renders; });
    constexpr int kFrames = 12;
    runtime.RunFrames(kFrames);
    EXPECT_EQ(Runtime::LogicFramesOf(c.frameSeconds, 0.02), c.logicFramesEach) << c.frameSeconds;
    EXPECT_EQ(inputs, kFrames * c.logicFramesEach) << c.frameSeconds;
    EXPECT_EQ(seen->renders, kFrames) << c.frameSeconds;
    EXPECT_LE(seen->mostStepsBetweenUpdates, 1) << c.frameSeconds;
    EXPECT_NEAR(Time::Seconds(), kFrames * c.frameSeconds, 1e-4) << c.frameSeconds;
  }
  // Unasked (a headless run's short frames), a long frame is one logic frame: many steps on one
  // reading of the input.
  auto clock = std::make_unique<SimulatedClock>();
  clock->SetFrameSeconds(0.33);
  Runtime runtime(std::move(clock));
  auto* seen = runtime.CreateEntity("seen")->AddComponent<InputBeforeEachStep>();
  runtime.RunFrames(4);
  EXPECT_EQ(seen->updates, 4);
  EXPECT_GE(seen->mostStepsBetweenUpdates, 16);
}

TEST(TimeTest, DeferredTimeIsLivedByTheFrameAfterTheNext) {
  auto clock = std::make_unique<SimulatedClock>();
  // Stays valid after the move: the runtime takes over the pointer, while the clock object keeps
  // its address.
  SimulatedClock& time = *clock;
  Runtime runtime(std::move(clock));
  runtime.GetService<LogicFrameSettings>().splitLongFrames = true;
  int inputs = 0, renders = 0;
  runtime.Hook(Phase::Input).Subscribe([&] { ++inputs; });
  runtime.Hook(Phase::Render).Subscribe([&] { ++renders; });
  time.Advance(0.2);  // a window opening
  // Sets the 0.2 s aside, so the next Tick lives just its own 1/60 s and the one after it gets
  // both.
  runtime.DeferTimeSoFar();
  runtime.Tick();
  EXPECT_EQ(inputs, 1);
  EXPECT_EQ(renders, 1);
  EXPECT_NEAR(Time::Seconds(), SimulatedClock::kDefaultFrameSeconds, 1e-6);
  runtime.Tick();  // the wait put off, and its own frame
  const double lived = 0.2 + SimulatedClock::kDefaultFrameSeconds;
  // 0.2167 s over 0.02 s is 10.8, so 11 logic frames on top of the first tick's single input.
  EXPECT_EQ(inputs, 1 + Runtime::LogicFramesOf(lived, 0.02));
  EXPECT_EQ(renders, 2);
  EXPECT_NEAR(Time::Seconds(), 0.2 + 2 * SimulatedClock::kDefaultFrameSeconds, 1e-5);
  runtime.Tick();  // and only once
  EXPECT_NEAR(Time::Seconds(), 0.2 + 3 * SimulatedClock::kDefaultFrameSeconds, 1e-5);
}

TEST(TimeTest, ScaledAndUnscaledTimeAndTheFixedStepInsideFixedUpdate) {
  Simulation sim;
  Time::SetTimeScale(0.5f);
  sim.runtime.RunFrames(60);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f / 60);
  EXPECT_FLOAT_EQ(sim.counter->deltaInUpdate, 0.5f / 60);
  EXPECT_FALSE(sim.counter->flagInUpdate);
  EXPECT_FLOAT_EQ(sim.counter->deltaInFixedStep, 0.02f);  // the fixed step, not the frame's
  EXPECT_TRUE(sim.counter->sawFixedStepFlag);
  EXPECT_NEAR(Time::Seconds(), 0.5, 1e-5);
  EXPECT_NEAR(Time::UnscaledSeconds(), 1.0, 1e-5);
  EXPECT_EQ(Time::FrameCount(), 60);
  // A negative scale is held at 0, so scaled time cannot run backwards.
  Time::SetTimeScale(-1);
  EXPECT_EQ(Time::TimeScale(), 0);
}

TEST(TimeTest, StopwatchMeasuresRealTimeWhileRunning) {
  Simulation sim;
  Time::SetTimeScale(0);  // a stopwatch does not care about slow motion
  Stopwatch watch;
  EXPECT_EQ(watch.ElapsedSeconds(), 0);
  watch.Start();
  sim.runtime.RunFrames(30);
  EXPECT_NEAR(watch.ElapsedSeconds(), 0.5, 1e-9);
  watch.Stop();
  sim.runtime.RunFrames(30);
  EXPECT_NEAR(watch.ElapsedSeconds(), 0.5, 1e-9);
  watch.Start();
  sim.runtime.RunFrames(15);
  // Stop kept the first 0.5 s and Start goes on from it: 15 more frames add 0.25 s. Restart below
  // zeroes the watch and leaves it running, Reset zeroes and stops it.
  EXPECT_NEAR(watch.ElapsedMilliseconds(), 750, 1e-6);
  watch.Restart();
  EXPECT_TRUE(watch.IsRunning());
  EXPECT_EQ(watch.ElapsedSeconds(), 0);
  watch.Reset();
  sim.runtime.RunFrames(5);
  EXPECT_FALSE(watch.IsRunning());
  EXPECT_EQ(watch.ElapsedSeconds(), 0);
}

// Records what the game could observe of time and chance in each frame.
class Observer : public Component {
 public:
  std::vector<double> trace;

 protected:
  void Start() override { StartCoroutine(RandomWaits(this)); }
  void Update() override {
    trace.push_back(Time::Seconds());
    trace.push_back(Time::WallNow());
    trace.push_back(GlobalRandom().Value());
    // Lets chance feed back into time: one differing draw can change the scale, and with it later
    // frame times and the frames the waits end in.
    if (GlobalRandom().Chance(0.1f)) Time::SetTimeScale(GlobalRandom().Range(0.2f, 2.0f));
  }

 private:
  static Routine RandomWaits(Observer* self) {
    for (;;) {
      co_await WaitForSeconds{GlobalRandom().Range(0.0f, 0.5f)};
      self->trace.push_back(-Time::FrameCount());
    }
  }
};

std::vector<double> HeadlessTrace(std::uint64_t seed) {
  Runtime runtime(std::make_unique<SimulatedClock>(), seed);
  Time::SetTargetFrameRate(30);
  auto* observer = runtime.CreateEntity("o")->AddComponent<Observer>();
  runtime.RunFrames(300);
  // The trace is copied out before the runtime, which owns the observer, is destroyed.
  return observer->trace;
}

TEST(TimeTest, SeededHeadlessRunRepeatsExactly) {
  const std::vector<double> first = HeadlessTrace(7);
  EXPECT_EQ(HeadlessTrace(7), first);
  EXPECT_NE(HeadlessTrace(8), first);
  ASSERT_GE(first.size(), 3u);
  // Entry 1 is WallNow in the first Update: the simulated clock's starting time plus one frame at
  // the target rate of 30.
  EXPECT_EQ(first[1], SimulatedClock().WallSeconds() + 1.0 / 30);  // not today's date
}

}  // namespace
}  // namespace engine
