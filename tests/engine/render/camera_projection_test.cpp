/*
 * Checks the camera's mapping between world points and pixels in both directions, against
 * positions worked out by hand. Points are projected and compared with known pixels, pixels are
 * unprojected and projected back, and rays are followed to the ground. Mirroring and partial
 * viewports are laid over the same setups. The last test covers how the main camera is chosen from
 * marks, tags and active state. The fixture creates its cameras as components of entities in one
 * runtime per test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// The first tolerance is in pixels, the second in world units.
constexpr float kPixelTolerance = 0.05f;
constexpr float kWorldTolerance = 1e-3f;

void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance,
                const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraProjectionTest : public ::testing::Test {
 protected:
  Runtime runtime;

  // Default lens (60 degrees vertical) on the default 1080x1920 portrait target.
  Camera* MakeCamera(const Vec3& position, const Vec3& eulerDegrees) {
    Entity* e = runtime.CreateEntity("camera");
    e->transform().SetPosition(position);
    e->transform().SetEulerAngles(eulerDegrees);
    return e->AddComponent<Camera>();
  }
};

// `screen` holds pixel x and y, with y growing upwards, and in z the depth along the view
// direction. Depth is not the distance to the point: the edge points lie further off than 10 yet
// have z 10.
struct KnownPoint {
  const char* what;
  Vec3 world;
  Vec3 screen;
};

// For the point (1, 2, 4) the half height at depth 4 is 4 tan 30 = 2.3094, so y = 960 + 960 * 2 /
// 2.3094 = 1791.38. The half width is 1.2990, so x = 540 + 540 / 1.2990 = 955.69.
TEST_F(CameraProjectionTest, LookingDownPlusZKnownPointsLandOnKnownPixels) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  // Edges at depth 10: half height 10 tan 30 = 5.7735, half width that x 9/16 = 3.2476.
  const std::vector<KnownPoint> points = {
      {"ahead", {0, 0, 10}, {540, 960, 10}},
      {"top edge", {0, 5.773503f, 10}, {540, 1920, 10}},
      {"bottom edge", {0, -5.773503f, 10}, {540, 0, 10}},
      {"left edge", {-3.247595f, 0, 10}, {0, 960, 10}},
      {"right edge", {3.247595f, 0, 10}, {1080, 960, 10}},
      {"up right, near", {1, 2, 4}, {955.6922f, 1791.3844f, 4}},
  };
  for (const KnownPoint& p : points) {
    ExpectNear(camera->WorldToScreenPoint(p.world), p.screen, kPixelTolerance, p.what);
  }
  // The sign of z is what tells a point behind the camera from one ahead.
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0) << "behind the camera";
}

TEST_F(CameraProjectionTest, LookingDownAt55DegreesKnownPointsLandOnKnownPixels) {
  // Behind and above the lot, pitched down 55 degrees, as levels place it.
  Camera* camera = MakeCamera({0, 10, -7}, {55, 0, 0});
  // Forward is (0, -sin 55, cos 55) = (0, -0.8192, 0.5736), so 10 ahead of (0, 10, -7) is (0,
  // 1.8085, -1.2642). The view's centre meets the ground at depth 10 / sin 55 = 12.2077.
  const std::vector<KnownPoint> points = {
      {"10 ahead", {0, 1.8084796f, -1.2642356f}, {540, 960, 10}},
      {"10 ahead, 2 up the view", {0, 2.9556324f, 0.3740685f}, {540, 1292.5538f, 10}},
      {"10 ahead, 1 right", {1, 1.8084796f, -1.2642356f}, {706.2769f, 960, 10}},
      {"ground at the view's centre", {0, 0, 0.0020754f}, {540, 960, 12.207746f}},
  };
  for (const KnownPoint& p : points) {
    ExpectNear(camera->WorldToScreenPoint(p.world), p.screen, kPixelTolerance, p.what);
  }
  // The near ground (the lot) fills the lower half, the far ground (the road) the upper half.
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -3}).y, 960);
  EXPECT_GT(camera->WorldToScreenPoint({0, 0, 8}).y, 960);
}

TEST_F(CameraProjectionTest, MirroredCameraFlipsXAroundTheViewportCentre) {
  struct Case {
    const char* what;
    ViewportRect rect;
    // Pixel x of the viewport's middle: for the right half, 1080 * (0.5 + 0.5 / 2) = 810. A plain
    // x of 900 is then mirrored to 720.
    float centreX;
  };
  const std::vector<Case> cases = {
      {"full screen", {0, 0, 1, 1}, 540},
      {"right half", {0.5f, 0, 0.5f, 1}, 810},
  };
  const std::vector<Vec3> points = {{1, 2, 4}, {-2, 0.5f, 9}, {0.3f, -1, 3}, {0, 0, 20}};
  for (const Case& c : cases) {
    Camera* camera = MakeCamera({0, 10, -7}, {55, 0, 0});
    camera->SetRect(c.rect);
    for (const Vec3& p : points) {
      camera->SetMirrored(false);
      const Vec3 plain = camera->WorldToScreenPoint(p);
      camera->SetMirrored(true);
      const Vec3 mirrored = camera->WorldToScreenPoint(p);
      ExpectNear(mirrored, {2 * c.centreX - plain.x, plain.y, plain.z}, kPixelTolerance, c.what);
    }
    // Mirroring reverses the winding of triangles on screen, so face culling has to be inverted
    // along with it. The flag is still set from the last point of the loop.
    EXPECT_TRUE(camera->InvertCulling()) << c.what;
    camera->SetMirrored(false);
    EXPECT_FALSE(camera->InvertCulling()) << c.what;
  }
}

TEST_F(CameraProjectionTest, ScreenToWorldMeetsKnownPointsAndRoundTrips) {
  Camera* straight = MakeCamera({0, 0, 0}, {0, 0, 0});
  ExpectNear(straight->ScreenToWorldPoint({540, 960, 10}), {0, 0, 10}, kWorldTolerance, "centre");
  ExpectNear(straight->ScreenToWorldPoint({0, 960, 10}), {-3.247595f, 0, 10}, kWorldTolerance,
             "left edge");
  // The pixel that showed the left edge now shows the world's right edge, so unprojection has to
  // undo the mirroring too.
  straight->SetMirrored(true);
  ExpectNear(straight->ScreenToWorldPoint({0, 960, 10}), {3.247595f, 0, 10}, kWorldTolerance,
             "left edge, mirrored");

  struct Setup {
    const char* what;
    bool mirrored;
    ViewportRect rect;
  };
  const std::vector<Setup> setups = {
      {"plain", false, {0, 0, 1, 1}},
      {"mirrored", true, {0, 0, 1, 1}},
      {"inset viewport", false, {0.1f, 0.25f, 0.6f, 0.5f}},
  };
  // All four points lie outside the inset viewport, which spans x 108 to 756 and y 480 to 1440, so
  // neither direction may clamp to it.
  const std::vector<Vec3> screens = {
      {0, 0, 0.5f}, {1080, 1920, 3}, {123, 1500, 50}, {700, 20, 400}};
  for (const Setup& s : setups) {
    Camera* camera = MakeCamera({2, 10, -7}, {55, 20, 0});
    camera->SetMirrored(s.mirrored);
    camera->SetRect(s.rect);
    for (const Vec3& screen : screens) {
      const Vec3 world = camera->ScreenToWorldPoint(screen);
      // The allowance grows with depth to absorb float error: 0.05 pixels close up, 0.09 at depth
      // 400.
      ExpectNear(camera->WorldToScreenPoint(world), screen, 0.05f + screen.z * 1e-4f, s.what);
    }
  }
}

TEST_F(CameraProjectionTest, ScreenPointToRayStartsOnTheNearPlaneAndHitsTheGroundSeenThere) {
  Camera* camera = MakeCamera({0, 10, -7}, {55, 0, 0});
  const Ray centre = camera->ScreenPointToRay({540, 960, 0});
  ExpectNear(centre.direction, camera->transform().Forward(), 1e-4f, "centre direction");
  // 0.3 is the near distance of the default lens.
  ExpectNear(centre.origin, Vec3(0, 10, -7) + camera->transform().Forward() * 0.3f, 1e-4f,
             "starts on the near plane");

  const Vec3 ground{1.5f, 0, 2};
  const Vec3 screen = camera->WorldToScreenPoint(ground);
  const Ray ray = camera->ScreenPointToRay(screen);
  // Solves origin.y + t * direction.y = 0 for t. The ray points downwards, so direction.y is
  // negative and t comes out positive.
  const float distance = -ray.origin.y / ray.direction.y;  // down to y = 0
  ExpectNear(ray.GetPoint(distance), ground, kWorldTolerance, "ground hit");
}

TEST_F(CameraProjectionTest, MainIsTheMarkedLiveCameraElseTheTaggedOne) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* tagged = MakeCamera({0, 0, 0}, {0, 0, 0});
  tagged->entity().SetTag(Camera::kMainCameraTag);
  Camera* other = MakeCamera({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(Camera::Main(), tagged);

  other->MakeMain();
  EXPECT_EQ(Camera::Main(), other);
  tagged->MakeMain();
  // Marking a camera has to clear the mark on the previous one.
  EXPECT_FALSE(other->IsMarkedMain()) << "only one camera is marked main";

  // `tagged` keeps both its mark and its tag here, yet neither counts while its entity is
  // inactive.
  tagged->entity().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr) << "an inactive camera is not main, and other is untagged";
  other->entity().SetTag(Camera::kMainCameraTag);
  EXPECT_EQ(Camera::Main(), other);
}

}  // namespace
}  // namespace engine
