#include "engine/render/gl/shadow_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// The depth on the projection's clip scale of a point `depth` ahead on the view axis.
float ClipDepth(const Mat4& projection, float depth) {
  const Vec4 p = projection * Vec4(0, 0, depth, 1);
  return std::abs(p.w) > 1e-7f ? p.z / p.w : 1.0f;
}

// How far ahead the projection's near plane lies, found back through its inverse.
float NearDepth(const Mat4& inverseProjection) {
  const Vec4 p = inverseProjection * Vec4(0, 0, -1, 1);
  return std::abs(p.w) > 1e-7f ? p.z / p.w : 0.0f;
}

}  // namespace

ShadowFit FitShadow(const Mat4& cameraView, const Mat4& cameraProjection,
                    const Vec3& lightDirection, float distance, int mapSize, float casterReach) {
  const Mat4 inverseProjection = glm::inverse(cameraProjection);
  const float nearDepth = NearDepth(inverseProjection);
  const float farZ = ClipDepth(cameraProjection, std::max(distance, nearDepth + 1e-3f));
  const Mat4 cameraToWorld = glm::inverse(cameraView);

  std::array<Vec3, 8> corners;
  int n = 0;
  for (float z : {-1.0f, std::min(farZ, 1.0f)}) {
    for (float y : {-1.0f, 1.0f}) {
      for (float x : {-1.0f, 1.0f}) {
        const Vec4 v = inverseProjection * Vec4(x, y, z, 1);
        corners[n++] = Vec3(cameraToWorld * (v / v.w));
      }
    }
  }
  Vec3 center(0);
  for (const Vec3& c : corners) center += c;
  center /= 8.0f;
  float radius = 0;
  for (const Vec3& c : corners) radius = std::max(radius, glm::distance(c, center));
  radius = std::max(radius, 1e-3f);

  const Vec3 forward = glm::normalize(lightDirection);
  const Vec3 up = std::abs(forward.y) > 0.99f ? kForward : kUp;
  const Mat4 lightView = glm::lookAtLH(Vec3(0), forward, up);

  // Whole texels only, measured in the light's own frame. The map is one texel wider than the
  // sphere on each side, so moving by up to a texel never cuts the sphere.
  const float texels = static_cast<float>(std::max(mapSize, 4));
  const float half = radius * texels / (texels - 2);
  const float texel = 2 * half / texels;
  Vec3 c = Vec3(lightView * Vec4(center, 1));
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;

  const Mat4 projection = glm::orthoLH_NO(c.x - half, c.x + half, c.y - half, c.y + half,
                                          c.z - radius - casterReach, c.z + radius);
  return {projection * lightView, texel};
}

}  // namespace engine
