/*
 * Checks that the mesh cache hands back the same mesh for equal parts and slot count, and a
 * different one as soon as a part or the slot count changes. CarParts builds the same two-part
 * model anew at each call, so matches rest on the parts' values and not on the identity of the
 * vector.
 */
#include "src/game/effects/procedural_mesh_cache.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/runtime.h"

namespace vantaro {
namespace {

std::vector<MeshPart> CarParts() {
  MeshPart body;
  body.shape = procedural_mesh::Shape::RoundedBox;
  body.size = {0.9f, 0.4f, 1.6f};
  body.bevel = 0.08f;
  MeshPart wheel;
  wheel.shape = procedural_mesh::Shape::Cylinder;
  wheel.position = {0.4f, 0.1f, 0.5f};
  wheel.material = 1;
  return {body, wheel};
}

// Two renderers share a mesh only when every part and the slot count are the same, and the
// shared mesh is the one the parts build.
TEST(ProceduralMeshCacheTest, EqualPartsShareOneMeshAndAnyDifferenceBuildsAnother) {
  engine::Runtime runtime;
  ProceduralMeshCache& cache = runtime.GetService<ProceduralMeshCache>();
  const std::vector<MeshPart> parts = CarParts();
  const auto first = cache.Find(parts, 2);
  EXPECT_EQ(cache.Find(CarParts(), 2), first);
  // Built directly, without the cache, as the reference for the cached mesh's geometry.
  const engine::Mesh built = BuildPartsMesh(parts, 2);
  EXPECT_EQ(first->positions, built.positions);
  EXPECT_EQ(first->indices, built.indices);

  // Each row changes a single thing in a fresh copy of the parts. A row proves something only if
  // its new value differs from the old: the bevel goes from 0.08 to 0.1, and the wheel's default
  // segment count must not be 8.
  const struct {
    const char* change;
    std::function<void(std::vector<MeshPart>&)> apply;
  } differences[] = {
      {"size", [](auto& p) { p[0].size.x = 1; }},
      {"position", [](auto& p) { p[1].position.z = -0.5f; }},
      {"rotation", [](auto& p) { p[1].rotation = engine::QuatAngleAxis(90, engine::kUp); }},
      {"bevel", [](auto& p) { p[0].bevel = 0.1f; }},
      {"segments", [](auto& p) { p[1].segments = 8; }},
      {"material", [](auto& p) { p[1].material = 0; }},
      {"shape", [](auto& p) { p[0].shape = procedural_mesh::Shape::Box; }},
      {"a part fewer", [](auto& p) { p.pop_back(); }},
  };
  for (const auto& d : differences) {
    std::vector<MeshPart> changed = CarParts();
    d.apply(changed);
    EXPECT_NE(cache.Find(changed, 2), first) << d.change;
  }
  EXPECT_NE(cache.Find(parts, 3), first) << "slot count";
}

}  // namespace
}  // namespace vantaro
