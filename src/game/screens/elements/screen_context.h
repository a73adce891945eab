#pragma once
// Where a point of the level appears on the screen, taken at the moment it is asked. (The
// player's progress record is reached through PlayerRecord, as the level reaches it.)
#include <optional>

#include "engine/core/math.h"

namespace vantaro {

namespace ScreenContext {

// Where the main camera shows a world point, in screen pixels (origin bottom-left). A mirrored
// camera (a flipped level) mirrors the point with the picture. None without a main camera or
// for a point behind it. The camera is looked up on every call: each level brings its own.
std::optional<engine::Vec2> ScreenPointOf(const engine::Vec3& world);

}  // namespace ScreenContext
}  // namespace vantaro
