/*
 * Checks how a brain picks one virtual camera, carries the real camera to it by cut or blend, and
 * lays a shake on top. The fixture puts the camera and its brain on one entity; tests then change
 * virtual cameras and tick the runtime, because the choice and the pose are read after a frame has
 * run. Timings are counted in frames at 60 a second.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/virtual_camera.h"

namespace engine {
namespace {

class CameraBrainTest : public ::testing::Test {
 protected:
  Runtime runtime;  // 60 frames a second
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;

  void SetUp() override {
    Entity* e = runtime.CreateEntity("Main Camera");
    camera = e->AddComponent<Camera>();
    brain = e->AddComponent<CameraBrain>();
  }

  // The order of calls is also the order of activation, which settles ties in priority.
  VirtualCamera* MakeVirtualCamera(const char* name, int priority, const Vec3& position = {},
                                   float fov = 60) {
    Entity* e = runtime.CreateEntity(name);
    e->transform().SetPosition(position);
    auto* vcam = e->AddComponent<VirtualCamera>();
    vcam->SetPriority(priority);
    vcam->SetFieldOfView(fov);
    return vcam;
  }

  // The tick comes first so that changes made since the last frame count. Each call therefore also
  // moves time on by one frame.
  VirtualCamera* Active() {
    runtime.Tick();
    return brain->ActiveVirtualCamera();
  }
};

TEST_F(CameraBrainTest, ChoosesHighestPriorityThenLatestActivated) {
  VirtualCamera* high = MakeVirtualCamera("high", 20);
  VirtualCamera* low = MakeVirtualCamera("low", 5);
  EXPECT_EQ(Active(), high) << "made first, but higher";

  high->SetPriority(5);
  // Both are at 5 now, so only the order of activation can decide.
  EXPECT_EQ(Active(), low) << "equal priority: low was activated after high";
  high->entity().SetActive(false);
  high->entity().SetActive(true);
  EXPECT_EQ(Active(), high) << "reactivated, so now the latest";
  low->SetEnabled(false);
  low->SetEnabled(true);
  EXPECT_EQ(Active(), low) << "enabling again counts as activating";
}

TEST_F(CameraBrainTest, LosingTheLiveCameraFallsBackDownNegativePriorities) {
  // Lot cameras: lot i has priority -i and is switched off when the lot is cleared.
  VirtualCamera* lot0 = MakeVirtualCamera("lot0", 0);
  VirtualCamera* lot2 = MakeVirtualCamera("lot2", -2);
  VirtualCamera* lot1 = MakeVirtualCamera("lot1", -1);
  EXPECT_EQ(Active(), lot0);
  lot0->entity().SetActive(false);
  EXPECT_EQ(Active(), lot1);
  runtime.Destroy(&lot1->entity());
  EXPECT_EQ(Active(), lot2) << "a destroyed camera is gone the same frame";
  lot2->SetEnabled(false);
  EXPECT_EQ(Active(), nullptr);
}

TEST_F(CameraBrainTest, BlendsEaseInOutOverTwoSecondsFromWhereTheCameraIs) {
  MakeVirtualCamera("from", 0, {0, 0, 0}, 60);
  // This frame makes "from" the live camera. Without it "to" would be the first choice, and the
  // test would see a cut instead of a blend.
  runtime.Tick();
  EXPECT_FALSE(brain->IsBlending()) << "the first choice is a cut";
  EXPECT_EQ(camera->transform().Position(), Vec3(0, 0, 0));

  VirtualCamera* to = MakeVirtualCamera("to", 1, {10, 0, 0}, 40);
  runtime.Tick();  // the switch is seen: the blend starts here
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_EQ(brain->ActiveVirtualCamera(), to);
  EXPECT_FLOAT_EQ(camera->transform().Position().x, 0);

  struct Step {
    int frames;
    float progress;
    float x;  // 10 x the ease in-out curve at that progress
    float fov;
  };
  // Sixty frames are 1 s of the 2 s blend, so progress is 0.5. At 0.75 the curve 3p^2 - 2p^3 gives
  // 1.6875 - 0.84375 = 0.84375, hence x = 8.4375 and a field of view of 60 - 20 x 0.84375 =
  // 43.125.
  const Step steps[] = {{60, 0.5f, 5, 50}, {30, 0.75f, 8.4375f, 43.125f}, {30, 1, 10, 40}};
  for (const Step& s : steps) {
    runtime.RunFrames(s.frames);
    EXPECT_NEAR(brain->BlendProgress(), s.progress, 1e-4f);
    EXPECT_NEAR(camera->transform().Position().x, s.x, 1e-3f);
    EXPECT_NEAR(camera->FieldOfView(), s.fov, 1e-3f);
  }
  EXPECT_FALSE(brain->IsBlending());

  // Turning back half way starts from the camera's blended pose, not from either camera.
  to->SetPriority(-1);
  // The way back starts on this frame at x = 10, and the next 60 frames bring it to about 5.
  runtime.Tick();
  runtime.RunFrames(60);
  const float halfWayBack = camera->transform().Position().x;
  to->SetPriority(1);
  // The new blend begins on this frame with no progress yet, so the position must equal the one
  // just saved. Starting from the pose of "from" would show a jump of about 5.
  runtime.Tick();
  EXPECT_NEAR(camera->transform().Position().x, halfWayBack, 1e-4f) << "no jump on a re-choice";
}

TEST_F(CameraBrainTest, ZeroBlendTimeCuts) {
  brain->SetDefaultBlend({CameraBlendStyle::EaseInOut, 0});
  MakeVirtualCamera("from", 0, {0, 0, 0});
  runtime.Tick();
  MakeVirtualCamera("to", 1, {10, 2, 0}, 35);
  runtime.Tick();
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(camera->transform().Position(), Vec3(10, 2, 0));
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 35);
}

TEST_F(CameraBrainTest, ShakeDecaysToNothingAndLeavesThePoseWhereItWas) {
  struct Case {
    const char* what;
    bool withVirtualCamera;
  };
  for (const Case& c : {Case{"driven by a virtual camera", true}, Case{"left alone", false}}) {
    // A runtime for each case keeps the first case's virtual camera from driving the second case's
    // camera.
    Runtime local;
    Entity* e = local.CreateEntity("Main Camera");
    e->transform().SetPosition({1, 2, 3});
    e->AddComponent<Camera>();
    auto* shaken = e->AddComponent<CameraBrain>();
    // The virtual camera stands where the real one does, so both cases rest at y = 2 and share
    // their expectations.
    if (c.withVirtualCamera) {
      Entity* v = local.CreateEntity("vcam");
      v->transform().SetPosition({1, 2, 3});
      v->AddComponent<VirtualCamera>();
    }
    local.Tick();
    shaken->Shake().AddImpulse(Vec3(0, 0.2f, 0), 0.1f);
    float largest = 0;
    for (int i = 0; i < 6; ++i) {  // 0.1 s
      local.Tick();
      // The peak over all the frames is kept, since one frame alone could fall near the rest
      // position.
      largest = std::max(largest, std::abs(e->transform().Position().y - 2));
    }
    EXPECT_GT(largest, 0.05f) << c.what;
    EXPECT_LE(largest, 0.2f) << c.what;
    local.Tick();
    EXPECT_FALSE(shaken->Shake().IsShaking()) << c.what;
    // The comparison is exact, so offsets must not add up from frame to frame. In the second case
    // no virtual camera restores the pose, so the shake has to be taken back out.
    EXPECT_EQ(e->transform().Position(), Vec3(1, 2, 3)) << c.what;
  }
}

}  // namespace
}  // namespace engine
