/*
 * Checks that the framed lot camera keeps a lot's car corners and exit points inside the
 * viewport's margins, and that a camera which already shows them is left alone. RightLotPoints
 * supplies the world points, and a real engine Camera projects them back at the framed position,
 * so the first test measures what is seen on screen. The last test sends a run of requests through
 * one LotFramingMemo and compares its answers with the plain function's.
 */
#include "src/game/lot/lot_camera_framing.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"

namespace vantaro {
namespace {

// The right-hand lot of the two-lot template: its eight slots (a U of cars), its exit on the
// road and the road beyond it, seen by the lot camera as designed.
std::vector<engine::Vec3> RightLotPoints() {
  // Yaw is in degrees about the vertical axis. The first four slots run back along x 1.8, the next
  // two turn the corner and the last two come forward again along x 5.
  const struct {
    float x, z, yaw;
  } slots[] = {
      {1.8f, -2.9f, 0},        {1.8f, -4.75f, 0},        {1.8f, -6.6f, 0},     {1.8f, -8.45f, 0},
      {2.71f, -9.94f, -64.5f}, {4.44f, -9.71f, -130.7f}, {5.0f, -8.03f, -180}, {5.0f, -6.18f, -180},
  };
  std::vector<engine::Vec3> points;
  for (const auto& slot : slots) {
    // Corners are framed, not slot centres: a centre can be in view while the end of its car is
    // cut off.
    for (const engine::Vec3& corner :
         CarFootprintCorners({slot.x, 0, slot.z}, engine::QuatFromEulerDegrees({0, slot.yaw, 0}))) {
      points.push_back(corner);
    }
  }
  points.push_back({1.8f, 0, 0});
  // The camera looks along +z, tilted down, so the point with the largest z sits near the top of
  // the picture and tests the HUD limit.
  points.push_back({1.8f, 0, 2.5f});
  return points;
}

TEST(LotCameraFramingTest, EveryCornerOfTheLotIsInViewClearOfTheHudAndBannerOnEachPortraitShape) {
  const engine::Vec3 designed{3.4f, 15, -11.5f};
  const engine::Quat rotation = engine::QuatFromEulerDegrees({55, 0, 0});
  const std::vector<engine::Vec3> points = RightLotPoints();
  const struct {
    const char* name;
    int width, height;
  } screens[] = {{"9:16", 1080, 1920}, {"3:4", 1080, 1440}, {"9:19.5", 1080, 2340}};
  // Without a banner, and with the ad banner's strip (150 of 1080 across, scaled by the width).
  for (const float bannerOverWidth : {0.0f, 150.0f / 1080}) {
    for (const auto& screen : screens) {
      engine::Runtime runtime;
      engine::Entity* entity = runtime.CreateEntity("LotCamera");
      engine::Camera* camera = entity->AddComponent<engine::Camera>();
      camera->SetTargetSize(screen.width, screen.height);
      camera->SetFieldOfView(60);
      LotFramingView view;
      view.aspect = camera->Aspect();
      // The strip is known as a share of the width and the view wants a share of the height, hence
      // the factor of width over height. At 1080 x 1920 that is 150/1080 x 0.5625 = 0.078, which
      // is 150 of 1920 pixels.
      view.coveredBottomShare = bannerOverWidth * view.aspect;
      entity->transform().SetPositionAndRotation(
          FramedCameraPosition(designed, rotation, points, view), rotation);
      for (const engine::Vec3& point : points) {
        const engine::Vec3 seen = camera->WorldToViewportPoint(point);
        // Depth has to be checked as well, because a point behind the camera can still project to
        // x and y values within the limits.
        EXPECT_GT(seen.z, 0) << screen.name;
        EXPECT_GE(seen.x, view.marginShare - 1e-4f) << screen.name << " left of " << point.x;
        EXPECT_LE(seen.x, 1 - view.marginShare + 1e-4f) << screen.name << " right of " << point.x;
        // Viewport y grows upwards, so the banner raises the lower bound and the HUD lowers the
        // upper one.
        EXPECT_GE(seen.y, view.marginShare + view.coveredBottomShare - 1e-4f)
            << screen.name << " below or under the banner, at z " << point.z;
        EXPECT_LE(seen.y, 1 - view.hudShare + 1e-4f)
            << screen.name << " under the HUD, at z " << point.z;
      }
    }
  }
}

TEST(LotCameraFramingTest, ACameraThatAlreadyShowsTheLotStaysWhereItWasPlaced) {
  const engine::Vec3 designed{3.4f, 40, -30};
  const engine::Quat rotation = engine::QuatFromEulerDegrees({55, 0, 0});
  LotFramingView view;
  view.aspect = 3.0f / 4.0f;
  // The comparison is exact: a camera that needs no move must get its own position back, without
  // rounding. The next line asks the same with no points to frame.
  EXPECT_EQ(FramedCameraPosition(designed, rotation, RightLotPoints(), view), designed);
  EXPECT_EQ(FramedCameraPosition(designed, rotation, {}, view), designed);
}

// Each input changed in turn, then back: the memo must answer what the function answers, never
// the answer of the inputs before.
TEST(LotCameraFramingTest, TheMemoAnswersAsTheFunctionAfterEachInputChanges) {
  const engine::Quat rotation = engine::QuatFromEulerDegrees({55, 0, 0});
  std::vector<engine::Vec3> wider = RightLotPoints();
  // Far to the side of the lot and behind it, so the framing has something new to fit in.
  wider.push_back({12, 0, -20});
  LotFramingView narrow;
  narrow.aspect = 9.0f / 19.5f;
  LotFramingView banner;
  banner.coveredBottomShare = 0.1f;
  // The second entry repeats the first, where a stored answer may be reused. The last returns to
  // the first after other requests, so an answer kept from the entry before it would be wrong.
  const struct {
    engine::Vec3 designed;
    engine::Quat rotation;
    std::vector<engine::Vec3> points;
    LotFramingView view;
  } asks[] = {
      {{3.4f, 15, -11.5f}, rotation, RightLotPoints(), {}},
      {{3.4f, 15, -11.5f}, rotation, RightLotPoints(), {}},  // the same again
      {{3.4f, 16, -11.5f}, rotation, RightLotPoints(), {}},
      {{3.4f, 16, -11.5f}, engine::QuatFromEulerDegrees({60, 0, 0}), RightLotPoints(), {}},
      {{3.4f, 16, -11.5f}, rotation, wider, {}},
      {{3.4f, 16, -11.5f}, rotation, RightLotPoints(), narrow},
      {{3.4f, 16, -11.5f}, rotation, RightLotPoints(), banner},
      {{3.4f, 16, -11.5f}, rotation, {}, banner},
      {{3.4f, 15, -11.5f}, rotation, RightLotPoints(), {}},
  };
  // One memo serves the whole loop; a new one for each request would have no earlier answer to
  // confuse with the current one.
  LotFramingMemo memo;
  for (std::size_t i = 0; i < std::size(asks); ++i) {
    const auto& ask = asks[i];
    EXPECT_EQ(memo.FramedCameraPosition(ask.designed, ask.rotation, ask.points, ask.view),
              FramedCameraPosition(ask.designed, ask.rotation, ask.points, ask.view))
        << "ask " << i;
  }
}

}  // namespace
}  // namespace vantaro
