#include "engine/render/gl/gl_mesh_cache.h"

#include "engine/render/gl/vertex_weld.h"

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

// The vertex array of one welded copy: its vertex and index buffers, made and filled.
template <class Vertex>
void UploadWelded(const Welded<Vertex>& welded, GLuint& vertexArray, GLuint& vertices,
                  GLuint& indices, void (*describe)()) {
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertices);
  glGenBuffers(1, &indices);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(welded.vertices.size() * sizeof(Vertex)),
               welded.vertices.data(), GL_STATIC_DRAW);
  describe();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(welded.indices.size() * sizeof(std::uint32_t)),
               welded.indices.data(), GL_STATIC_DRAW);
}

void DescribePosition() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
}

static_assert(sizeof(LitVertex) == 6 * sizeof(float) && sizeof(Vec3) == 3 * sizeof(float),
              "welding compares vertices byte by byte: no padding");

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [key, entry] : _entries) Free(entry.gpu);
}

void GlMeshCache::Free(GlMesh& gpu) {
  const GLuint arrays[] = {gpu.vertexArray, gpu.shadowVertexArray};
  const GLuint buffers[] = {gpu.vertices, gpu.indices, gpu.shadowPositions, gpu.shadowIndices};
  glDeleteVertexArrays(2, arrays);
  glDeleteBuffers(4, buffers);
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

  UploadWelded(Weld(std::span<const LitVertex>(_scratch), mesh.indices), gpu.vertexArray,
               gpu.vertices, gpu.indices, DescribeLitVertex);
  UploadWelded(Weld(std::span<const Vec3>(mesh.positions), mesh.indices), gpu.shadowVertexArray,
               gpu.shadowPositions, gpu.shadowIndices, DescribePosition);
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
