#pragma once
// Keeps a window's frames to the rate the game asked for. Where the display's vertical sync
// paces the swaps, frames are left alone unless the game asked for fewer; without it, frames
// are held back to the target (or to kFallbackFrameRate when the game asked for none), so a
// window never spins a core drawing frames nobody sees.
//
// Plain arithmetic over seconds of a monotonic clock, so it is tested without a window.
namespace engine {

class FramePacer {
 public:
  static constexpr int kFallbackFrameRate = 60;

  explicit FramePacer(bool vsync = false) : _vsync(vsync) {}
  void SetVsync(bool vsync) { _vsync = vsync; }
  bool Vsync() const { return _vsync; }

  // Seconds between frames for a target frame rate (<= 0: none asked); 0 means unpaced.
  double FramePeriod(int targetFrameRate) const;

  // Called when a frame has been shown, at `now`: how long to wait before the next one starts,
  // so frames start one period apart. A frame that overran its slot starts the next at once
  // and the schedule moves with it, rather than rushing later frames to catch up.
  double WaitAfterFrame(double now, int targetFrameRate);

 private:
  bool _vsync;
  bool _started = false;
  double _nextFrameAt = 0;
};

}  // namespace engine
