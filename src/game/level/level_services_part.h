#pragma once
// The services a level reports to, as the running game has them: the interstitial at the
// level's end goes to the ad controller by the pacing rule; mission steps to the mission
// tracker.
#include <memory>

#include "src/game/level/level_parts.h"

namespace vantaro {

std::shared_ptr<LevelServices> MakeLevelServices();

}  // namespace vantaro
