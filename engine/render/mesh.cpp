/*
 * Finds a blend shape by linear search, so the first of duplicate names wins.
 */
#include "engine/render/mesh.h"

namespace engine {

int Mesh::BlendShapeIndex(std::string_view shapeName) const {
  for (std::size_t i = 0; i < blendShapes.size(); ++i) {
    if (blendShapes[i].name == shapeName) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
