#pragma once
// Turns the window's raw pointer events into one pointer state a frame without losing a tap:
// a press and its release inside one frame still show the press for a frame and the release
// the frame after. Only one source (the mouse, or one finger) owns the pointer at a time; the
// others are ignored until it lets go.
#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

struct PointerSample {
  bool down = false;
  Vec2 position{0, 0};
};

class PointerTracker {
 public:
  static constexpr std::int64_t kMouse = -1;  // the source id of the mouse; fingers use theirs

  void Press(std::int64_t source, const Vec2& position);
  void Release(std::int64_t source, const Vec2& position);
  void Move(std::int64_t source, const Vec2& position);
  // Lets go at once wherever it was (the window lost focus): no press stays stuck.
  void Cancel();

  // What the pointer shows this frame; call once a frame.
  PointerSample Sample();

  bool IsHeld() const { return _held; }

 private:
  void Queue(bool down, const Vec2& position);

  // Transitions not shown yet, oldest first; a longer burst drops its oldest press-release
  // pairs, so what is shown still alternates.
  static constexpr int kMaxQueued = 8;
  std::array<PointerSample, kMaxQueued> _queue{};
  int _queued = 0;
  PointerSample _current;  // the latest physical state
  bool _held = false;
  std::int64_t _source = 0;  // who holds it, while held
};

}  // namespace engine
