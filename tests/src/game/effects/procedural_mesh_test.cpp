// Models built from parts: identical ones share a single mesh, so the GL back end uploads it
// once and draws all of them in one instanced batch per material.
#include "src/game/effects/procedural_mesh.h"

#include <gtest/gtest.h>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"

namespace vantaro {
namespace {

const engine::Mesh* ModelOf(engine::Runtime& runtime, std::vector<MeshPart> parts) {
  // Inactive until its parts are in, as a template builds it.
  engine::Entity* entity = runtime.CreateEntity("Model");
  entity->SetActive(false);
  auto* model = entity->AddComponent<ProceduralMesh>();
  model->parts = std::move(parts);
  return model->Renderer()->GetMesh();
}

TEST(ProceduralMeshTest, IdenticalPartsShareOneMeshAndAnyDifferenceMakesItsOwn) {
  engine::Runtime runtime;
  const MeshPart body{procedural_mesh::Shape::RoundedBox, {1.8f, 0.7f, 3.9f}, {0, 0.4f, 0}};
  MeshPart wheel{procedural_mesh::Shape::Cylinder, {0.7f, 0.3f, 0.7f}, {0.9f, 0.35f, 1.2f}};
  wheel.material = 1;

  const engine::Mesh* first = ModelOf(runtime, {body, wheel});
  EXPECT_EQ(ModelOf(runtime, {body, wheel}), first);

  MeshPart moved = wheel;
  moved.position.z = -1.2f;
  MeshPart coarser = wheel;
  coarser.segments = 8;
  MeshPart otherSlot = wheel;
  otherSlot.material = 0;
  for (const MeshPart& changed : {moved, coarser, otherSlot}) {
    EXPECT_NE(ModelOf(runtime, {body, changed}), first);
  }
  EXPECT_NE(ModelOf(runtime, {wheel, body}), first) << "the parts' order shapes the mesh";

  MeshPart cabin{procedural_mesh::Shape::TaperedBox, {0.7f, 0.25f, 0.8f}, {0, 0.6f, 0}};
  cabin.taperFront = 0.2f;
  const engine::Mesh* sloped = ModelOf(runtime, {body, cabin});
  EXPECT_EQ(ModelOf(runtime, {body, cabin}), sloped);
  MeshPart steeper = cabin;
  steeper.taperFront = 0.3f;
  EXPECT_NE(ModelOf(runtime, {body, steeper}), sloped) << "the taper shapes the mesh";
}

}  // namespace
}  // namespace vantaro
