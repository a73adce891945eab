// The particle effect's designer fields, so templates can place one.
#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/render/particle_effect.h"

namespace engine {

// Constructing this static object registers the component under the name templates write as
// "type", so no other code has to call anything.
static const RegisterComponent<ParticleEffect> kParticleEffectComponent{"ParticleEffect"};

// Nested value types describe themselves, so a template can write a range as an object with min
// and max.
void FloatRange::Describe(FieldList<FloatRange>& fields) {
  fields.Add("min", &FloatRange::min).Add("max", &FloatRange::max);
}

void ParticleBurst::Describe(FieldList<ParticleBurst>& fields) {
  fields.Add("time", &ParticleBurst::time).Add("count", &ParticleBurst::count);
}

void ParticleSettings::Describe(FieldList<ParticleSettings>& fields) {
  using S = ParticleSettings;
  // These strings are the keys templates use: renaming one breaks the templates that write it,
  // while the member behind it can be renamed freely. A new setting stays out of templates until
  // added here.
  fields.Add("duration", &S::duration)
      .Add("looping", &S::looping)
      .Add("playOnAwake", &S::playOnAwake)
      .Add("startLifetime", &S::startLifetime)
      .Add("startSpeed", &S::startSpeed)
      .Add("startSize", &S::startSize)
      .Add("startColors", &S::startColors)
      .Add("endColorMultiplier", &S::endColorMultiplier)
      .Add("endSizeMultiplier", &S::endSizeMultiplier)
      .Add("gravityModifier", &S::gravityModifier)
      .Add("drag", &S::drag)
      .Add("rateOverTime", &S::rateOverTime)
      .Add("bursts", &S::bursts)
      .Add("maxParticles", &S::maxParticles)
      .Add("shape", &S::shape)
      .Add("radius", &S::radius)
      .Add("coneAngle", &S::coneAngle)
      .Add("boxSize", &S::boxSize)
      .Add("space", &S::space)
      .Add("stopAction", &S::stopAction)
      .Add("useUnscaledTime", &S::useUnscaledTime);
}

void ParticleEffect::Describe(FieldList<ParticleEffect>& fields) {
  // The only field, so templates nest every setting under "settings".
  fields.Add("settings", &ParticleEffect::settings);
}

}  // namespace engine
