#pragma once
// What the screens read from the running game, each answer taken at the moment it is asked:
// the player's progress record and where a point of the level appears on the screen.
#include <optional>

#include "engine/core/math.h"

namespace vantaro {

class VantaroPlayerData;

namespace ScreenContext {

// The game manager's progress record, or null when there is no game manager.
VantaroPlayerData* PlayerData();

// Where the main camera shows a world point, in screen pixels (origin bottom-left). A mirrored
// camera (a flipped level) mirrors the point with the picture. None without a main camera or
// for a point behind it. The camera is looked up on every call: each level brings its own.
std::optional<engine::Vec2> ScreenPointOf(const engine::Vec3& world);

}  // namespace ScreenContext
}  // namespace vantaro
