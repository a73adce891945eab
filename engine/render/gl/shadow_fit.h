#pragma once
// Where the sun's shadow map looks: an orthographic view along the light that holds the part
// of the camera's view nearer than `distance` (a sphere round it, so the map keeps its size as
// the camera turns), moved only in whole texels of the map so shadow edges hold still while
// the camera moves. Things up to `casterReach` towards the light still cast into it.
#include "engine/core/math.h"

namespace engine {

struct ShadowFit {
  Mat4 viewProjection{1.0f};  // world to the map's clip space
  float texelWorldSize = 0;   // how wide one texel of the map is, in metres
};

ShadowFit FitShadow(const Mat4& cameraView, const Mat4& cameraProjection,
                    const Vec3& lightDirection, float distance, int mapSize,
                    float casterReach = 50);

}  // namespace engine
