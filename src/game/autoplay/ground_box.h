#pragma once
// A car's or a bike's footprint on the ground: a rectangle in the x-z plane. The player judges
// gaps by these, the way a person judges them from above.
#include "engine/core/math.h"

namespace vantaro::autoplay {

struct GroundBox {
  engine::Vec2 center{0, 0};   // world x and z
  engine::Vec2 forward{0, 1};  // unit, along the length
  float halfWidth = 0;
  float halfLength = 0;
};

// Whether the two footprints come closer than `clearance` (separating axes). A negative
// clearance lets them overlap by that much first: a misjudged gap.
bool Overlap(const GroundBox& a, const GroundBox& b, float clearance);

// x and z of a world point or direction.
inline engine::Vec2 Ground(const engine::Vec3& v) { return {v.x, v.z}; }
// A unit vector along the x-z part of a direction; +z when it has none.
engine::Vec2 GroundDirection(const engine::Vec3& v);

}  // namespace vantaro::autoplay
