/*
 * Returns a default-constructed LevelParts; the level passed in is not read.
 */
#include "src/game/behaviours/level_parts_binding.h"

#include "src/game/behaviours/vantaro_level_behaviour.h"

namespace vantaro {

LevelParts MakeLevelParts(VantaroLevelBehaviour& /*level*/) {
  LevelParts parts;
  return parts;
}

}  // namespace vantaro
