// The navigation agent: straight to its destination on the ground at its speed, turning to face
// the way at its turn rate, keeping its height; remaining distance along the ground, 0 without a
// destination.
#include "engine/nav/nav_agent.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {
namespace {

TEST(NavAgentTest, WalksStraightToItsDestinationAtItsSpeedAndKeepsItsHeight) {
  Runtime runtime;
  runtime.time().targetFrameRate = 50;
  Entity* walker = runtime.CreateEntity("Walker");
  walker->transform().SetPosition({0, 2, 0});
  auto* agent = walker->AddComponent<NavAgent>();
  agent->speed = 2;
  agent->angularSpeed = 90;
  EXPECT_FALSE(agent->HasPath());
  EXPECT_EQ(agent->RemainingDistance(), 0);

  agent->SetDestination({3, 0, 4});
  EXPECT_NEAR(agent->RemainingDistance(), 5, 1e-4) << "along the ground";
  runtime.RunFrames(50);
  EXPECT_NEAR(agent->RemainingDistance(), 3, 0.05) << "2 units in a second";
  EXPECT_NEAR(walker->transform().Position().y, 2, 1e-5);
  runtime.RunFrames(100);
  EXPECT_NEAR(agent->RemainingDistance(), 0, 1e-4);
  EXPECT_TRUE(agent->HasPath()) << "arrived, the path stays until it is reset";
  const Vec3 facing = walker->transform().Forward();
  EXPECT_NEAR(facing.x, 0.6, 0.01);
  EXPECT_NEAR(facing.z, 0.8, 0.01);

  agent->ResetPath();
  EXPECT_FALSE(agent->HasPath());
  EXPECT_EQ(agent->RemainingDistance(), 0);
}

TEST(NavAgentTest, TurnsNoFasterThanItsTurnRate) {
  Runtime runtime;
  runtime.time().targetFrameRate = 50;
  Entity* walker = runtime.CreateEntity("Walker");
  auto* agent = walker->AddComponent<NavAgent>();
  agent->speed = 0.001f;
  agent->angularSpeed = 90;
  agent->SetDestination({10, 0, 0});  // a quarter turn to the right
  runtime.RunFrames(25);
  EXPECT_NEAR(Angle(walker->transform().Forward(), kForward), 45, 2)
      << "half a second at 90 a second";
  runtime.RunFrames(30);
  EXPECT_NEAR(Angle(walker->transform().Forward(), kRight), 0, 1);
}

}  // namespace
}  // namespace engine
