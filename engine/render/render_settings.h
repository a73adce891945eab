#pragma once
// Scene-wide look shared by every camera: the sky and the ambient light.
#include "engine/core/math.h"
#include "engine/render/sky.h"

namespace engine {

struct RenderSettings {
  Sky sky;
  Color ambientColor{0.45f, 0.45f, 0.5f, 1};
};

}  // namespace engine
