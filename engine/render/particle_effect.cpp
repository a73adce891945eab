/*
 * Simulates particles on the CPU, one step per LateUpdate. Simulate ages and moves the live
 * particles, then emits what the step owes, then checks whether the effect is over, so a new
 * particle stays at its birthplace until the next step. Emission can end well before the effect
 * does, which finishes once no particle is left. Play reseeds the generator that spawning draws
 * from, so changing the order or number of draws changes what a seeded run shows.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kShortestCycle = 0.01f;  // keeps a zero duration from looping forever
constexpr float kShortestLife = 1e-3f;

Color Multiply(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

float Draw(Random& random, const FloatRange& range) { return random.Range(range.min, range.max); }

// Uniform over the unit disc.
Vec2 DiscPoint(Random& random) {
  // The square root evens out the area: half the radius holds a quarter of the disc, and a Value()
  // of 0.25 gives r = 0.5.
  const float r = std::sqrt(random.Value());
  const float angle = random.Range(0.0f, glm::two_pi<float>());
  return {r * std::cos(angle), r * std::sin(angle)};
}

// Uniform over the unit sphere's surface.
Vec3 UnitVector(Random& random) {
  const float z = random.Range(-1.0f, 1.0f);
  const float angle = random.Range(0.0f, glm::two_pi<float>());
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

struct Birth {
  Vec3 position;
  Vec3 direction;
};

Birth SampleShape(const ParticleSettings& s, Random& random) {
  switch (s.shape) {
    case ParticleShape::Sphere: {
      const Vec3 direction = UnitVector(random);
      return {direction * (s.radius * std::cbrt(random.Value())), direction};
    }
    case ParticleShape::Cone: {
      // Particles born nearer the rim leave at a wider angle, up to the cone's angle.
      const Vec2 disc = DiscPoint(random);
      // A point on the rim leaves at coneAngle itself; with 45 degrees, one halfway out leaves at
      // about 27. The limit of 89 keeps the tangent from blowing up.
      const float spread = std::tan(std::clamp(s.coneAngle, 0.0f, 89.0f) * kDegToRad);
      return {Vec3(disc * s.radius, 0), glm::normalize(Vec3(disc * spread, 1))};
    }
    case ParticleShape::Box: {
      const Vec3 p(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f));
      return {p * s.boxSize, kForward};
    }
  }
  return {Vec3(0), kForward};
}

}  // namespace

void ParticleEffect::OnEnable() {
  if (settings.playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
  // Turned off with its entity: gone without a trace, and no stop action.
  _playing = _emitting = false;
  _particles.clear();
}

void ParticleEffect::LateUpdate() {
  Simulate(settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleEffect::Play() {
  _random.Seed(GlobalRandom().NextU32());
  _playing = _emitting = true;
  _cycleTime = 0;
  _rateCarry = 0;
}

void ParticleEffect::Stop(bool clearParticles) {
  _emitting = false;
  if (clearParticles) _particles.clear();
  // With particles still alive, a later Simulate finishes the effect instead. Testing _playing
  // keeps a second Stop from running the stop action again.
  if (_playing && _particles.empty()) Finish();
}

void ParticleEffect::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

Mat4 ParticleEffect::SimulationToWorld() const {
  return settings.space == ParticleSpace::Local ? transform().LocalToWorld() : Mat4(1.0f);
}

void ParticleEffect::Simulate(float dt) {
  if (dt < 0) dt = 0;
  Age(dt);
  const float cycle = std::max(settings.duration, kShortestCycle);
  float remaining = dt;
  while (_emitting && remaining > 0) {
    // A step may cross the end of a cycle: at 0.9 of a 1 s cycle, dt 0.3 emits over [0.9, 1.0) and
    // then, when looping, over [0, 0.2).
    const float step = std::min(remaining, cycle - _cycleTime);
    EmitOver(_cycleTime, _cycleTime + step);
    _cycleTime += step;
    remaining -= step;
    if (_cycleTime < cycle) break;
    if (settings.looping) {
      _cycleTime = 0;
    } else {
      _cycleTime = cycle;
      _emitting = false;
    }
  }
  if (_playing && !_emitting && _particles.empty()) Finish();
}

void ParticleEffect::Age(float dt) {
  for (Particle& p : _particles) p.age += dt;
  // Removing the dead first keeps t below 1 and the lifetime it divides by above zero.
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  Vec3 gravity(0, -kGravity * settings.gravityModifier, 0);
  // Gravity points down in the world, so a rotated local effect needs it turned into its own
  // frame.
  if (settings.space == ParticleSpace::Local)
    gravity = transform().InverseTransformDirection(gravity);
  // Drag 2 over 0.1 s keeps 0.8 of the velocity. The floor of zero makes a large drag or a long
  // step halt the particle rather than reverse it.
  const float keep = std::max(0.0f, 1 - settings.drag * dt);
  for (Particle& p : _particles) {
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    const float t = p.age / p.lifetime;
    p.color = Multiply(p.startColor, Lerp(Color::White(), settings.endColorMultiplier, t));
    p.size = p.startSize * LerpFloat(1, settings.endSizeMultiplier, t);
  }
}

void ParticleEffect::EmitOver(float from, float to) {
  for (const ParticleBurst& burst : settings.bursts) {
    if (burst.time >= from && burst.time < to) Emit(burst.count);
  }
  _rateCarry += std::max(0.0f, settings.rateOverTime) * (to - from);
  // At 10 per second a 0.016 s step owes 0.16, so the first particle comes on the seventh step
  // (1.12) and 0.12 is carried on.
  const int due = static_cast<int>(_rateCarry);
  _rateCarry -= static_cast<float>(due);
  Emit(due);
}

void ParticleEffect::Spawn() {
  if (ParticleCount() >= settings.maxParticles) return;
  const Birth birth = SampleShape(settings, _random);
  Particle p;
  const float speed = Draw(_random, settings.startSpeed);
  // World-space particles are placed in the world at birth and ignore later moves of the entity;
  // local ones follow it through SimulationToWorld.
  if (settings.space == ParticleSpace::World) {
    p.position = transform().TransformPoint(birth.position);
    p.velocity = transform().TransformDirection(birth.direction) * speed;
  } else {
    p.position = birth.position;
    p.velocity = birth.direction * speed;
  }
  p.lifetime = std::max(kShortestLife, Draw(_random, settings.startLifetime));
  p.startSize = p.size = Draw(_random, settings.startSize);
  const auto& colors = settings.startColors;
  if (!colors.empty()) {
    p.startColor = colors[_random.Range(0, static_cast<int>(colors.size()))];
  }
  p.color = p.startColor;
  _particles.push_back(p);
}

void ParticleEffect::Finish() {
  // Cleared before the action runs, so it runs once per Play. Both callers make Finish their last
  // step, since the action may turn off or destroy the entity.
  _playing = false;
  switch (settings.stopAction) {
    case ParticleStopAction::None:
      break;
    case ParticleStopAction::Disable:
      entity().SetActive(false);
      break;
    case ParticleStopAction::Destroy:
      runtime().Destroy(&entity());
      break;
  }
}

}  // namespace engine
