#include "src/game/effects/tapered_box.h"

#include <algorithm>
#include <array>

#include "engine/render/mesh_writer.h"

namespace vantaro {

engine::Mesh MakeTaperedBox(const engine::Vec3& size, const Taper& taper) {
  using engine::Vec3;
  const Vec3 half = size * 0.5f;
  const float sides = std::clamp(taper.sides, 0.0f, half.x);
  const float front = std::clamp(taper.front, 0.0f, size.z);
  const float back = std::clamp(taper.back, 0.0f, size.z - front);
  const float topLeft = -half.x + sides, topRight = half.x - sides;
  const float topFront = half.z - front, topBack = -half.z + back;

  // Corners counted round from back left, bottom then top.
  const std::array<Vec3, 4> bottom = {Vec3{-half.x, -half.y, -half.z},
                                      Vec3{half.x, -half.y, -half.z}, Vec3{half.x, -half.y, half.z},
                                      Vec3{-half.x, -half.y, half.z}};
  const std::array<Vec3, 4> top = {Vec3{topLeft, half.y, topBack}, Vec3{topRight, half.y, topBack},
                                   Vec3{topRight, half.y, topFront},
                                   Vec3{topLeft, half.y, topFront}};
  // Faces are wound away from the corners' middle: inside the solid however far it tapers
  // (the origin can lie on a steep side's plane).
  Vec3 centre{0};
  for (int i = 0; i < 4; ++i) centre += (bottom[i] + top[i]) * 0.125f;
  engine::MeshWriter writer("TaperedBox");
  writer.AddQuadFacing(bottom[0], bottom[1], bottom[2], bottom[3], {0, -1, 0});
  writer.AddQuadFacing(top[0], top[1], top[2], top[3], {0, 1, 0});
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const Vec3 middle = (bottom[i] + bottom[j] + top[i] + top[j]) * 0.25f;
    // A side closed to a ridge leaves a triangle.
    writer.AddQuadFacing(bottom[i], bottom[j], top[j], top[i], middle - centre);
  }
  return writer.Finish();
}

}  // namespace vantaro
