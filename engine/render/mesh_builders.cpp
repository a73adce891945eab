/*
 * Builds boxes, planes, cylinders and rings by handing corner points to a MeshWriter, each face
 * with a direction it should look in. The writer settles the winding from that direction, so the
 * corners here need only run in order round a face. The centred convex solids use a face's own
 * centroid as the direction; planes, rings and cylinder caps pass up or down.
 */
#include "engine/render/mesh_builders.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/mesh_writer.h"

namespace engine {
namespace {

// Fewer points enclose no area. MakeCylinder and MakeRing raise smaller counts to this, which also
// keeps OnCircle from dividing by zero.
constexpr int kMinSegments = 3;

Vec3 Centroid(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  return (a + b + c + d) * 0.25f;
}

// A point of the bevelled box: on corner (sx, sy, sz), pushed out fully along `axis` and held
// back by the bevel along the other two.
Vec3 CornerPoint(const Vec3& half, float bevel, const std::array<float, 3>& sign, int axis) {
  Vec3 p;
  // With half (1, 1, 1), bevel 0.2, signs all +1 and axis 0 this gives (1, 0.8, 0.8). With bevel 0
  // every axis gives the same true corner.
  for (int i = 0; i < 3; ++i) p[i] = sign[i] * (i == axis ? half[i] : half[i] - bevel);
  return p;
}

// The six faces, and with a bevel the twelve edge strips and eight corner triangles, of a
// convex box centred on the origin (so every face faces away from the centre).
void WriteBevelledBox(MeshWriter& writer, const Vec3& half, float bevel) {
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (float s : {-1.0f, 1.0f}) {
      auto at = [&](float su, float sv) {
        std::array<float, 3> sign{};
        sign[axis] = s;
        sign[u] = su;
        sign[v] = sv;
        return CornerPoint(half, bevel, sign, axis);
      };
      const Vec3 a = at(-1, -1), b = at(-1, 1), c = at(1, 1), d = at(1, -1);
      writer.AddQuadFacing(a, b, c, d, Centroid(a, b, c, d));
    }
  }
  if (bevel <= 0) return;
  for (int along = 0; along < 3; ++along) {  // the edge strips running along one axis
    const int p = (along + 1) % 3, q = (along + 2) % 3;
    for (float sp : {-1.0f, 1.0f}) {
      for (float sq : {-1.0f, 1.0f}) {
        auto at = [&](float st, int pushed) {
          std::array<float, 3> sign{};
          sign[along] = st;
          sign[p] = sp;
          sign[q] = sq;
          return CornerPoint(half, bevel, sign, pushed);
        };
        // a and b lie on the face across p, c and d on the one across q, so the strip closes the
        // gap between those two faces.
        const Vec3 a = at(-1, p), b = at(1, p), c = at(1, q), d = at(-1, q);
        writer.AddQuadFacing(a, b, c, d, Centroid(a, b, c, d));
      }
    }
  }
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 pick the side in x, y and z: corner 5 is (+1, -1, +1).
    const std::array<float, 3> sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f,
                                    corner & 4 ? 1.0f : -1.0f};
    const Vec3 a = CornerPoint(half, bevel, sign, 0), b = CornerPoint(half, bevel, sign, 1),
               c = CornerPoint(half, bevel, sign, 2);
    writer.AddTriangleFacing(a, b, c, (a + b + c) / 3.0f);
  }
}

Vec3 OnCircle(float radius, float y, int i, int segments) {
  // The remainder brings i = segments back to exactly angle 0, so the last facet ends on the point
  // where the first began, without a crack.
  const float angle = glm::two_pi<float>() * static_cast<float>(i % segments) / segments;
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace

Mesh MakeBox(const Vec3& size) {
  MeshWriter writer("Box");
  WriteBevelledBox(writer, glm::abs(size) * 0.5f, 0);
  return writer.Finish();
}

Mesh MakeRoundedBox(const Vec3& size, float bevel) {
  const Vec3 half = glm::abs(size) * 0.5f;
  // Never negative, thanks to the absolute value above; std::clamp needs its upper bound at or
  // above the lower. At the limit, a cube of side 2 with bevel 1 keeps just its eight corner
  // triangles, since the faces and strips shrink to no area.
  const float limit = std::min({half.x, half.y, half.z});
  MeshWriter writer("RoundedBox");
  WriteBevelledBox(writer, half, std::clamp(bevel, 0.0f, limit));
  return writer.Finish();
}

Mesh MakePlane(float width, float depth) {
  const float hx = std::abs(width) * 0.5f, hz = std::abs(depth) * 0.5f;
  MeshWriter writer("Plane");
  writer.AddQuadFacing({-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}, kUp);
  return writer.Finish();
}

Mesh MakeCylinder(float radius, float height, int segments) {
  segments = std::max(segments, kMinSegments);
  const float r = std::abs(radius), hy = std::abs(height) * 0.5f;
  MeshWriter writer("Cylinder");
  for (int i = 0; i < segments; ++i) {
    const Vec3 a = OnCircle(r, -hy, i, segments), b = OnCircle(r, hy, i, segments),
               c = OnCircle(r, hy, i + 1, segments), d = OnCircle(r, -hy, i + 1, segments);
    writer.AddQuadFacing(a, b, c, d, Centroid(a, b, c, d));
    writer.AddTriangleFacing({0, hy, 0}, b, c, kUp);
    writer.AddTriangleFacing({0, -hy, 0}, a, d, -kUp);
  }
  return writer.Finish();
}

Mesh MakeRing(float innerRadius, float outerRadius, int segments) {
  segments = std::max(segments, kMinSegments);
  // The radii may come in either order or sign: (3, 1) gives the same ring as (1, 3). Equal radii
  // leave no area to draw.
  const float inner = std::min(std::abs(innerRadius), std::abs(outerRadius));
  const float outer = std::max(std::abs(innerRadius), std::abs(outerRadius));
  MeshWriter writer("Ring");
  for (int i = 0; i < segments; ++i) {
    writer.AddQuadFacing(OnCircle(inner, 0, i, segments), OnCircle(outer, 0, i, segments),
                         OnCircle(outer, 0, i + 1, segments), OnCircle(inner, 0, i + 1, segments),
                         kUp);
  }
  return writer.Finish();
}

}  // namespace engine
