#include "engine/render/camera_blend.h"

namespace engine {
namespace {

using Curve = float (*)(float);

float CutCurve(float) { return 1; }
float EaseInOutCurve(float t) { return t * t * (3 - 2 * t); }
float EaseInCurve(float t) { return t * t; }
float EaseOutCurve(float t) { return t * (2 - t); }
float LinearCurve(float t) { return t; }

// Indexed by CameraBlendStyle.
constexpr Curve kCurves[] = {CutCurve, EaseInOutCurve, EaseInCurve, EaseOutCurve, LinearCurve};

}  // namespace

float CameraBlendDefinition::Evaluate(float t) const {
  return kCurves[static_cast<int>(style)](Clamp01(t));
}

}  // namespace engine
