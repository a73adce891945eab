// The small actors of the challenge levels: a siren's two lights take turns every interval and
// start again when the siren is switched back on; a caught thief raises both hands through his
// animation controller, and lowers them again when the flag is cleared.
#include <gtest/gtest.h>

#include "engine/render/animator.h"
#include "src/game/actors/siren_behaviour.h"
#include "src/game/actors/thief_behaviour.h"
#include "tests/src/game/game_scene.h"

namespace vantaro {
namespace {

using ActorsTest = testing::GameScene;

TEST_F(ActorsTest, ASirensLightsTakeTurnsEveryIntervalWhileItIsOn) {
  engine::Entity* siren = runtime.CreateEntity("Siren");
  engine::Entity* first = runtime.CreateEntity("First", siren);
  engine::Entity* second = runtime.CreateEntity("Second", siren);
  auto* flashing = siren->AddComponent<SirenBehaviour>();
  flashing->firstLight = first;
  flashing->secondLight = second;
  flashing->sirenIntervalTime = 0.25f;
  Frames(1);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_FALSE(second->ActiveSelf());
  Seconds(0.26);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_TRUE(second->ActiveSelf());
  Seconds(0.25);
  EXPECT_TRUE(first->ActiveSelf());

  siren->SetActive(false);
  Seconds(1);
  siren->SetActive(true);
  Frames(1);
  EXPECT_TRUE(first->ActiveSelf()) << "switched on again, it starts with the first light";
  Seconds(0.26);
  EXPECT_TRUE(second->ActiveSelf());
}

TEST_F(ActorsTest, ACaughtThiefRaisesBothHands) {
  engine::Entity* thief = runtime.CreateEntity("Thief");
  engine::Entity* left = runtime.CreateEntity("ArmLeft", thief);
  engine::Entity* right = runtime.CreateEntity("ArmRight", thief);
  auto* animator = thief->AddComponent<engine::Animator>();
  animator->poses = {{"IsCaught", left, {0, 0, -160}, 0.25f},
                     {"IsCaught", right, {0, 0, 160}, 0.25f}};
  auto* behaviour = thief->AddComponent<ThiefBehaviour>();
  behaviour->selfAnimator = animator;
  Frames(1);
  EXPECT_FALSE(behaviour->IsCaught());

  behaviour->RaiseHand();
  EXPECT_TRUE(animator->GetBool("IsCaught"));
  Seconds(0.4);
  // An arm hanging down now points up, out to its own side.
  const engine::Vec3 leftHand = left->transform().LocalRotation() * engine::Vec3(0, -1, 0);
  const engine::Vec3 rightHand = right->transform().LocalRotation() * engine::Vec3(0, -1, 0);
  EXPECT_GT(leftHand.y, 0.9f);
  EXPECT_LT(leftHand.x, 0);
  EXPECT_GT(rightHand.y, 0.9f);
  EXPECT_GT(rightHand.x, 0);

  animator->SetBool("IsCaught", false);
  Seconds(0.4);
  EXPECT_NEAR(engine::Angle(left->transform().LocalRotation() * engine::kUp, engine::kUp), 0, 0.5)
      << "back where it stood";
}

}  // namespace
}  // namespace vantaro
