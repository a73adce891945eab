#pragma once
// Frame time as the game reads it. All values come from the current runtime's clock.
#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0;  // scaled; the fixed step while inside a fixed step
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;  // bounds a long frame and the fixed-step catch-up
  double time = 0;                       // scaled seconds since start
  double unscaledTime = 0;
  double fixedTime = 0;
  double realtimeSinceStartup = 0;
  std::int64_t frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};

// Static access to the current runtime's time, read as the game reads it.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);  // negative values are taken as 0
  static double Seconds();                // scaled time since start
  static double UnscaledSeconds();
  static double RealtimeSinceStartup();
  static std::int64_t FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static double WallNow();  // seconds since the Unix epoch (simulated in headless runs)
  static bool InFixedStep();
};

// Measures real elapsed time through the runtime's clock.
class Stopwatch {
 public:
  void Start();
  void Stop();
  void Reset();
  void Restart() {
    Reset();
    Start();
  }
  bool IsRunning() const { return _running; }
  double ElapsedSeconds() const;
  double ElapsedMilliseconds() const { return ElapsedSeconds() * 1000.0; }

 private:
  bool _running = false;
  double _startedAt = 0;
  double _accumulated = 0;
};

}  // namespace engine
