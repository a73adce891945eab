#pragma once
// Builds flat-shaded meshes face by face: every triangle gets its own three vertices, so each
// face shows one clean normal (the low-poly look). Faces can be given in either winding with a
// direction they should face; the writer winds them to face it. Faces without area are left out.
#include <string>

#include "engine/render/mesh.h"

namespace engine {

class MeshWriter {
 public:
  explicit MeshWriter(std::string name);

  // Later faces go to a new submesh (drawn with the next material slot).
  void BeginSubMesh();
  // As given: clockwise seen from the front.
  void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
  // a, b, c, d go round the quad's edge in order.
  void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
  void AddTriangleFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& facing);
  void AddQuadFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                     const Vec3& facing);

  Mesh Finish();

 private:
  void AddVertex(const Vec3& p, const Vec3& normal, const Vec2& uv);
  void AddFace(const Vec3& a, const Vec3& b, const Vec3& c, const Vec2& ua, const Vec2& ub,
               const Vec2& uc);

  Mesh _mesh;
};

}  // namespace engine
