#pragma once
// The GPU copy of each mesh, uploaded the first time a mesh is drawn and kept while the mesh
// lives. A mesh is known by its identity (the shared mesh object) and its revision: a mesh
// changed in place (its revision raised) is uploaded again. Copies of meshes that died are
// freed at the end of the frame.
//
// The copy holds positions only, welded, so a box's 36 corners are 8: faces are shaded flat
// from their own plane, so the normals stay on the CPU. It keeps the mesh's index order, so a
// submesh's index range draws the same faces.
#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/gl_buffers.h"
#include "engine/render/mesh.h"

namespace engine {

struct GlMesh {
  GLuint vertexArray = 0;  // positions at location 0
  GLuint positions = 0;
  GLuint indices = 0;
};

class GlMeshCache {
 public:
  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  const GlMesh& Get(const std::shared_ptr<const Mesh>& mesh);
  void DropDead();
  int Size() const { return static_cast<int>(_entries.size()); }
  int Uploads() const { return _uploads; }  // how many meshes were sent to the GPU in all

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    std::uint64_t revision = 0;
    GlMesh gpu;
  };
  void Upload(const Mesh& mesh, GlMesh& gpu);
  static void Free(GlMesh& gpu);

  std::unordered_map<const Mesh*, Entry> _entries;
  int _uploads = 0;
};

}  // namespace engine
