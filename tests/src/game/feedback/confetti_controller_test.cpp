#include "src/game/feedback/confetti_controller.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"

namespace vantaro {
namespace {

// A one-shot burst whose particles all live exactly `life` seconds.
engine::ParticleSettings Burst(float life, bool playOnAwake = true) {
  engine::ParticleSettings s;
  s.duration = 0.1f;
  s.looping = false;
  s.rateOverTime = 0;
  s.bursts = {{0, 30}};
  s.startLifetime = {life, life};
  s.playOnAwake = playOnAwake;
  return s;
}

class ConfettiControllerTest : public ::testing::Test {
 protected:
  // The camera and the effects start put away, as a scene holds them between wins.
  ConfettiController* MakeController(bool playOnAwake = true) {
    auto* controller = runtime.CreateEntity("Confetti")->AddComponent<ConfettiController>();
    camera = Hidden("ConfettiCamera")->AddComponent<engine::Camera>();
    left = Hidden("LeftConfetti")->AddComponent<engine::ParticleEffect>();
    right = Hidden("RightConfetti")->AddComponent<engine::ParticleEffect>();
    left->settings = Burst(2.0f, playOnAwake);  // outlasts the right-hand one
    right->settings = Burst(1.0f, playOnAwake);
    controller->_confettiCamera = camera;
    controller->_leftConfetti = left;
    controller->_rightConfetti = right;
    return controller;
  }
  engine::Entity* Hidden(const char* name) {
    engine::Entity* e =
        runtime.CreateEntity(name, &runtime.FindFirst<ConfettiController>()->entity());
    e->SetActive(false);
    return e;
  }
  bool Shown(const engine::Component* c) const { return c->entity().ActiveSelf(); }

  engine::Runtime runtime;
  engine::Camera* camera = nullptr;
  engine::ParticleEffect* left = nullptr;
  engine::ParticleEffect* right = nullptr;
};

TEST_F(ConfettiControllerTest, ShowsEverythingUntilTheRightEffectStopsThenPutsAllThreeAway) {
  for (bool playOnAwake : {true, false}) {
    SCOPED_TRACE(playOnAwake ? "effects play on activation" : "effects started by the controller");
    ConfettiController* confetti = MakeController(playOnAwake);
    runtime.Tick();
    engine::RoutineHandle sequence = confetti->StartConfettiAndDisableOnFinish();
    EXPECT_TRUE(sequence.IsRunning());
    EXPECT_TRUE(Shown(camera) && Shown(left) && Shown(right));
    EXPECT_TRUE(right->IsPlaying());

    runtime.RunFrames(54);  // 0.9 s: the right-hand burst is still in the air
    EXPECT_TRUE(Shown(camera) && Shown(left) && Shown(right));
    runtime.RunFrames(12);  // past 1 s: the right one has stopped, the left one has not
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_FALSE(Shown(camera) || Shown(left) || Shown(right));
    EXPECT_EQ(left->ParticleCount(), 0) << "put away with its entity";

    runtime.Destroy(&confetti->entity());
    runtime.Tick();
  }
}

TEST_F(ConfettiControllerTest, ASecondWinStartsTheSequenceOver) {
  ConfettiController* confetti = MakeController();
  runtime.Tick();
  engine::RoutineHandle first = confetti->StartConfettiAndDisableOnFinish();
  runtime.RunFrames(30);
  engine::RoutineHandle second = confetti->StartConfettiAndDisableOnFinish();
  EXPECT_FALSE(first.IsRunning());
  runtime.RunFrames(40);  // 1.2 s after the first start: the right effect, restarted, still flies
  EXPECT_TRUE(Shown(right) && right->IsPlaying());
  runtime.RunFrames(30);
  EXPECT_FALSE(second.IsRunning());
  EXPECT_FALSE(Shown(camera) || Shown(left) || Shown(right));
}

}  // namespace
}  // namespace vantaro
