// A recording of the pointer replays frame for frame: every press and release is seen by the
// game in the same frame, at the same pixel, including a tap inside one frame and presses under
// slow motion.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "app/pointer_recorder.h"
#include "engine/core/runtime.h"
#include "engine/platform/pointer_script.h"
#include "engine/ui/pointer_input.h"
#include "src/game/autoplay/pointer_hand.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace vantaro::app {
namespace {

constexpr int kFrames = 120;

// What the game saw of the pointer, frame by frame.
std::vector<std::string> Watch(engine::Runtime& runtime,
                               const std::function<void(int frame)>& finger) {
  std::vector<std::string> seen;
  engine::PointerInput& pointer = runtime.GetService<engine::PointerInput>();
  for (int frame = 0; frame < kFrames; ++frame) {
    if (frame == 40) runtime.time().timeScale = 0.5f;  // slow motion changes the game clock
    runtime.Tick();
    const engine::PointerFrame& f = pointer.Frame();
    if (f.wentDown || f.wentUp) {
      seen.push_back(fmt::format("{} {} {} {}", frame, f.wentDown ? "down" : "up", f.position.x,
                                 f.position.y));
    }
    if (finger) finger(frame);
  }
  return seen;
}

TEST(PointerRecorderTest, AReplayIsSeenInTheSameFramesAtTheSamePixels) {
  engine::testing::ScratchDirectory scratch;
  const std::string path = (scratch.Path() / "rec.txt").string();
  const engine::Vec2 here = autoplay::PointerHand::OnScriptGrid({123.4f, 1500.7f});
  const engine::Vec2 there = autoplay::PointerHand::OnScriptGrid({900.2f, 300.9f});

  std::vector<std::string> original;
  {
    engine::Runtime runtime;
    std::string error;
    auto recorder = PointerRecorder::Open(runtime, path, error);
    ASSERT_TRUE(recorder) << error;
    engine::PointerInput& pointer = runtime.GetService<engine::PointerInput>();
    original = Watch(runtime, [&](int frame) {
      if (frame == 10) pointer.SetPointer(true, here);
      if (frame == 13) pointer.SetPointer(false, here);
      if (frame == 50) {  // a tap given between two frames
        pointer.SetPointer(true, there);
        pointer.SetPointer(false, there);
      }
      if (frame == 70) pointer.SetPointer(true, here);
      if (frame == 100) pointer.SetPointer(false, there);
    });
    EXPECT_EQ(recorder->EventCount(), 6);
  }
  ASSERT_EQ(original.size(), 6u);

  std::string error;
  std::optional<engine::PointerScript> script = engine::PointerScript::Load(path, error);
  ASSERT_TRUE(script) << error;
  engine::Runtime runtime;
  engine::PointerScriptPlayer player(runtime, std::move(*script));
  EXPECT_EQ(Watch(runtime, nullptr), original);
}

TEST(PointerRecorderTest, ALineTimeIsTheLatestFourDecimalTimeNotAfterTheFrame) {
  struct Case {
    double frame;
    double line;
  };
  for (const Case& c : {Case{1.0, 1.0}, Case{1.0 / 60, 0.0166}, Case{12.34569, 12.3456},
                        Case{0.00004, 0.0}, Case{100.99999999, 100.9999}}) {
    EXPECT_DOUBLE_EQ(PointerRecorder::ScriptTime(c.frame), c.line) << c.frame;
  }
}

}  // namespace
}  // namespace vantaro::app
