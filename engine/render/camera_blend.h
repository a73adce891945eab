#pragma once
// How the brain moves from one virtual camera to the next: a curve and a duration. A zero
// duration, or the Cut style, switches at once.
#include <span>

#include "engine/assets/enum_names.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class FieldList;

enum class CameraBlendStyle { Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, Linear = 4 };
inline std::span<const EnumName<CameraBlendStyle>> EnumNames(CameraBlendStyle) {
  static constexpr EnumName<CameraBlendStyle> kNames[] = {
      {"Cut", CameraBlendStyle::Cut},
      {"EaseInOut", CameraBlendStyle::EaseInOut},
      {"EaseIn", CameraBlendStyle::EaseIn},
      {"EaseOut", CameraBlendStyle::EaseOut},
      {"Linear", CameraBlendStyle::Linear}};
  return kNames;
}

struct CameraBlendDefinition {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float seconds = 2;

  static void Describe(FieldList<CameraBlendDefinition>& fields);

  bool IsCut() const { return style == CameraBlendStyle::Cut || !(seconds > 0); }
  // Share of the way from the old pose to the new at a share of the blend's time (0..1).
  float Evaluate(float t) const;
};

}  // namespace engine
