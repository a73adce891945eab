#pragma once
// Ticks a runtime until a condition holds: the one loop every scene fixture waits with.
#include <functional>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine::testing {

// Frames until the condition holds, at most `seconds` of game time; true if it held.
inline bool RunUntil(Runtime& runtime, const std::function<bool()>& condition, double seconds) {
  const double end = Time::Seconds() + seconds;
  while (!condition()) {
    if (Time::Seconds() >= end) return false;
    runtime.Tick();
  }
  return true;
}

}  // namespace engine::testing
