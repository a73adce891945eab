/*
 * Looks up a curve by blend style and uses it to turn a share of the time into a share of the way.
 */
#include "engine/render/camera_blend.h"

#include "engine/assets/field_list.h"

namespace engine {

void CameraBlendDefinition::Describe(FieldList<CameraBlendDefinition>& fields) {
  fields.Add("style", &CameraBlendDefinition::style)
      .Add("seconds", &CameraBlendDefinition::seconds);
}

namespace {

using Curve = float (*)(float);

float CutCurve(float) { return 1; }
// t = 0.25 gives 0.0625 * 2.5 = 0.15625; the speed is zero at both ends.
float EaseInOutCurve(float t) { return t * t * (3 - 2 * t); }
float EaseInCurve(float t) { return t * t; }
float EaseOutCurve(float t) { return t * (2 - t); }
float LinearCurve(float t) { return t; }

// Indexed by CameraBlendStyle.
constexpr Curve kCurves[] = {CutCurve, EaseInOutCurve, EaseInCurve, EaseOutCurve, LinearCurve};

}  // namespace

float CameraBlendDefinition::Evaluate(float t) const {
  // Clamped because some curves turn back outside 0..1: EaseOutCurve(2) is 0.
  return kCurves[static_cast<int>(style)](Clamp01(t));
}

}  // namespace engine
