#pragma once
// Small vector helpers used by UI slides and ground-plane movement.
#include "engine/core/math.h"

namespace vantaro::VeryAdvancedMath {

// v turned counter-clockwise by the angle in degrees.
engine::Vec2 RotateVector2ForDegrees(const engine::Vec2& v, float degrees);

// A direction on the ground plane: (horizontal, 0, vertical).
engine::Vec3 GetXZPlaneDirectionVector(float vertical, float horizontal);

}  // namespace vantaro::VeryAdvancedMath
