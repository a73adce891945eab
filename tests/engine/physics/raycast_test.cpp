#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::physics_test {
namespace {

// Along +x from the caster's centre: the caster and its bumper (a child), a trigger, a box on
// layer 3, a dynamic box on layer 0.
class RaycastTest : public PhysicsTest {
 protected:
  RaycastTest() {
    caster = MakeBox("caster", {0, 0, 0}, {.kind = Kind::Kinematic});
    MakeBox("bumper", {0.8f, 0, 0}, {.size = {0.4f, 1, 1}, .parent = caster});
    MakeBox("gate", {1.5f, 0, 0}, {.trigger = true});
    MakeBox("near", {3, 0, 0}, {.layer = 3});
    MakeBox("far", {6, 0, 0}, {.kind = Kind::Dynamic});
  }
  std::vector<std::string> NamesAlong(std::uint32_t mask, const Entity* ignore, float length = 10) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, length, mask, ignore)) {
      names.push_back(hit.collider->entity().Name());
    }
    return names;
  }
  Entity* caster = nullptr;
};

TEST_F(RaycastTest, AllHitsComeNearestFirstSkippingTriggersTheCasterAndMaskedLayers) {
  struct Case {
    const char* name;
    std::uint32_t mask;
    float length;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"every layer", Physics::kAllLayers, 10, {"near", "far"}},
      {"layer 3 masked out", Physics::kAllLayers & ~LayerBit(3), 10, {"far"}},
      {"only layer 3", LayerBit(3), 10, {"near"}},
      {"too short for far", Physics::kAllLayers, 5, {"near"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NamesAlong(c.mask, caster, c.length), c.expected);
  }
}

TEST_F(RaycastTest, NearestHitHasPointNormalDistanceAndOwner) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, 10, Physics::kAllLayers, hit, caster));
  EXPECT_EQ(hit.entity->Name(), "near");
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  ExpectNear(hit.point, {2.5f, 0, 0});
  ExpectNear(hit.normal, {-1, 0, 0});

  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10, LayerBit(0), hit, caster));
  EXPECT_EQ(hit.entity->Name(), "far");
  EXPECT_EQ(hit.rigidbody, hit.entity->GetComponent<Rigidbody>());
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);

  // Without ignoring the caster, its bumper (a collider of the caster's body) is in the way.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10, Physics::kAllLayers, hit));
  EXPECT_EQ(hit.collider->entity().Name(), "bumper");
  EXPECT_EQ(hit.entity, caster);
  EXPECT_NEAR(hit.distance, 0.6f, 1e-3f);

  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 10, Physics::kAllLayers, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 10, Physics::kAllLayers, hit, caster));
}

TEST_F(PhysicsTest, DeactivatedOrDestroyedEntityLeavesTheWorldAtOnce) {
  Entity* box = MakeBox("box", {3, 0, 0}, {.kind = Kind::Dynamic});
  RaycastHit hit;
  const auto hits = [&] {
    return Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10, Physics::kAllLayers, hit);
  };
  ASSERT_TRUE(hits());
  box->SetActive(false);
  EXPECT_FALSE(hits());
  box->SetActive(true);
  EXPECT_TRUE(hits());
  runtime.Destroy(box);
  EXPECT_FALSE(hits());  // before the end of the frame
  Step();
  EXPECT_FALSE(hits());
}

// The box's extent follows its size and its entity's scale, while running too.
TEST_F(PhysicsTest, ColliderSizeAndScaleChangeWhatRaysHit) {
  struct Case {
    const char* name;
    Kind kind;
  };
  const Case kinds[] = {
      {"static", Kind::Static}, {"kinematic", Kind::Kinematic}, {"dynamic", Kind::Dynamic}};
  float x = 0;
  for (const Case& c : kinds) {
    SCOPED_TRACE(c.name);
    x += 10;  // each box in its own lane
    Entity* box = MakeBox(c.name, {x, 0, 5}, {.kind = c.kind});
    const auto faceAt = [&]() -> float {
      RaycastHit hit;
      if (!Physics::Raycast({x, 0, 0}, {0, 0, 1}, 20, Physics::kAllLayers, hit)) return -1;
      EXPECT_EQ(hit.entity, box);
      return hit.distance;
    };
    EXPECT_NEAR(faceAt(), 4.5f, 1e-3f);
    BoxOf(box).SetSize({1, 1, 3});  // at once
    EXPECT_NEAR(faceAt(), 3.5f, 1e-3f);
    BoxOf(box).size = {1, 1, 5};  // at the next step
    BoxOf(box).center = {0, 0, 0.5f};
    Physics::SyncTransforms();
    EXPECT_NEAR(faceAt(), 3.0f, 1e-3f);
    box->transform().SetLocalScale({1, 1, -0.5f});  // mirrored: the magnitude counts
    Physics::SyncTransforms();
    EXPECT_NEAR(faceAt(), 3.5f, 1e-3f);  // centre at 5 - 0.25, half depth 1.25
    BoxOf(box).SetSize({1, 1, 1});
    BoxOf(box).SetCenter({0, 0, 0});
    box->transform().SetLocalScale({1, 1, 1});
    Step();
  }
}

}  // namespace
}  // namespace engine::physics_test
