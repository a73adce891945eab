#pragma once
// A gradient sky: the top colour overhead, the horizon colour at eye level and the bottom
// colour below. Each theme brings its own; the level sets it when it starts.
#include "engine/core/math.h"

namespace engine {

struct Sky {
  Color top{0.36f, 0.62f, 0.95f, 1};
  Color horizon{0.78f, 0.89f, 0.98f, 1};
  Color bottom{0.55f, 0.6f, 0.65f, 1};
  bool operator==(const Sky&) const = default;
};

}  // namespace engine
