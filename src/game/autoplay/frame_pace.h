#pragma once
// The frame time the built-in player is getting, and what it means for a press. A press set in
// the input phase is read the next frame, and the car it frees moves in the physics steps of the
// frame after: so from what the player sees (the world as the last frame left it) to the car
// moving go this frame's steps, the next frame's, and the wait for the first step that then
// comes round. At a steady 60 frames a second that is 50 ms; in a slow window frame several times
// as long.
#include <array>

namespace engine {
struct TimeState;
}

namespace vantaro::autoplay {

class FramePace {
 public:
  static constexpr int kFramesKept = 8;

  // Once a frame, in the input phase.
  void Observe(const engine::TimeState& time);

  // The game seconds the next frame is likely to last: the mean of the last few.
  float ExpectedFrameSeconds() const;
  // Game seconds from the world the player sees to a car moving on a press made now (the same
  // for a let-go stopping it).
  float PressToMoveSeconds() const;

 private:
  std::array<float, kFramesKept> _frames{};
  int _count = 0;
  int _next = 0;
  float _thisFrame = 0;
  float _fixedStep = 0.02f;
};

}  // namespace vantaro::autoplay
