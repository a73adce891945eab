#pragma once
// One live particle, as the back end draws it.
#include "engine/core/math.h"

namespace engine {

struct Particle {
  Vec3 position{0, 0, 0};  // in the effect's simulation space
  Vec3 velocity{0, 0, 0};
  Color startColor = Color::White();
  Color color = Color::White();
  float startSize = 1;
  float size = 1;
  float age = 0;       // seconds lived
  float lifetime = 1;  // seconds it lives in all
};

}  // namespace engine
