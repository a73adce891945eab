#pragma once
// A runtime whose frames last 1/8 s, a time exact in binary, so tween times add up exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace engine {

class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.125f;

  TweenFixture() { runtime.time().targetFrameRate = 8; }

  // A linear tween of `x`, so values are easy to work out.
  Tween TweenX(float end, float duration) {
    return Tween::To<float>([this] { return x; }, [this](float v) { x = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  Tween TweenY(float end, float duration) {
    return Tween::To<float>([this] { return y; }, [this](float v) { y = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // Notes "<what> @<seconds since the first frame>".
  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what + " @" + std::to_string(Now())); };
  }
  double Now() const { return runtime.time().time; }
  void Frames(int count) { runtime.RunFrames(count); }

  std::vector<std::string> journal;
  Runtime runtime;
  TweenManager& manager = runtime.GetService<TweenManager>();
  float x = 0;
  float y = 0;
};

// "<what> @<seconds>" as Note writes it.
inline std::string At(const std::string& what, double seconds) {
  return what + " @" + std::to_string(seconds);
}

}  // namespace engine
