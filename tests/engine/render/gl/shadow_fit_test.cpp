/*
 * Checks that the fitted shadow map covers what a camera sees up to the shadow distance, and that
 * it moves only in whole texels. Both tests build a view matrix from an eye and a pitch, pass it
 * to FitShadow with the same projection and sun, and then push world points through the resulting
 * viewProjection. The first asks whether points fall inside the clip cube, the second how far one
 * point shifts between two fits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/gl/shadow_fit.h"

namespace engine {
namespace {

constexpr int kMapSize = 1024;

Mat4 ViewFrom(const Vec3& eye, float pitchDegrees) {
  // The pose places the camera in the world, rotation first and then translation; a view matrix
  // goes the other way, hence the inverse.
  const Mat4 pose =
      glm::translate(Mat4(1.0f), eye) * glm::mat4_cast(QuatFromEulerDegrees({pitchDegrees, 0, 0}));
  return glm::inverse(pose);
}

const Mat4 kProjection = glm::perspectiveLH_NO(60 * kDegToRad, 9.0f / 16.0f, 0.3f, 1000.0f);
const Vec3 kSun = glm::normalize(Vec3(-0.4f, -1.0f, 0.55f));

bool InsideMap(const ShadowFit& fit, const Vec3& world) {
  const Vec4 clip = fit.viewProjection * Vec4(world, 1);
  // There is no divide by w, so the test holds only while viewProjection leaves w at 1, as an
  // orthographic projection does.
  return std::abs(clip.x) <= 1 && std::abs(clip.y) <= 1 && std::abs(clip.z) <= 1;
}

TEST(ShadowFitTest, TheMapHoldsWhatTheCameraSeesWithinTheDistance) {
  const Vec3 eye(0, 20, -8);
  const Mat4 view = ViewFrom(eye, 55);
  const float distance = 40;
  const ShadowFit fit = FitShadow(view, kProjection, kSun, distance, kMapSize);
  const Mat4 cameraToWorld = glm::inverse(view);
  // Points across the camera's view at depths up to the shadow distance.
  for (float depth : {0.3f, 5.0f, 20.0f, 39.9f}) {
    for (float x : {-1.0f, 0.0f, 1.0f}) {
      for (float y : {-1.0f, 0.0f, 1.0f}) {
        // In this left-handed projection clip w equals the view depth, so z / depth is the
        // normalised depth at that distance. Unprojecting it with x and y at -1, 0 and 1 gives the
        // frustum's corners, edge middles and centre.
        const Vec4 ahead = glm::inverse(kProjection) *
                           Vec4(x, y, (kProjection * Vec4(0, 0, depth, 1)).z / depth, 1);
        const Vec3 world = Vec3(cameraToWorld * (ahead / ahead.w));
        EXPECT_TRUE(InsideMap(fit, world)) << "depth " << depth << " at " << x << "," << y;
        // A caster a few metres towards the sun still lands in the map.
        EXPECT_TRUE(InsideMap(fit, world - kSun * 10.0f)) << "caster over depth " << depth;
      }
    }
  }
  // A point 200 units away, five times the shadow distance, must fall outside, or a fit that
  // covered everything would pass.
  EXPECT_FALSE(InsideMap(fit, eye + Vec3(0, 0, 200)));
}

TEST(ShadowFitTest, MovingTheCameraMovesTheMapByWholeTexels) {
  const float distance = 40;
  const ShadowFit a = FitShadow(ViewFrom({0, 20, -8}, 55), kProjection, kSun, distance, kMapSize);
  for (float step : {0.013f, 0.21f, 1.7f}) {
    const ShadowFit b =
        FitShadow(ViewFrom({step, 20, -8 + step}, 55), kProjection, kSun, distance, kMapSize);
    // One fixed world point, seen in both maps: it sits a whole number of texels apart.
    const Vec3 probe(3, 0, 7);
    const Vec4 pa = a.viewProjection * Vec4(probe, 1), pb = b.viewProjection * Vec4(probe, 1);
    for (int axis = 0; axis < 2; ++axis) {
      // Clip space is 2 wide across the map, so half the difference times 1024 counts texels: a
      // shift of 2/1024 is exactly one.
      const float texels = (pb[axis] - pa[axis]) * 0.5f * kMapSize;
      EXPECT_NEAR(texels, std::round(texels), 1e-2) << "step " << step << " axis " << axis;
    }
  }
}

}  // namespace
}  // namespace engine
