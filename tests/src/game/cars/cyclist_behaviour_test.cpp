/*
 * Checks a cyclist that rides a lane on a dolly cart: how a crash throws it, how it brakes and
 * rides on, and how it despawns. The fixture puts one cyclist 5 along the lane at speed 4, and
 * most tests then compare the cart's position with what that speed should give. A crash takes the
 * cyclist off the cart and hands it to its rigidbody, so crash tests look at velocity on one side
 * and at a stopped cart on the other.
 */
#include "src/game/cars/cyclist_behaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/rigidbody.h"
#include "tests/src/game/road/road_scene.h"

namespace vantaro {
namespace {

class CyclistBehaviourTest : public testing::RoadScene {
 protected:
  // Initialize hands over the lane and speed first, so the position is set on a cart that already
  // has its path.
  CyclistBehaviourTest() {
    lane = Road(20, "Lane");
    root = CyclistTemplate(1)->Instantiate(runtime);
    cyclist = root->GetComponent<CyclistBehaviour>();
    cyclist->Initialize(lane, 4);
    cyclist->dolly->SetCartPosition(5);
    body = root->GetComponent<engine::Rigidbody>();
  }
  engine::SplinePath* lane;
  engine::Entity* root;
  CyclistBehaviour* cyclist;
  engine::Rigidbody* body;
};

TEST_F(CyclistBehaviourTest, ALotCarSeesACrashableOfTypeBicycleThatFliesOffOnce) {
  struct Case {
    const char* what;
    engine::Vec3 crashOffset;  // from the cyclist
    engine::Vec3 velocity;     // for a force of 2 on a body of mass 1
  };
  // With the crash point exactly at the cyclist there is no direction to push it in, so just the
  // upward 3 may remain. A point 2 behind adds 2 along +z, away from the crash.
  for (const Case& c :
       {Case{"at the cyclist", {0, 0, 0}, {0, 3, 0}}, Case{"from behind", {0, 0, -2}, {0, 3, 2}}}) {
    SCOPED_TRACE(c.what);
    engine::Entity* e = CyclistTemplate(1)->Instantiate(runtime);
    e->GetComponent<CyclistBehaviour>()->Initialize(lane, 4);
    auto* crashable = e->GetComponent<ICrashable>();
    ASSERT_NE(crashable, nullptr);
    EXPECT_EQ(crashable->Type(), "bicycle");
    std::vector<ICrashable*> reported;
    crashable->CrashedEvent().Subscribe([&](ICrashable* who) { reported.push_back(who); });

    const engine::Vec3 at = e->transform().Position() + c.crashOffset;
    crashable->OnCrashed(at, 2);
    auto* rb = e->GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(crashable->HasCrashed());
    EXPECT_FALSE(rb->IsKinematic());
    const engine::Vec3 v = rb->Velocity();
    EXPECT_NEAR(v.x, c.velocity.x, 1e-4);
    EXPECT_NEAR(v.y, c.velocity.y, 1e-4);
    EXPECT_NEAR(v.z, c.velocity.z, 1e-4);

    crashable->OnCrashed(at, 2);  // ignored, unlike a traffic car
    EXPECT_NEAR(glm::length(rb->Velocity() - v), 0, 1e-5);
    // OnCrashed ran twice, yet the list holds one entry: the second call neither changes the
    // velocity nor raises the event again.
    EXPECT_EQ(reported, std::vector<ICrashable*>{crashable});
  }
}

TEST_F(CyclistBehaviourTest, ACrashedCyclistLeavesItsCartAndStopsPedalling) {
  cyclist->OnCrashed(root->transform().Position(), 1.35f);
  EXPECT_EQ(cyclist->dolly->m_Speed, 0);
  EXPECT_FALSE(cyclist->dolly->Enabled());
  EXPECT_EQ(cyclist->RideAnimationSpeed(), 0);
  const float position = cyclist->CurrentDollyPosition();
  Seconds(0.5);
  EXPECT_EQ(cyclist->CurrentDollyPosition(), position);
}

TEST_F(CyclistBehaviourTest, StopBrakesAndStartMovingRidesOn) {
  cyclist->Stop();
  Seconds(1);
  // Compared exactly: after Stop the cart may not creep at all during the whole second.
  EXPECT_EQ(cyclist->CurrentDollyPosition(), 5);
  cyclist->StartMoving(4);
  Seconds(0.5);
  // From 5, half a second at speed 4 adds 2.
  EXPECT_NEAR(cyclist->CurrentDollyPosition(), 7, 0.1);
}

TEST_F(CyclistBehaviourTest, DespawnRaisesDespawnedThenTheCyclistGoes) {
  CyclistBehaviour* despawned = nullptr;
  cyclist->Despawned.Subscribe([&](CyclistBehaviour* c) { despawned = c; });
  // The Ref turns false once the entity is gone, which the raw root pointer could not tell. The
  // event is checked before the frame runs, so it has to come from inside Despawn.
  engine::Ref<engine::Entity> alive(root);
  cyclist->Despawn();
  EXPECT_EQ(despawned, cyclist);
  Frames(1);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace vantaro
