/*
 * Configures a particle effect that fires a single burst and then removes itself. Awake copies the
 * component's fields into the effect's settings once, so changing them afterwards does not alter a
 * burst already set up.
 */
#include "src/game/effects/spark_burst.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/render/particle_effect.h"

namespace vantaro {

static const engine::RegisterComponent<SparkBurst> kSparkBurstComponent{"SparkBurst"};

void SparkBurst::Describe(engine::FieldList<SparkBurst>& fields) {
  fields.Add("count", &SparkBurst::count)
      .Add("speed", &SparkBurst::speed)
      .Add("lifetime", &SparkBurst::lifetime)
      .Add("size", &SparkBurst::size)
      .Add("gravityModifier", &SparkBurst::gravityModifier)
      .Add("endSizeMultiplier", &SparkBurst::endSizeMultiplier)
      .Add("drag", &SparkBurst::drag)
      .Add("endAlpha", &SparkBurst::endAlpha)
      .Add("colors", &SparkBurst::colors);
}

void SparkBurst::Awake() {
  // Added disabled so it plays once, with these settings, when enabled below.
  auto* effect = entity().AddDisabledComponent<engine::ParticleEffect>();
  engine::ParticleSettings& s = effect->settings;
  s.duration = 0.1f;
  s.looping = false;
  s.playOnAwake = true;
  // The fields give the upper ends of the ranges: lifetime 0.6 yields 0.36 to 0.6, and speed 4
  // yields 2 to 4.
  s.startLifetime = {lifetime * 0.6f, lifetime};
  s.startSpeed = {speed * 0.5f, speed};
  s.startSize = {size * 0.6f, size};
  s.startColors = colors;
  s.endSizeMultiplier = endSizeMultiplier;
  s.endColorMultiplier = engine::Color(1, 1, 1, endAlpha);
  s.drag = drag;
  s.gravityModifier = gravityModifier;
  // With no steady emission, the burst at time 0 is the sole source of particles, so count is the
  // whole number thrown.
  s.rateOverTime = 0;
  s.bursts = {{0, count}};
  s.shape = engine::ParticleShape::Sphere;
  s.radius = 0.1f;
  s.stopAction = engine::ParticleStopAction::Destroy;
  // Must stay last: enabling starts the effect, which has to find its settings complete.
  effect->SetEnabled(true);
}

}  // namespace vantaro
