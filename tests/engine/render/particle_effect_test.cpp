/*
 * Runs particle effects on a simulated runtime and checks how many particles live, when play ends
 * and how each particle changes with age. Settings are filled in while the entity is inactive, and
 * activating it starts the effect. Time advances in frames of 1/60 s, so frame counts are chosen
 * to land clearly before or after a lifetime or a loop. Emitting and playing are separate states:
 * an effect that has stopped emitting still plays until its last particle dies.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/particle_effect.h"

namespace engine {
namespace {

// A one-shot puff: 20 particles at once, each living exactly 1 s, no steady stream.
ParticleSettings Puff() {
  ParticleSettings s;
  s.duration = 0.5f;
  s.looping = false;
  s.rateOverTime = 0;
  s.bursts = {{0, 20}};
  s.startLifetime = {1, 1};
  return s;
}

// The entity belongs to the runtime, so the returned pointer is good only until that entity is
// destroyed, which a stop action may do.
ParticleEffect* MakeEffect(Runtime& runtime, const ParticleSettings& settings) {
  Entity* e = runtime.CreateEntity("effect");
  e->SetActive(false);  // settings first, then it plays on activation
  auto* effect = e->AddComponent<ParticleEffect>();
  effect->settings = settings;
  e->SetActive(true);
  return effect;
}

TEST(ParticleEffect, BurstEmitsAtOnceAndEveryParticleDiesAtTheEndOfItsLife) {
  struct Case {
    ParticleStopAction action;
    bool activeAfter;
    bool aliveAfter;
  };
  const Case cases[] = {{ParticleStopAction::None, true, true},
                        {ParticleStopAction::Disable, false, true},
                        {ParticleStopAction::Destroy, false, false}};
  for (const Case& c : cases) {
    Runtime runtime;
    ParticleSettings settings = Puff();
    settings.stopAction = c.action;
    ParticleEffect* effect = MakeEffect(runtime, settings);
    // The Ref turns false once the entity is destroyed. The raw effect pointer would not show
    // that, so it is read at the end only in the cases where the entity survives.
    Ref<Entity> entity = &effect->entity();
    runtime.Tick();
    EXPECT_EQ(effect->ParticleCount(), 20);
    EXPECT_TRUE(effect->IsPlaying());
    // With the first Tick this makes 51 frames, 0.85 s: past the 0.5 s of emission but short of
    // the 1 s lifetime.
    runtime.RunFrames(50);  // 0.85 s: stopped emitting, particles still alive
    EXPECT_FALSE(effect->IsEmitting());
    EXPECT_EQ(effect->ParticleCount(), 20);
    EXPECT_TRUE(effect->IsPlaying());
    // 62 frames in all, about 1.03 s, so the last particle has died and the stop action has run.
    runtime.RunFrames(11);  // past 1 s
    ASSERT_EQ(static_cast<bool>(entity), c.aliveAfter) << static_cast<int>(c.action);
    if (c.aliveAfter) {
      EXPECT_EQ(effect->ParticleCount(), 0);
      EXPECT_FALSE(effect->IsPlaying());
      EXPECT_EQ(entity->ActiveSelf(), c.activeAfter) << static_cast<int>(c.action);
    }
  }
}

TEST(ParticleEffect, RateAndLoopedBurstsEmitOverTime) {
  Runtime runtime;
  ParticleSettings stream;
  stream.rateOverTime = 30;
  stream.startLifetime = {10, 10};
  ParticleEffect* streaming = MakeEffect(runtime, stream);

  ParticleSettings pulses = Puff();
  pulses.looping = true;
  pulses.duration = 1;
  pulses.bursts = {{0, 5}};
  // Lives of 10 s outlast the 2.5 s run, so the live count equals the number emitted.
  pulses.startLifetime = {10, 10};
  ParticleEffect* pulsing = MakeEffect(runtime, pulses);

  runtime.RunFrames(150);  // 2.5 s
  // 30 a second for 2.5 s gives 75. The margin of one allows for a fraction of a particle still
  // pending at the last frame.
  EXPECT_NEAR(streaming->ParticleCount(), 75, 1);
  EXPECT_EQ(pulsing->ParticleCount(), 15) << "bursts at 0, 1 and 2 s";
}

TEST(ParticleEffect, StopEndsEmissionAndClearingEndsPlay) {
  Runtime runtime;
  ParticleSettings stream;
  stream.rateOverTime = 60;
  stream.startLifetime = {0.5f, 0.5f};
  stream.maxParticles = 20;
  ParticleEffect* effect = MakeEffect(runtime, stream);
  runtime.RunFrames(30);
  // Without the cap, 60 a second living 0.5 s would hold about 30 alive.
  EXPECT_EQ(effect->ParticleCount(), 20) << "capped";

  effect->Stop();
  EXPECT_TRUE(effect->IsPlaying()) << "the live ones finish their lives";
  // 31 frames are about 0.52 s, so even a particle born just before Stop outlives its 0.5 s.
  runtime.RunFrames(31);
  EXPECT_EQ(effect->ParticleCount(), 0);
  EXPECT_FALSE(effect->IsPlaying());

  effect->Play();
  runtime.RunFrames(5);
  EXPECT_GT(effect->ParticleCount(), 0);
  // Passing true removes the live particles at once; no frame runs before the checks.
  effect->Stop(true);
  EXPECT_EQ(effect->ParticleCount(), 0);
  EXPECT_FALSE(effect->IsPlaying());
}

TEST(ParticleEffect, ParticlesFallFadeAndShrinkOverTheirLives) {
  Runtime runtime;
  ParticleSettings s = Puff();
  // No starting speed and a sphere of radius 0 leave gravity as the one thing that moves the
  // particles.
  s.startSpeed = {0, 0};
  s.startLifetime = {2, 2};
  s.startSize = {0.4f, 0.4f};
  s.endSizeMultiplier = 0;
  s.endColorMultiplier = Color(1, 1, 1, 0);
  s.gravityModifier = 1;
  s.shape = ParticleShape::Sphere;
  s.radius = 0;
  ParticleEffect* effect = MakeEffect(runtime, s);
  runtime.RunFrames(60);  // about half way through their lives
  ASSERT_EQ(effect->ParticleCount(), 20);
  for (const Particle& p : effect->Particles()) {
    EXPECT_NEAR(p.age, 1, 0.02f);
    // Size and alpha run in a straight line down to 0 over the 2 s life: at age 1 the size is 0.2
    // and the alpha 0.5.
    const float lifeLeft = 1 - p.age / 2;
    EXPECT_NEAR(p.color.a, lifeLeft, 1e-4f);
    EXPECT_NEAR(p.size, 0.4f * lifeLeft, 1e-4f);
    // The exact fall after 1 s is about 4.9. Simple stepping at 1/60 s may differ by about 0.08,
    // which the margin covers.
    EXPECT_NEAR(p.position.y, -0.5f * 9.81f * p.age * p.age, 0.1f);  // a stepped free fall
  }
}

TEST(ParticleEffect, SameSeedSameParticles) {
  // Each run builds its own runtime, so the seed is the one input that differs between calls.
  auto run = [](std::uint64_t seed) {
    Runtime runtime(std::make_unique<SimulatedClock>(), seed);
    ParticleSettings s;
    s.rateOverTime = 40;
    s.startSpeed = {1, 6};
    s.startColors = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
    ParticleEffect* effect = MakeEffect(runtime, s);
    runtime.RunFrames(45);
    std::vector<Vec3> positions;
    for (const Particle& p : effect->Particles()) positions.push_back(p.position);
    return positions;
  };
  const auto first = run(7);
  // Two empty lists would also be equal, so this keeps the comparison below from passing for
  // nothing.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

}  // namespace
}  // namespace engine
