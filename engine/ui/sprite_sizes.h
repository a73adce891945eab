#pragma once
// The pixel size of each sprite by name, filled by the asset side as it loads pictures; images
// read it for their native size and aspect.
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class SpriteSizes {
 public:
  // The size an image takes when its sprite is not known.
  static inline const Vec2 kDefaultSize{100, 100};

  static void Set(std::string_view sprite, Vec2 size);
  static bool TryGet(std::string_view sprite, Vec2& size);
  static void Clear();
};

}  // namespace engine
