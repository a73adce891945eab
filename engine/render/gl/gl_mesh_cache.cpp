#include "engine/render/gl/gl_mesh_cache.h"

namespace engine {
namespace {

// A hand-made mesh may come without normals: give each vertex the sum of its faces' normals.
void FillMissingNormals(const Mesh& mesh, std::vector<LitVertex>& vertices) {
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    const Vec3 n = glm::cross(vertices[b].position - vertices[a].position,
                              vertices[c].position - vertices[a].position);
    vertices[a].normal += n;
    vertices[b].normal += n;
    vertices[c].normal += n;
  }
}

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [key, entry] : _entries) Free(entry.gpu);
}

void GlMeshCache::Free(GlMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vertexArray);
  glDeleteBuffers(1, &gpu.vertices);
  glDeleteBuffers(1, &gpu.indices);
  gpu = {};
}

const GlMesh& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
  auto [it, added] = _entries.try_emplace(mesh.get());
  Entry& entry = it->second;
  // A dead mesh whose address a new one took: that is another mesh.
  if (!added && entry.mesh.expired()) Free(entry.gpu);
  if (added || !entry.gpu.vertexArray) {
    entry.mesh = mesh;
    Upload(*mesh, entry.gpu);
  }
  return entry.gpu;
}

void GlMeshCache::Upload(const Mesh& mesh, GlMesh& gpu) {
  const bool hasNormals = mesh.normals.size() == mesh.positions.size();
  _scratch.resize(mesh.positions.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    _scratch[i] = {mesh.positions[i], hasNormals ? mesh.normals[i] : Vec3(0)};
  }
  if (!hasNormals) FillMissingNormals(mesh, _scratch);

  glGenVertexArrays(1, &gpu.vertexArray);
  glGenBuffers(1, &gpu.vertices);
  glGenBuffers(1, &gpu.indices);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_scratch.size() * sizeof(LitVertex)),
               _scratch.data(), GL_STATIC_DRAW);
  DescribeLitVertex();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  ++_uploads;
}

void GlMeshCache::DropDead() {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->second.mesh.expired()) {
      Free(it->second.gpu);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
