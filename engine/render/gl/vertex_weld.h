#pragma once
// Vertices equal in every byte the GPU reads become one, and the indices point at the one kept.
// Flat-shaded meshes list each face's corners apart (each with its face's normal); the GPU
// reads positions only, so every corner of a model that several faces share becomes one.
// Under a software GL each vertex shaded is CPU time, and an indexed draw shades a repeated
// vertex once.
//
//   Welded<Vec3> welded = Weld(std::span<const Vec3>(mesh.positions), mesh.indices);
//
// The indices keep their count and order, so submesh ranges stay valid. An index past the
// end of the vertices (a malformed mesh) points at the first vertex.
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

template <class Vertex>
struct Welded {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

template <class Vertex>
Welded<Vertex> Weld(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
  // Compared byte by byte: a vertex type with padding would compare its padding too.
  static_assert(std::is_trivially_copyable_v<Vertex>);
  Welded<Vertex> out;
  out.indices.reserve(indices.size());
  std::unordered_map<std::string_view, std::uint32_t> kept;  // bytes of an input vertex
  kept.reserve(vertices.size());
  std::vector<std::uint32_t> remap(vertices.size(), 0);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const std::string_view bytes(reinterpret_cast<const char*>(&vertices[i]), sizeof(Vertex));
    const auto [at, added] =
        kept.try_emplace(bytes, static_cast<std::uint32_t>(out.vertices.size()));
    if (added) out.vertices.push_back(vertices[i]);
    remap[i] = at->second;
  }
  for (const std::uint32_t index : indices) {
    out.indices.push_back(index < remap.size() ? remap[index] : 0);
  }
  return out;
}

}  // namespace engine
