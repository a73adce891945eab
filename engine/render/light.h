#pragma once
// A directional light shining along its entity's +Z; the scene's ambient light lives in the
// render settings.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

class Light final : public Component {
 public:
  Color color = Color::White();
  float intensity = 1;

  Vec3 Direction() const { return transform().Forward(); }
};

}  // namespace engine
