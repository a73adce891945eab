/*
 * Reads the steady clock for time since construction, which system clock changes do not disturb,
 * and the system clock for time since the epoch.
 */
#include "engine/core/clock.h"

#include <chrono>

namespace engine {
namespace {
std::int64_t SteadyNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

RealClock::RealClock() : _startNanos(SteadyNanos()) {}

// Subtracted as whole nanoseconds first, so a large clock reading costs no precision.
double RealClock::MonotonicSeconds() { return (SteadyNanos() - _startNanos) * 1e-9; }

double RealClock::WallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
