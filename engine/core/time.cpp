/*
 * Answers time queries from the current runtime's TimeState, looked up again on each call. Real
 * and wall time are read straight from the runtime's clock instead. Stopwatch adds up stretches of
 * that real time, so the time scale does not affect it.
 */
#include "engine/core/time.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {
TimeState& T() { return Runtime::Current().time(); }
}  // namespace

float Time::DeltaTime() { return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime; }
float Time::UnscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return T().fixedDeltaTime; }
float Time::TimeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
// Switches to fixed time inside a fixed step, in line with DeltaTime.
double Time::Seconds() { return T().inFixedStep ? T().fixedTime : T().time; }
double Time::UnscaledSeconds() { return T().unscaledTime; }
double Time::RealtimeSinceStartup() { return Runtime::Current().clock().MonotonicSeconds(); }
std::int64_t Time::FrameCount() { return T().frameCount; }
int Time::TargetFrameRate() { return T().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }
double Time::WallNow() { return Runtime::Current().clock().WallSeconds(); }
bool Time::InFixedStep() { return T().inFixedStep; }

void Stopwatch::Start() {
  // A repeated Start keeps the first starting point, so time already running is not lost.
  if (_running) return;
  _running = true;
  _startedAt = Time::RealtimeSinceStartup();
}

void Stopwatch::Stop() {
  if (!_running) return;
  _accumulated += Time::RealtimeSinceStartup() - _startedAt;
  _running = false;
}

void Stopwatch::Reset() {
  _running = false;
  _accumulated = 0;
}

double Stopwatch::ElapsedSeconds() const {
  // A finished run of 2 s plus 3 s of the current one gives 5.
  return _accumulated + (_running ? Time::RealtimeSinceStartup() - _startedAt : 0);
}

}  // namespace engine
