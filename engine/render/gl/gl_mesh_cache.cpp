/*
 * Turns a CPU mesh into GL buffers on demand and hands back the names to draw with. Get finds the
 * entry by the mesh's address, throws out a copy that is stale and uploads when none is left;
 * DropDead sweeps out entries whose mesh is gone. The weak pointer in an entry tells a living mesh
 * from a dead one without keeping it alive.
 */
#include "engine/render/gl/gl_mesh_cache.h"

#include "engine/render/gl/vertex_weld.h"

namespace engine {
namespace {

// The vertex array of the welded copy: its vertex and index buffers, made and filled.
void UploadWelded(const Welded<Vec3>& welded, GLuint& vertexArray, GLuint& vertices,
                  GLuint& indices) {
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertices);
  glGenBuffers(1, &indices);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(welded.vertices.size() * sizeof(Vec3)),
               welded.vertices.data(), GL_STATIC_DRAW);
  DescribePositions();
  // The vertex array records this binding, so it must still be bound here; a draw then needs the
  // vertex array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(welded.indices.size() * sizeof(std::uint32_t)),
               welded.indices.data(), GL_STATIC_DRAW);
}

static_assert(sizeof(Vec3) == 3 * sizeof(float), "welding compares vertices byte by byte");

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [key, entry] : _entries) Free(entry.gpu);
}

void GlMeshCache::Free(GlMesh& gpu) {
  const GLuint buffers[] = {gpu.positions, gpu.indices};
  glDeleteVertexArrays(1, &gpu.vertexArray);
  glDeleteBuffers(2, buffers);
  // Zeroed names mark the entry as empty, which is what makes Get upload again.
  gpu = {};
}

const GlMesh& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  auto [it, added] = _entries.try_emplace(mesh.get());
  Entry& entry = it->second;
  // A dead mesh whose address a new one took: that is another mesh.
  if (!added && entry.mesh.expired()) Free(entry.gpu);
  // The same mesh changed in place since its upload.
  if (entry.gpu.vertexArray && entry.revision != mesh->revision) Free(entry.gpu);
  if (added || !entry.gpu.vertexArray) {
    entry.mesh = mesh;
    entry.revision = mesh->revision;
    Upload(*mesh, entry.gpu);
  }
  return entry.gpu;
}

void GlMeshCache::Upload(const Mesh& mesh, GlMesh& gpu) {
  UploadWelded(Weld(std::span<const Vec3>(mesh.positions), mesh.indices), gpu.vertexArray,
               gpu.positions, gpu.indices);
  // Unbound so that a later index buffer binding cannot alter this mesh's vertex array.
  glBindVertexArray(0);
  ++_uploads;
}

void GlMeshCache::DropDead() {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->second.mesh.expired()) {
      Free(it->second.gpu);
      // erase returns the following entry, so the loop advances by itself here.
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
