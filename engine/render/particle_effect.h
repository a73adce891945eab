#pragma once
// A particle effect simulated on the CPU in the frame (after LateUpdate), so a headless run
// emits, moves and kills the very same particles as a windowed one; the back end only draws
// Particles(). Chance comes from the effect's own generator, seeded from the engine's at each
// Play(), so a seeded run repeats exactly.
//
// Playing: emitting for `duration` (again and again when looping), then alive until the last
// particle dies. IsPlaying() stays true until then, and the stop action runs at that moment.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/render/particle.h"
#include "engine/render/particle_settings.h"

namespace engine {

class ParticleEffect final : public Component {
 public:
  static void Describe(FieldList<ParticleEffect>& fields);
  ParticleSettings settings;

  void Play();  // restarts the cycle; live particles stay
  // Stops emitting; the live particles finish their lives unless cleared.
  void Stop(bool clearParticles = false);
  void Clear() { _particles.clear(); }
  void Emit(int count);  // at once, also when not playing

  bool IsPlaying() const { return _playing; }
  bool IsEmitting() const { return _emitting; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& Particles() const { return _particles; }
  // Seconds into the current cycle.
  float CycleTime() const { return _cycleTime; }
  // From simulation space to world space (identity for world-space effects).
  Mat4 SimulationToWorld() const;

  // Advances the effect; the frame does this after LateUpdate.
  void Simulate(float deltaSeconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Age(float dt);
  void EmitOver(float from, float to);  // the bursts and rate within [from, to) of a cycle
  void Spawn();
  void Finish();

  std::vector<Particle> _particles;
  Random _random;
  bool _playing = false;
  bool _emitting = false;
  float _cycleTime = 0;
  float _rateCarry = 0;  // fraction of a particle owed by the rate
};

}  // namespace engine
