#pragma once
// The meshes built from parts lists, kept for the runtime's life and found by value: every car
// of a kind, and every car re-skinned to it, shares one mesh rather than building its own.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/mesh.h"
#include "src/game/effects/procedural_mesh.h"

namespace vantaro {

class ProceduralMeshCache final : public engine::Service {
 public:
  explicit ProceduralMeshCache(engine::Runtime&) {}

  // BuildPartsMesh(parts, slotCount), built on the first request for equal parts.
  std::shared_ptr<const engine::Mesh> Find(std::span<const MeshPart> parts, int slotCount);
  int Size() const { return static_cast<int>(_entries.size()); }

 private:
  struct Entry {
    std::size_t hash;
    int slotCount;
    std::vector<MeshPart> parts;
    std::shared_ptr<const engine::Mesh> mesh;
  };
  std::vector<Entry> _entries;
};

}  // namespace vantaro
