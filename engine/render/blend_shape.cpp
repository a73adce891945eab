/*
 * Morphs a copy of the mesh's positions by adding each shape's offsets in proportion to its
 * weight.
 */
#include "engine/render/blend_shape.h"

#include <algorithm>

#include "engine/render/mesh.h"

namespace engine {

std::vector<Vec3> BlendedPositions(const Mesh& mesh, std::span<const float> weights) {
  std::vector<Vec3> positions = mesh.positions;
  const std::size_t shapes = std::min(weights.size(), mesh.blendShapes.size());
  for (std::size_t s = 0; s < shapes; ++s) {
    // Not clamped: weight 50 adds half the offset, 150 one and a half times, -100 subtracts it.
    const float share = weights[s] / kFullBlendShapeWeight;
    if (share == 0) continue;
    const auto& deltas = mesh.blendShapes[s].positionDeltas;
    const std::size_t n = std::min(deltas.size(), positions.size());
    for (std::size_t v = 0; v < n; ++v) positions[v] += deltas[v] * share;
  }
  return positions;
}

}  // namespace engine
