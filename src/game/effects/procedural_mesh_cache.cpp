/*
 * Looks up a mesh by the contents of its parts list and slot count, building and storing it on a
 * miss. A hash narrows the search and a full comparison decides. Entries are only ever added here,
 * and their meshes are const because several renderers may hold the same one.
 */
#include "src/game/effects/procedural_mesh_cache.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace vantaro {
namespace {

void Mix(std::size_t& hash, std::uint32_t value) { hash = (hash ^ value) * 1099511628211ull; }
void Mix(std::size_t& hash, float value) { Mix(hash, std::bit_cast<std::uint32_t>(value)); }

// Tapers are left out, so lists differing only in those share a hash and are told apart by the
// comparison in Find. Equal hashes alone never prove equal parts.
std::size_t HashOf(std::span<const MeshPart> parts, int slotCount) {
  std::size_t hash = 14695981039346656037ull;
  Mix(hash, static_cast<std::uint32_t>(slotCount));
  for (const MeshPart& p : parts) {
    Mix(hash, static_cast<std::uint32_t>(p.shape));
    for (float v : {p.size.x, p.size.y, p.size.z, p.position.x, p.position.y, p.position.z,
                    p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w, p.bevel}) {
      Mix(hash, v);
    }
    Mix(hash, static_cast<std::uint32_t>(p.segments));
    Mix(hash, static_cast<std::uint32_t>(p.material));
    Mix(hash, static_cast<std::uint32_t>(p.thinningShape));
  }
  return hash;
}

}  // namespace

std::shared_ptr<const engine::Mesh> ProceduralMeshCache::Find(std::span<const MeshPart> parts,
                                                              int slotCount) {
  const std::size_t hash = HashOf(parts, slotCount);
  for (const Entry& e : _entries) {
    if (e.hash == hash && e.slotCount == slotCount &&
        std::equal(e.parts.begin(), e.parts.end(), parts.begin(), parts.end())) {
      return e.mesh;
    }
  }
  auto mesh = std::make_shared<const engine::Mesh>(BuildPartsMesh(parts, slotCount));
  // The entry copies the parts, since the span belongs to the caller and may not outlive the call.
  _entries.push_back({hash, slotCount, {parts.begin(), parts.end()}, mesh});
  return mesh;
}

}  // namespace vantaro
