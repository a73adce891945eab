#pragma once
// A low-poly model written as data: boxes, rounded and tapered boxes, cylinders and rings placed in
// the entity's space, each drawn with one of the listed materials. It gives its entity a
// MeshRenderer (the cars' bodies, cabins, wheels and lights, the merge rings) whose material
// slot i holds materials[i].
//
//   {"type": "ProceduralMesh",
//    "materials": [{"name": "Paint/Red", "color": [0.9, 0.2, 0.2, 1]}],
//    "parts": [{"shape": "RoundedBox", "size": [0.9, 0.4, 1.6], "position": [0, 0.35, 0],
//               "bevel": 0.08, "material": 0}]}
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/enum_names.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "src/game/effects/shared_materials.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

namespace procedural_mesh {
enum class Shape { Box = 0, RoundedBox = 1, Cylinder = 2, Ring = 3, TaperedBox = 4 };
inline std::span<const engine::EnumName<Shape>> EnumNames(Shape) {
  static constexpr engine::EnumName<Shape> kNames[] = {{"Box", Shape::Box},
                                                       {"RoundedBox", Shape::RoundedBox},
                                                       {"Cylinder", Shape::Cylinder},
                                                       {"Ring", Shape::Ring},
                                                       {"TaperedBox", Shape::TaperedBox}};
  return kNames;
}
}  // namespace procedural_mesh

struct MeshPart {
  procedural_mesh::Shape shape = procedural_mesh::Shape::Box;
  // Box sizes; a cylinder reads x as its diameter and y as its height, a ring x as its outer
  // and z as its inner diameter.
  engine::Vec3 size{1, 1, 1};
  engine::Vec3 position{0, 0, 0};
  engine::Quat rotation{1, 0, 0, 0};
  float bevel = 0;  // rounded boxes
  // Tapered boxes: how far the top face is drawn in at the +Z end, the -Z end and each side.
  float taperFront = 0;
  float taperBack = 0;
  float taperSides = 0;
  int segments = 12;  // cylinders and rings
  int material = 0;   // slot
  // Rings only: a shape that thins the ring to its outer edge at full weight.
  bool thinningShape = false;

  static void Describe(engine::FieldList<MeshPart>& fields);
  bool operator==(const MeshPart&) const = default;
};

// The parts as one mesh, one submesh per material slot up to the highest slot used.
engine::Mesh BuildPartsMesh(std::span<const MeshPart> parts, int slotCount);

class ProceduralMesh : public engine::Component {
 public:
  static void Describe(engine::FieldList<ProceduralMesh>& fields);

  std::vector<MaterialSpec> materials;
  std::vector<MeshPart> parts;

  // Its renderer, built on first use (others may ask before this component awakes).
  engine::MeshRenderer* Renderer();

 protected:
  void Awake() override { Renderer(); }

 private:
  engine::Ref<engine::MeshRenderer> _renderer;
};

}  // namespace vantaro
