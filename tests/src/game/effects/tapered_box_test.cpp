// Tapered boxes: the top face drawn in as asked, never turned inside out, every face outward.
#include "src/game/effects/tapered_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace vantaro {
namespace {

// The limits start reversed, lowest at the largest float and highest at its negative, so the first
// point found replaces them all. If no point lies at the asked height they stay that way and the
// comparisons fail.
struct TopFace {
  float left = std::numeric_limits<float>::max(), right = -left;
  float back = left, front = -left;
};

TopFace TopOf(const engine::Mesh& mesh, float top) {
  TopFace face;
  for (const engine::Vec3& p : mesh.positions) {
    if (std::abs(p.y - top) > 1e-5f) continue;
    face.left = std::min(face.left, p.x);
    face.right = std::max(face.right, p.x);
    face.back = std::min(face.back, p.z);
    face.front = std::max(face.front, p.z);
  }
  return face;
}

TEST(TaperedBoxTest, TheTopIsDrawnInAsAskedAndClampedWhereTheInsetsMeet) {
  const engine::Vec3 size{0.8f, 0.3f, 1.0f};
  struct Case {
    const char* what;
    Taper taper;
    TopFace expected;  // left, right, back, front
    int triangles;
  };
  // The taper gives the insets at the front, the back and each side. For the windscreen row the
  // front edge moves from 0.5 to 0.2, the back from -0.5 to -0.4 and the sides from 0.4 to 0.35.
  // The ridge has no top face and triangular ends, so 12 triangles become 8. In the last row the
  // top shrinks to a point, leaving two triangles below and four around.
  const Case cases[] = {
      {"no taper is a box", {}, {-0.4f, 0.4f, -0.5f, 0.5f}, 12},
      {"a sloping windscreen and rear window",
       {0.3f, 0.1f, 0.05f},
       {-0.35f, 0.35f, -0.4f, 0.2f},
       12},
      {"front and back meet in a ridge", {0.6f, 0.4f, 0}, {-0.4f, 0.4f, -0.1f, -0.1f}, 8},
      {"insets past the whole box are clamped", {2, 2, 1}, {0, 0, -0.5f, -0.5f}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::Mesh mesh = MakeTaperedBox(size, c.taper);
    const TopFace top = TopOf(mesh, size.y / 2);
    EXPECT_NEAR(top.left, c.expected.left, 1e-5f);
    EXPECT_NEAR(top.right, c.expected.right, 1e-5f);
    EXPECT_NEAR(top.back, c.expected.back, 1e-5f);
    EXPECT_NEAR(top.front, c.expected.front, 1e-5f);
    EXPECT_EQ(mesh.TriangleCount(), c.triangles) << "a face without area is left out";
    // Flat-shaded: each triangle's normal points away from a point inside the solid.
    engine::Vec3 inside{0};
    for (const engine::Vec3& p : mesh.positions) inside += p;
    inside /= static_cast<float>(mesh.positions.size());
    // Vertices come in threes, one group per triangle, so the first normal of a group stands for
    // its face.
    for (size_t v = 0; v + 2 < mesh.positions.size(); v += 3) {
      const engine::Vec3 middle =
          (mesh.positions[v] + mesh.positions[v + 1] + mesh.positions[v + 2]) / 3.0f;
      EXPECT_GT(glm::dot(mesh.normals[v], middle - inside), 0) << "triangle " << v / 3;
    }
  }
}

}  // namespace
}  // namespace vantaro
