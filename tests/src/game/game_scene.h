#pragma once
// A runtime stepping 50 frames a second, so each frame holds exactly one physics step, and the
// small builders the game behaviour tests share.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/path/spline_path.h"
#include "engine/tween/tween_manager.h"
#include "tests/engine/core/run_until.h"

namespace vantaro::testing {

class GameScene : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  GameScene() { runtime.time().targetFrameRate = 50; }

  // A straight path through evenly spaced points from `from` to `to`.
  engine::SplinePath* MakePath(const std::string& name, engine::Vec3 from, engine::Vec3 to,
                               int points = 3) {
    std::vector<engine::Vec3> line;
    for (int i = 0; i < points; ++i) {
      line.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(points - 1)));
    }
    engine::Entity* e = runtime.CreateEntity(name);
    return e->AddComponent<engine::SplinePath>(engine::SmoothWaypoints(line, false));
  }

  void Frames(int count) { runtime.RunFrames(count); }
  void Seconds(double seconds) {
    const double end = engine::Time::Seconds() + seconds - 1e-6;
    while (engine::Time::Seconds() < end) runtime.Tick();
  }
  // Frames until the condition holds, at most `seconds` of game time; true if it held.
  bool RunUntil(const std::function<bool()>& condition, double seconds) {
    return engine::testing::RunUntil(runtime, condition, seconds);
  }

  engine::Runtime runtime;
  engine::TweenManager& tweens = runtime.GetService<engine::TweenManager>();
};

}  // namespace vantaro::testing
