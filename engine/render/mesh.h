#pragma once
// Triangles to draw, as plain data. Front faces wind clockwise seen from the front (our
// left-handed frame), so a face's normal is cross(b - a, c - a). Each submesh is a run of
// indices drawn with the renderer's material of the same index.
//
// A mesh a renderer draws is normally left as it is. One whose shape follows the game every
// frame (a view cone) is changed in place and its `revision` raised: the back ends take the
// new shape at the next draw instead of a new mesh being made each frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/blend_shape.h"

namespace engine {

struct SubMesh {
  int indexStart = 0;
  int indexCount = 0;
};

struct Mesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> indices;
  std::vector<SubMesh> subMeshes;
  std::vector<BlendShape> blendShapes;
  std::uint64_t revision = 0;  // raised by whoever changes the mesh in place

  int VertexCount() const { return static_cast<int>(positions.size()); }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
  // -1 when the mesh has no shape of that name.
  int BlendShapeIndex(std::string_view shapeName) const;
};

}  // namespace engine
