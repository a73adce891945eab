// The view cone: a detectable inside it is detected once and lost once; the rays walk their
// hits nearest first, so a wall hides what stands behind it and not what stands in front; the
// fan follows the rays' ends in one mesh, changed in place.
#include "src/game/patrolling/kel_field_of_view_detector_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "tests/src/game/game_scene.h"

namespace vantaro {
namespace {

class FieldOfViewTest : public testing::GameScene {
 protected:
  // Looking along +z from the origin: 90 degrees, 5 long.
  FieldOfViewTest() {
    detector = runtime.CreateEntity("Eye")->AddComponent<KelFieldOfViewDetectorBehaviour>();
    detector->farDistance = 5;
    detector->fovAngle = 90;
    detector->_rayCount = 30;
    detector->Initialize();
    detector->TargetDetected.Subscribe([this](KelFieldOfViewDetectableBehaviour*) { ++detected; });
    detector->TargetLost.Subscribe([this](KelFieldOfViewDetectableBehaviour*) { ++lost; });
  }
  // Something on a body (it moves), seen by the cone.
  KelFieldOfViewDetectableBehaviour* Target(engine::Vec3 at) {
    engine::Entity* e = runtime.CreateEntity("Target");
    e->transform().SetPosition(at);
    e->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 1, 0.6f});
    e->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    return e->AddComponent<KelFieldOfViewDetectableBehaviour>();
  }
  // A wall across the view: a collider without a body.
  void Wall(float z) {
    engine::Entity* e = runtime.CreateEntity("Wall");
    e->transform().SetPosition({0, 0, z});
    e->AddComponent<engine::BoxCollider>()->SetSize({8, 2, 0.2f});
  }

  KelFieldOfViewDetectorBehaviour* detector = nullptr;
  int detected = 0;
  int lost = 0;
};

TEST_F(FieldOfViewTest, ADetectableInViewIsDetectedOnceAndLostOnceWhenItLeaves) {
  KelFieldOfViewDetectableBehaviour* target = Target({0.5f, 0, 2});
  Frames(10);
  EXPECT_EQ(detected, 1);
  EXPECT_EQ(lost, 0);
  ASSERT_EQ(detector->DetectedTargets().size(), 1u);
  target->transform().SetPosition({0.5f, 0, -3});  // behind the eye
  Frames(10);
  EXPECT_EQ(detected, 1);
  EXPECT_EQ(lost, 1);
  EXPECT_TRUE(detector->DetectedTargets().empty());
}

struct WallCase {
  const char* what;
  float wallZ, targetZ;
  bool seen;
};

class FieldOfViewWallTest : public FieldOfViewTest,
                            public ::testing::WithParamInterface<WallCase> {};

TEST_P(FieldOfViewWallTest, AWallHidesWhatIsBehindItButNotWhatIsInFront) {
  const WallCase& c = GetParam();
  Wall(c.wallZ);
  Target({0, 0, c.targetZ});
  Frames(5);
  EXPECT_EQ(detected, c.seen ? 1 : 0);
  const engine::Mesh& fan = *detector->FanMesh();
  const float middleRay = fan.positions[fan.positions.size() / 2].z;
  EXPECT_NEAR(middleRay, c.wallZ - 0.1f, 0.02f) << "the middle ray ends at the wall";
}

INSTANTIATE_TEST_SUITE_P(Walls, FieldOfViewWallTest,
                         ::testing::Values(WallCase{"TargetBehind", 1.5f, 3, false},
                                           WallCase{"TargetInFront", 3, 1.5f, true}),
                         [](const ::testing::TestParamInfo<WallCase>& info) {
                           return std::string(info.param.what);
                         });

TEST_F(FieldOfViewTest, TheFanIsOneMeshChangedInPlaceEveryFrame) {
  const auto* renderer = detector->entity().GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  const engine::Mesh* mesh = detector->FanMesh();
  EXPECT_EQ(renderer->GetMesh(), mesh);
  EXPECT_EQ(mesh->VertexCount(), 32) << "the eye and one end per ray";
  EXPECT_EQ(mesh->TriangleCount(), 30);
  Frames(1);
  const auto revision = mesh->revision;
  const float end = mesh->positions[1].z;
  Wall(1);
  Frames(3);
  EXPECT_EQ(detector->FanMesh(), mesh);
  EXPECT_EQ(renderer->GetMesh(), mesh);
  EXPECT_EQ(mesh->revision, revision + 3);
  EXPECT_LT(mesh->positions[16].z, end) << "the fan follows where the rays end now";
  // Facing up, as the ground sees it: each triangle winds from one ray to the next.
  const engine::Vec3 a = mesh->positions[mesh->indices[0]], b = mesh->positions[mesh->indices[1]],
                     c = mesh->positions[mesh->indices[2]];
  EXPECT_GT(glm::cross(b - a, c - a).y, 0);
}

}  // namespace
}  // namespace vantaro
