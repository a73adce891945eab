#pragma once
// A named shape a mesh can morph towards: one offset per vertex. A renderer weighs each shape
// from 0 (none of it) to 100 (all of it), and weights add up.
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Mesh;

struct BlendShape {
  std::string name;
  std::vector<Vec3> positionDeltas;  // one per vertex of the mesh
};

inline constexpr float kFullBlendShapeWeight = 100;

// The mesh's positions with every shape added at its weight (weights beyond the mesh's shapes
// are ignored, missing ones count as 0).
std::vector<Vec3> BlendedPositions(const Mesh& mesh, std::span<const float> weights);

}  // namespace engine
