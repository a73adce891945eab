#pragma once
// Where a camera stands, where it looks and how wide: what virtual cameras offer and the brain
// blends between.
#include "engine/core/math.h"

namespace engine {

struct CameraPose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  float fieldOfView = 60;  // vertical, degrees
};

// t = 0 gives a, t = 1 gives b; the rotation takes the short way round.
inline CameraPose Interpolate(const CameraPose& a, const CameraPose& b, float t) {
  return {a.position + (b.position - a.position) * t, glm::slerp(a.rotation, b.rotation, t),
          LerpFloat(a.fieldOfView, b.fieldOfView, t)};
}

}  // namespace engine
