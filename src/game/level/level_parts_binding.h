#pragma once
// The parts a level drives, made from its designer fields: the game's lots, roads, lanes and
// goal, the input controller, the UI controller's screens and the services, each behind the
// level's view of it (level_parts.h).
#include "src/game/level/level_parts.h"

namespace vantaro {

class VantaroLevelBehaviour;

LevelParts MakeLevelParts(VantaroLevelBehaviour& level);

}  // namespace vantaro
