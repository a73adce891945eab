#pragma once
// A sum of decaying shakes added to the camera's position after the blend. Each impulse swings
// along its amplitude vector at its frequency, fading to exactly nothing at its end; the same
// impulses give the same motion on every run (no chance involved).
#include <vector>

#include "engine/core/math.h"

namespace engine {

class CameraShake {
 public:
  // amplitude: the largest swing, in world units along its direction.
  void AddImpulse(const Vec3& amplitude, float durationSeconds, float frequencyHz = 20);
  void Advance(float deltaSeconds);
  Vec3 Offset() const;
  bool IsShaking() const { return !_impulses.empty(); }
  void Clear() { _impulses.clear(); }

 private:
  struct Impulse {
    Vec3 amplitude;
    float duration;
    float frequency;
    float age;
  };
  std::vector<Impulse> _impulses;
};

}  // namespace engine
