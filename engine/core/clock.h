#pragma once
// Where a frame's time comes from. Windowed runs read the machine's clocks; headless runs use a
// simulated clock that advances by a fixed frame time, so a seeded run repeats exactly.
#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic seconds since the clock was made; read once at the start of each frame.
  virtual double MonotonicSeconds() = 0;
  // Seconds since the Unix epoch, for cooldowns that outlive the process.
  virtual double WallSeconds() = 0;
  // Called at the start of each frame with the frame rate the game asked for (<= 0: none).
  virtual void BeginFrame(int targetFrameRate) { (void)targetFrameRate; }
  virtual bool IsSimulated() const = 0;
};

class RealClock final : public Clock {
 public:
  RealClock();
  double MonotonicSeconds() override;
  double WallSeconds() override;
  bool IsSimulated() const override { return false; }

 private:
  std::int64_t _startNanos;
};

class SimulatedClock final : public Clock {
 public:
  // The default start is a fixed moment, so runs do not depend on the day they run.
  explicit SimulatedClock(double startWallSeconds = 1767225600.0) : _startWall(startWallSeconds) {}
  double MonotonicSeconds() override { return _now; }
  double WallSeconds() override { return _startWall + _now; }
  void BeginFrame(int targetFrameRate) override {
    if (_frameSeconds > 0) {
      _now += _frameSeconds;
      return;
    }
    _now += targetFrameRate > 0 ? 1.0 / targetFrameRate : kDefaultFrameSeconds;
  }
  // Every frame lasts this long whatever the frame rate asked for (a slow window's frames);
  // zero or less goes back to the asked rate.
  void SetFrameSeconds(double seconds) { _frameSeconds = seconds; }
  void Advance(double seconds) { _now += seconds; }
  bool IsSimulated() const override { return true; }

  static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

 private:
  double _startWall;
  double _now = 0;
  double _frameSeconds = 0;
};

}  // namespace engine
