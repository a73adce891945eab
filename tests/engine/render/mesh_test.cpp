/*
 * Checks the mesh builders, the mesh writer and the mesh renderer. The builder tests unpack meshes
 * into triangles and judge them by geometry: winding, normals, closedness, volume and size. The
 * writer test looks at how index ranges are split into submeshes. The renderer tests run on a
 * fixture with its own Runtime and cover blend shape weights and the difference between shared and
 * own materials. Misuse is checked through the growth of the log's error count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/blend_shape.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_writer.h"

namespace engine {
namespace {

struct Triangle {
  Vec3 a, b, c, normal;
  bool flat;  // the three vertices carry one normal
};

std::vector<Triangle> Triangles(const Mesh& mesh) {
  std::vector<Triangle> out;
  // The bound i + 2 keeps a leftover of one or two indices from being read as a triangle.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
    out.push_back({mesh.positions[ia], mesh.positions[ib], mesh.positions[ic], mesh.normals[ia],
                   mesh.normals[ia] == mesh.normals[ib] && mesh.normals[ia] == mesh.normals[ic]});
  }
  return out;
}

enum class Facing { Outward, Up };

struct Shape {
  const char* what;
  Mesh mesh;
  int triangles;
  Facing facing;
  // Zero skips the volume check. The rounded box has zero as well, yet it faces outward and so
  // must still pass the closed-surface check.
  float volume;  // 0: open surface
};

TEST(MeshBuilders, FacesAreFlatWoundToTheirNormalsAndFaceOutward) {
  // A regular polygon of n sides has the area n/2 * r^2 * sin(2*pi/n). Here that is 4 * sin(45
  // degrees), about 2.828, and the height of 2 makes the volume about 5.657.
  const float prism =
      4 * 1.0f * 1.0f * std::sin(glm::two_pi<float>() / 8) * 2;  // 8 sides, r 1, h 2
  // The triangle counts follow from the shapes. The rounded box has 6 faces and 12 edge strips of
  // two triangles each, plus one triangle at each of 8 corners: 44. Each cylinder side takes two
  // triangles on the wall and one in each cap: 32. The ring takes two per segment.
  const std::vector<Shape> shapes = {
      {"box", MakeBox({2, 4, 6}), 12, Facing::Outward, 48},
      {"rounded box", MakeRoundedBox({2, 4, 6}, 0.25f), 12 + 24 + 8, Facing::Outward, 0},
      {"cylinder", MakeCylinder(1, 2, 8), 8 * 4, Facing::Outward, prism},
      {"plane", MakePlane(3, 5), 2, Facing::Up, 0},
      {"ring", MakeRing(0.8f, 1, 12), 24, Facing::Up, 0},
  };
  for (const Shape& s : shapes) {
    const auto triangles = Triangles(s.mesh);
    EXPECT_EQ(static_cast<int>(triangles.size()), s.triangles) << s.what;
    ASSERT_EQ(s.mesh.SubMeshCount(), 1) << s.what;
    EXPECT_EQ(s.mesh.subMeshes[0].indexCount, static_cast<int>(s.mesh.indices.size())) << s.what;
    Vec3 areaSum(0);
    float volume = 0;
    for (const Triangle& t : triangles) {
      // The cross product points along the winding's normal and is twice the triangle's area long.
      const Vec3 wound = glm::cross(t.b - t.a, t.c - t.a);
      EXPECT_TRUE(t.flat) << s.what;
      EXPECT_NEAR(glm::length(t.normal), 1, 1e-5f) << s.what;
      EXPECT_GT(glm::dot(wound, t.normal), 0) << s.what << ": winding disagrees with the normal";
      // The outward shapes are convex and centred on the origin, so the direction from the origin
      // to a triangle's middle serves as the outward one.
      const Vec3 facing = s.facing == Facing::Up ? kUp : (t.a + t.b + t.c) / 3.0f;
      EXPECT_GT(glm::dot(t.normal, facing), 0) << s.what << ": faces the wrong way";
      areaSum += wound;
      // Each triangle forms a signed tetrahedron with the origin, and over a closed surface these
      // add up to the enclosed volume. A triangle wound the wrong way would subtract its share.
      volume += glm::dot(t.a, glm::cross(t.b, t.c)) / 6;
    }
    if (s.facing == Facing::Outward) {
      // The area vectors of a closed surface cancel out, so a missing face leaves a remainder.
      EXPECT_NEAR(glm::length(areaSum), 0, 1e-4f) << s.what << ": not closed";
    }
    if (s.volume > 0) {
      EXPECT_NEAR(volume, s.volume, 1e-3f) << s.what;
    }
  }
}

TEST(MeshBuilders, RoundedBoxKeepsItsSizeAndClampsTheBevel) {
  // The smallest half side is 1, so a bevel of 5 cannot fit and has to be clamped; the size must
  // come out the same for both.
  for (float bevel : {0.25f, 5.0f}) {
    const Mesh mesh = MakeRoundedBox({2, 4, 6}, bevel);
    Vec3 extent(0);
    for (const Vec3& p : mesh.positions) extent = glm::max(extent, glm::abs(p));
    EXPECT_NEAR(extent.x, 1, 1e-5f) << bevel;
    EXPECT_NEAR(extent.y, 2, 1e-5f) << bevel;
    EXPECT_NEAR(extent.z, 3, 1e-5f) << bevel;
    for (const Triangle& t : Triangles(mesh)) {
      // The length is twice the area, so this catches triangles that collapse when the clamped
      // bevel uses up a whole face.
      EXPECT_GT(glm::length(glm::cross(t.b - t.a, t.c - t.a)), 1e-6f) << bevel << ": a sliver face";
    }
  }
}

TEST(MeshWriter, EachSubMeshCoversItsOwnFaces) {
  // Faces added before the first BeginSubMesh belong to the first submesh. The quad's two
  // triangles then take indices 3 to 8.
  MeshWriter writer("two parts");
  writer.AddTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
  writer.BeginSubMesh();
  writer.AddQuad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
  writer.BeginSubMesh();  // left empty: dropped
  const Mesh mesh = writer.Finish();
  ASSERT_EQ(mesh.SubMeshCount(), 2);
  EXPECT_EQ(mesh.subMeshes[0].indexStart, 0);
  EXPECT_EQ(mesh.subMeshes[0].indexCount, 3);
  EXPECT_EQ(mesh.subMeshes[1].indexStart, 3);
  EXPECT_EQ(mesh.subMeshes[1].indexCount, 6);
}

class RendererTest : public ::testing::Test {
 protected:
  // Googletest builds a new fixture for each test, so entities do not carry over from one test to
  // another.
  Runtime runtime;
  MeshRenderer* MakeRenderer(const char* name) {
    return runtime.CreateEntity(name)->AddComponent<MeshRenderer>();
  }
};

TEST_F(RendererTest, BlendShapeWeightsMorphByNameAndAddUp) {
  auto mesh = std::make_shared<Mesh>(MakePlane(2, 2));
  const std::size_t n = mesh->positions.size();
  mesh->blendShapes.push_back({"Raise", std::vector<Vec3>(n, Vec3(0, 2, 0))});
  mesh->blendShapes.push_back({"Slide", std::vector<Vec3>(n, Vec3(4, 0, 0))});
  MeshRenderer* renderer = MakeRenderer("ring");
  renderer->SetMesh(mesh);
  ASSERT_EQ(renderer->BlendShapeCount(), 2);

  EXPECT_TRUE(renderer->SetBlendShapeWeight("Raise", 50));
  renderer->SetBlendShapeWeight(1, 25);
  const auto moved = BlendedPositions(*mesh, renderer->BlendShapeWeights());
  for (std::size_t v = 0; v < n; ++v) {
    // Weights are percentages: half of (0, 2, 0) plus a quarter of (4, 0, 0) gives (1, 1, 0).
    // These fractions are exact in binary, so exact equality holds.
    EXPECT_EQ(moved[v], mesh->positions[v] + Vec3(1, 1, 0));
  }

  // Errors are counted from here, since earlier ones may already be in the total. The unknown name
  // and the index past the two shapes must log one each.
  const int errors = Log::ErrorCount();
  EXPECT_FALSE(renderer->SetBlendShapeWeight("Missing", 10));
  renderer->SetBlendShapeWeight(2, 10);
  EXPECT_EQ(Log::ErrorCount(), errors + 2);
  EXPECT_FLOAT_EQ(renderer->BlendShapeWeight(0), 50) << "failed calls change nothing";
}

TEST_F(RendererTest, OwnMaterialCopyLeavesTheSharedOneUntouched) {
  const MaterialPtr body = MakeMaterial("CarBody", Color(0, 0, 1));
  MeshRenderer* first = MakeRenderer("first");
  MeshRenderer* second = MakeRenderer("second");
  first->SetSharedMaterials({body});
  second->SetSharedMaterials({body});

  // Asking for the material, rather than the shared one, makes the copy, so the colour set below
  // must not reach `body` or the second renderer.
  Material* own = first->GetMaterial(0);
  ASSERT_NE(own, nullptr);
  own->color = Color(1, 0, 0);
  EXPECT_EQ(body->color, Color(0, 0, 1));
  EXPECT_EQ(second->SharedMaterial(0), body);
  EXPECT_EQ(first->GetMaterial(0), own) << "the copy is made once";
  EXPECT_EQ(first->SharedMaterial(0).get(), own) << "the slot now holds the copy";
  EXPECT_EQ(own->name, "CarBody (Instance)");

  body->color = Color(0, 1, 0);  // a shared change reaches the sharers, not the copy
  EXPECT_EQ(second->SharedMaterial(0)->color, Color(0, 1, 0));
  EXPECT_EQ(own->color, Color(1, 0, 0));

  // Assigning a shared material to the slot replaces the copy, so `own` is not used after this
  // line.
  first->SetSharedMaterial(0, body);
  EXPECT_FALSE(first->HasOwnMaterial(0));
  EXPECT_EQ(first->SharedMaterial(0), body);

  const int errors = Log::ErrorCount();
  // There is one slot, so 1 lies just past the end and -1 before the start; both calls return null
  // and log an error.
  EXPECT_EQ(first->GetMaterial(1), nullptr);
  EXPECT_EQ(first->SharedMaterial(-1), nullptr);
  EXPECT_EQ(Log::ErrorCount(), errors + 2);
}

}  // namespace
}  // namespace engine
