#pragma once
// The primary pointer (mouse button 0 or the first touch) as the game reads it each frame.
// The window and headless scripts both call SetPointer, in screen pixels with the origin at the
// bottom-left. Presses and releases are queued and applied one per frame at the start of the
// frame, so a press and release given between two frames are still seen as two frames (a tap
// is never lost) and a frame never reports both a press and a release. A flood of presses
// beyond the queue costs nothing: the oldest pairs are dropped, and each frame that dropped
// some says how many in one warning.
#include <array>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"

namespace engine {

struct PointerFrame {
  bool down = false;
  bool wentDown = false;  // pressed in this frame
  bool wentUp = false;    // released in this frame
  Vec2 position{0, 0};
  Vec2 delta{0, 0};  // movement since the last frame
};

class PointerInput final : public Service {
 public:
  static constexpr int kQueueCapacity = 16;

  explicit PointerInput(Runtime& runtime);
  ~PointerInput() override;

  void SetPointer(bool down, Vec2 screenPosition);

  const PointerFrame& Frame() const { return _frame; }
  bool IsDown() const { return _frame.down; }
  bool WentDownThisFrame() const { return _frame.wentDown; }
  bool WentUpThisFrame() const { return _frame.wentUp; }
  Vec2 Position() const { return _frame.position; }

  // Advances to the next frame; the runtime calls it first thing in the input phase.
  void Sample();

 private:
  struct Change {
    bool down;
    Vec2 position;
  };

  Runtime& _runtime;
  SubscriptionId _hook = 0;
  PointerFrame _frame;
  bool _latestDown = false;  // as the last SetPointer left it
  Vec2 _latestPosition{0, 0};
  std::array<Change, kQueueCapacity> _queue{};
  int _queueStart = 0;
  int _queueCount = 0;
  int _droppedSinceSample = 0;  // presses and releases, told once at the next sample
};

}  // namespace engine
