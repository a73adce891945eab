/*
 * Turns a list of simple shapes into a single renderable mesh and puts it on an entity. Renderer
 * asks the cache for the mesh, and the cache calls BuildPartsMesh for a list it has not met. There
 * BuildPart makes the shapes in their own space, then their vertices are placed and their indices
 * sorted by material slot. Positions, normals, uvs and thinning offsets run in parallel, one entry
 * per vertex, and must stay so.
 */
#include "src/game/effects/procedural_mesh.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/render/mesh_builders.h"
#include "src/game/effects/procedural_mesh_cache.h"
#include "src/game/effects/tapered_box.h"

namespace vantaro {

static const engine::RegisterComponent<ProceduralMesh> kProceduralMeshComponent{"ProceduralMesh"};

void MeshPart::Describe(engine::FieldList<MeshPart>& fields) {
  fields.Add("shape", &MeshPart::shape)
      .Add("size", &MeshPart::size)
      .Add("position", &MeshPart::position)
      .Add("rotation", &MeshPart::rotation)
      .Add("bevel", &MeshPart::bevel)
      .Add("taperFront", &MeshPart::taperFront)
      .Add("taperBack", &MeshPart::taperBack)
      .Add("taperSides", &MeshPart::taperSides)
      .Add("segments", &MeshPart::segments)
      .Add("material", &MeshPart::material)
      .Add("thinningShape", &MeshPart::thinningShape);
}

void ProceduralMesh::Describe(engine::FieldList<ProceduralMesh>& fields) {
  fields.Add("materials", &ProceduralMesh::materials).Add("parts", &ProceduralMesh::parts);
}

namespace {

using procedural_mesh::Shape;

// Shapes read different fields of the part: bevel matters to rounded boxes alone, the tapers to
// tapered boxes, segments to cylinders and rings.
engine::Mesh BuildPart(const MeshPart& part) {
  switch (part.shape) {
    case Shape::Box:
      return engine::MakeBox(part.size);
    case Shape::RoundedBox:
      return engine::MakeRoundedBox(part.size, part.bevel);
    case Shape::Cylinder:
      return engine::MakeCylinder(part.size.x * 0.5f, part.size.y, part.segments);
    case Shape::Ring:
      // Inner radius goes first: size x 1 and z 0.8 give radii 0.4 and 0.5.
      return engine::MakeRing(part.size.z * 0.5f, part.size.x * 0.5f, part.segments);
    case Shape::TaperedBox:
      return MakeTaperedBox(part.size, {part.taperFront, part.taperBack, part.taperSides});
  }
  // Reached only by a value outside the enum; the part then adds no vertices or indices.
  return {};
}

// Every vertex of a ring pushed out to its outer radius.
std::vector<engine::Vec3> ThinningDeltas(const engine::Mesh& ring, float outerRadius) {
  std::vector<engine::Vec3> deltas(ring.positions.size(), engine::Vec3{0});
  for (size_t i = 0; i < ring.positions.size(); ++i) {
    const engine::Vec3& p = ring.positions[i];
    const float r = std::sqrt(p.x * p.x + p.z * p.z);
    // Moves the vertex along its own radius, leaving y alone: at x 0.4 with outer radius 0.5 the
    // offset is 0.1. A vertex on the axis has no direction and would divide by zero, so it keeps a
    // zero offset.
    if (r > 1e-6f) deltas[i] = engine::Vec3{p.x, 0, p.z} * ((outerRadius - r) / r);
  }
  return deltas;
}

}  // namespace

engine::Mesh BuildPartsMesh(std::span<const MeshPart> parts, int slotCount) {
  engine::Mesh out;
  out.name = "ProceduralMesh";
  int slots = slotCount;
  // A part may name a slot beyond the materials listed: slotCount 2 and material 4 give 5 slots.
  for (const MeshPart& part : parts) slots = std::max(slots, part.material + 1);
  std::vector<std::vector<std::uint32_t>> indicesBySlot(static_cast<size_t>(std::max(slots, 1)));
  std::vector<engine::Vec3> thinning;
  bool hasThinning = false;

  // Every part first, so the whole is written into storage of its final size.
  std::vector<engine::Mesh> built;
  built.reserve(parts.size());
  std::size_t vertexCount = 0, indexCount = 0;
  for (const MeshPart& part : parts) {
    built.push_back(BuildPart(part));
    vertexCount += built.back().positions.size();
    indexCount += built.back().indices.size();
  }
  out.positions.reserve(vertexCount);
  out.normals.reserve(vertexCount);
  out.uvs.reserve(vertexCount);
  out.indices.reserve(indexCount);
  thinning.reserve(vertexCount);

  for (std::size_t p = 0; p < parts.size(); ++p) {
    const MeshPart& part = parts[p];
    const engine::Mesh& mesh = built[p];
    // Rotation applies first, then the move, so a part turns about its own centre.
    const engine::Mat4 placement =
        glm::translate(engine::Mat4(1), part.position) * glm::mat4_cast(part.rotation);
    const engine::Quat turn = part.rotation;
    // Taken before this part's vertices go in: after 24 earlier vertices, its index 3 becomes 27.
    const auto base = static_cast<std::uint32_t>(out.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      out.positions.push_back(engine::Vec3(placement * engine::Vec4(mesh.positions[i], 1)));
      out.normals.push_back(turn * mesh.normals[i]);
      out.uvs.push_back(i < mesh.uvs.size() ? mesh.uvs[i] : engine::Vec2{0});
    }
    if (part.shape == Shape::Ring && part.thinningShape) {
      for (const engine::Vec3& d : ThinningDeltas(mesh, part.size.x * 0.5f))
        thinning.push_back(turn * d);
      hasThinning = true;
    } else {
      // Zero offsets hold these vertices still and keep later rings' offsets lined up with their
      // vertices.
      thinning.resize(thinning.size() + mesh.positions.size(), engine::Vec3{0});
    }
    // A negative material falls into slot 0, which exists even for an empty list.
    auto& into = indicesBySlot[static_cast<size_t>(std::max(part.material, 0))];
    for (std::uint32_t index : mesh.indices) into.push_back(base + index);
  }
  // Empty slots still get a submesh, so submesh i stays with material i: 36, 0 and 12 indices give
  // starts 0, 36 and 36.
  for (const auto& indices : indicesBySlot) {
    out.subMeshes.push_back(
        {static_cast<int>(out.indices.size()), static_cast<int>(indices.size())});
    out.indices.insert(out.indices.end(), indices.begin(), indices.end());
  }
  if (hasThinning) out.blendShapes.push_back({"Thin", std::move(thinning)});
  return out;
}

// Materials and parts are read when the renderer is first set up; while it lives, later calls
// return it and ignore changes to either list.
engine::MeshRenderer* ProceduralMesh::Renderer() {
  if (engine::MeshRenderer* built = _renderer.Get()) return built;
  engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = entity().AddComponent<engine::MeshRenderer>();
  const int slotCount = static_cast<int>(materials.size());
  renderer->SetMesh(runtime().GetService<ProceduralMeshCache>().Find(parts, slotCount));
  std::vector<engine::MaterialPtr> slots;
  for (const MaterialSpec& recipe : materials) slots.push_back(SharedMaterials::Find(recipe));
  renderer->SetSharedMaterials(std::move(slots));
  _renderer = renderer;
  return renderer;
}

}  // namespace vantaro
