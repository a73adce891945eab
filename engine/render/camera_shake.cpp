/*
 * Keeps a list of impulses that Advance ages and drops once their duration is up, while Offset
 * sums their present swings and changes nothing.
 */
#include "engine/render/camera_shake.h"

#include <cmath>

namespace engine {

void CameraShake::AddImpulse(const Vec3& amplitude, float durationSeconds, float frequencyHz) {
  // Written as a negation so NaN is refused too; Offset divides by the duration.
  if (!(durationSeconds > 0)) return;
  _impulses.push_back({amplitude, durationSeconds, frequencyHz, 0});
}

void CameraShake::Advance(float deltaSeconds) {
  for (Impulse& i : _impulses) i.age += deltaSeconds;
  std::erase_if(_impulses, [](const Impulse& i) { return i.age >= i.duration; });
}

Vec3 CameraShake::Offset() const {
  Vec3 sum(0);
  for (const Impulse& i : _impulses) {
    const float remaining = 1 - i.age / i.duration;
    // Quadratic fade: strong at first, settling softly.
    const float envelope = remaining * remaining;
    sum += i.amplitude * (envelope * std::sin(glm::two_pi<float>() * i.frequency * i.age));
  }
  return sum;
}

}  // namespace engine
