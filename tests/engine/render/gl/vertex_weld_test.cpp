/*
 * Checks that welding merges identical vertices without changing what the indices draw. Each test
 * welds a vertex list with its indices and compares the number of vertices left; the box test also
 * walks old and new indices side by side through ExpectSameDrawing. What counts as identical
 * depends on the vertex type, so the same box welds to different sizes with and without normals.
 */
#include "engine/render/gl/vertex_weld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/render/gl/gl_buffers.h"
#include "engine/render/mesh_builders.h"

namespace engine {
namespace {

// What the indices draw, vertex by vertex: welding must leave it exactly as it was.
template <class Vertex>
void ExpectSameDrawing(const std::vector<Vertex>& vertices,
                       const std::vector<std::uint32_t>& indices, const Welded<Vertex>& welded) {
  ASSERT_EQ(welded.indices.size(), indices.size());
  for (std::size_t i = 0; i < indices.size(); ++i) {
    ASSERT_LT(welded.indices[i], welded.vertices.size());
    const Vertex& a = vertices[indices[i]];
    const Vertex& b = welded.vertices[welded.indices[i]];
    // The comparison is by bytes, so a vertex type used here must have no padding, whose content
    // could differ between equal vertices.
    EXPECT_EQ(std::memcmp(&a, &b, sizeof(Vertex)), 0) << "index " << i;
  }
}

TEST(VertexWeldTest, ABoxSharesItsFacesCornersLitAndEveryCornerForTheShadowMap) {
  const Mesh box = MakeBox({1, 2, 3});
  // Six faces of two triangles with three corners each make 36.
  ASSERT_EQ(box.positions.size(), 36u) << "each face's corners apart";
  struct PositionAndNormal {
    Vec3 position, normal;
  };
  std::vector<PositionAndNormal> lit;
  for (std::size_t i = 0; i < box.positions.size(); ++i)
    lit.push_back({box.positions[i], box.normals[i]});

  const Welded<PositionAndNormal> litWelded =
      Weld(std::span<const PositionAndNormal>(lit), box.indices);
  EXPECT_EQ(litWelded.vertices.size(), 24u) << "4 corners a face, normals kept apart";
  ExpectSameDrawing(lit, box.indices, litWelded);

  const Welded<Vec3> shadow = Weld(std::span<const Vec3>(box.positions), box.indices);
  // With positions alone, the three faces that meet at a corner share one vertex, which leaves the
  // box's 8 corners.
  EXPECT_EQ(shadow.vertices.size(), 8u);
  ExpectSameDrawing(box.positions, box.indices, shadow);
}

TEST(VertexWeldTest, AnIndexPastTheVerticesPointsAtTheFirst) {
  const std::vector<Vec3> points = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}};
  const std::vector<std::uint32_t> indices = {0, 2, 7};
  const Welded<Vec3> welded = Weld(std::span<const Vec3>(points), indices);
  EXPECT_EQ(welded.vertices.size(), 2u);
  // Points 1 and 2 are equal, so index 2 becomes 1; index 7 lies past the three points and becomes
  // 0.
  EXPECT_EQ(welded.indices, (std::vector<std::uint32_t>{0, 1, 0}));
}

}  // namespace
}  // namespace engine
