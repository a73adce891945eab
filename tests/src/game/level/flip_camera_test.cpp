/*
 * Measures the mirror by projected points rather than by matrices: a flipped point must land at
 * the target width minus its plain x, with y unchanged. The fixture puts the camera and the flip
 * component on one entity, tagged as main; the first two tests toggle the flip, project again and
 * compare within 0.05, and the third follows the mirror from one camera to another.
 */
#include "src/game/level/flip_camera.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace vantaro {
namespace {

class FlipCameraTest : public ::testing::Test {
 protected:
  FlipCameraTest() {
    cameraEntity = runtime.CreateEntity("LevelCamera");
    cameraEntity->SetTag(engine::Camera::kMainCameraTag);
    cameraEntity->transform().SetPosition({0, 14, -9});
    cameraEntity->transform().SetEulerAngles({55, 0, 0});
    camera = cameraEntity->AddComponent<engine::Camera>();
    flip = cameraEntity->AddComponent<FlipCamera>();
  }

  engine::Runtime runtime;
  engine::Entity* cameraEntity = nullptr;
  engine::Camera* camera = nullptr;
  FlipCamera* flip = nullptr;
};

TEST_F(FlipCameraTest, FlippedCameraMirrorsWorldToScreenLeftToRight) {
  const engine::Vec3 points[] = {{3, 0, 2}, {-2, 0, 6}, {0.5f, 1, 0}};
  std::vector<engine::Vec3> plain;
  for (const auto& p : points) plain.push_back(camera->WorldToScreenPoint(p));

  flip->ToggleFlip(true);
  for (size_t i = 0; i < plain.size(); ++i) {
    const engine::Vec3 mirrored = camera->WorldToScreenPoint(points[i]);
    // On a target 1000 wide, a plain x of 700 must become 300, while one of 500 stays where it is.
    EXPECT_NEAR(mirrored.x, camera->TargetWidth() - plain[i].x, 0.05f) << i;
    EXPECT_NEAR(mirrored.y, plain[i].y, 0.05f) << i;
  }
  EXPECT_TRUE(camera->InvertCulling()) << "the mirror turns the winding round";

  flip->ToggleFlip(false);
  EXPECT_NEAR(camera->WorldToScreenPoint(points[0]).x, plain[0].x, 0.05f);
  EXPECT_FALSE(camera->InvertCulling());
}

TEST_F(FlipCameraTest, EachRenderStartsFromTheLensSoTheMirrorNeverDoublesBack) {
  const engine::Vec3 right{3, 0, 2};
  flip->ToggleFlip(true);
  const float mirroredX = camera->WorldToScreenPoint(right).x;
  // Something left a projection of its own on the camera; the next cull replaces it.
  camera->SetProjectionOverride(engine::Mat4(1.0f));
  // More than one frame runs, because a mirror laid over the previous frame's mirrored result
  // would swing x back to the plain side on alternate frames.
  runtime.RunFrames(3);
  EXPECT_FALSE(camera->HasProjectionOverride());
  EXPECT_NEAR(camera->WorldToScreenPoint(right).x, mirroredX, 0.05f);
}

TEST_F(FlipCameraTest, ToggleFlipMovesTheMirrorToTheMainCamera) {
  engine::Entity* other = runtime.CreateEntity("OtherCamera");
  auto* main = other->AddComponent<engine::Camera>();
  // The main camera changes after the flip component was added, so the toggle has to look it up
  // when called.
  main->MakeMain();

  flip->ToggleFlip(true);
  EXPECT_EQ(flip->Camera(), main);
  EXPECT_TRUE(main->IsMirrored());
  EXPECT_FALSE(camera->IsMirrored()) << "the camera it left is no longer mirrored";

  runtime.Destroy(cameraEntity);
  runtime.Tick();
  EXPECT_FALSE(main->IsMirrored()) << "a destroyed mirror leaves the camera as it was";
}

}  // namespace
}  // namespace vantaro
