#pragma once
// Procedural low-poly shapes, flat-shaded, centred on the origin, one submesh each.
#include "engine/render/mesh.h"

namespace engine {

Mesh MakeBox(const Vec3& size);
// A box whose edges and corners are cut off by `bevel` (clamped to half the smallest side).
Mesh MakeRoundedBox(const Vec3& size, float bevel);
// Lying in the XZ plane, facing +Y.
Mesh MakePlane(float width, float depth);
// Standing along Y, with faceted sides and both caps.
Mesh MakeCylinder(float radius, float height, int segments);
// A flat annulus in the XZ plane, facing +Y.
Mesh MakeRing(float innerRadius, float outerRadius, int segments);

}  // namespace engine
