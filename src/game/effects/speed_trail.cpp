/*
 * Passes a template's streak settings to a trail renderer on the same entity. The copy happens
 * once, in Awake, so later changes to these fields do not reach the trail.
 */
#include "src/game/effects/speed_trail.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/render/trail_renderer.h"

namespace vantaro {

static const engine::RegisterComponent<SpeedTrail> kSpeedTrailComponent{"SpeedTrail"};

void SpeedTrail::Describe(engine::FieldList<SpeedTrail>& fields) {
  fields.Add("time", &SpeedTrail::time)
      .Add("startWidth", &SpeedTrail::startWidth)
      .Add("endWidth", &SpeedTrail::endWidth)
      .Add("startColor", &SpeedTrail::startColor)
      .Add("endColor", &SpeedTrail::endColor);
}

// A trail renderer already on the entity is reused, and its own values for these five settings are
// overwritten.
void SpeedTrail::Awake() {
  auto* trail = GetComponent<engine::TrailRenderer>();
  if (!trail) trail = entity().AddComponent<engine::TrailRenderer>();
  trail->time = time;
  trail->startWidth = startWidth;
  trail->endWidth = endWidth;
  trail->startColor = startColor;
  trail->endColor = endColor;
}

}  // namespace vantaro
