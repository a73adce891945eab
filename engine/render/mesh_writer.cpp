/*
 * Collects flat-shaded triangles into a mesh, submesh by submesh. The quad and facing methods
 * settle the corner order and pass it down to AddFace, which computes one normal and appends three
 * fresh vertices. Finish hands the mesh over and ends the writer's use.
 */
#include "engine/render/mesh_writer.h"

namespace engine {
namespace {
// Below this doubled area a face is a sliver (a bevel clamped to nothing) and is left out.
constexpr float kSliverArea = 1e-10f;
}  // namespace

MeshWriter::MeshWriter(std::string name) {
  _mesh.name = std::move(name);
  // There is a submesh from the start, so AddVertex and BeginSubMesh can rely on back().
  _mesh.subMeshes.push_back({0, 0});
}

void MeshWriter::BeginSubMesh() {
  if (_mesh.subMeshes.back().indexCount == 0) return;  // the current one is still empty
  _mesh.subMeshes.push_back({static_cast<int>(_mesh.indices.size()), 0});
}

void MeshWriter::AddVertex(const Vec3& p, const Vec3& normal, const Vec2& uv) {
  // The index is the new vertex's own position, so it must be taken before positions grows.
  _mesh.indices.push_back(static_cast<std::uint32_t>(_mesh.positions.size()));
  _mesh.positions.push_back(p);
  _mesh.normals.push_back(normal);
  _mesh.uvs.push_back(uv);
  ++_mesh.subMeshes.back().indexCount;
}

void MeshWriter::AddFace(const Vec3& a, const Vec3& b, const Vec3& c, const Vec2& ua,
                         const Vec2& ub, const Vec2& uc) {
  const Vec3 wound = glm::cross(b - a, c - a);
  const float area = glm::length(wound);
  // Returning here also keeps the division below from a zero length.
  if (area < kSliverArea) return;
  const Vec3 n = wound / area;
  AddVertex(a, n, ua);
  AddVertex(b, n, ub);
  AddVertex(c, n, uc);
}

void MeshWriter::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
  AddFace(a, b, c, {0, 0}, {0, 1}, {1, 1});
}

void MeshWriter::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  AddFace(a, b, c, {0, 0}, {0, 1}, {1, 1});
  // Shares the diagonal a-c with the first triangle and winds the same way.
  AddFace(a, c, d, {0, 0}, {1, 1}, {1, 0});
}

void MeshWriter::AddTriangleFacing(const Vec3& a, const Vec3& b, const Vec3& c,
                                   const Vec3& facing) {
  if (glm::dot(glm::cross(b - a, c - a), facing) >= 0) {
    AddTriangle(a, b, c);
  } else {
    AddTriangle(a, c, b);
  }
}

void MeshWriter::AddQuadFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                               const Vec3& facing) {
  // Only the a, b, c half is tested, so the corners should lie in one plane.
  if (glm::dot(glm::cross(b - a, c - a), facing) >= 0) {
    AddQuad(a, b, c, d);
  } else {
    // Reversing the order around a flips both triangles and keeps the same diagonal.
    AddQuad(a, d, c, b);
  }
}

Mesh MeshWriter::Finish() {
  // A trailing empty submesh is dropped, but a lone one stays even when empty.
  if (_mesh.subMeshes.size() > 1 && _mesh.subMeshes.back().indexCount == 0) {
    _mesh.subMeshes.pop_back();
  }
  return std::move(_mesh);
}

}  // namespace engine
