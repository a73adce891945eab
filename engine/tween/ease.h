#pragma once
// Easing curves: progress in [0, 1] to eased progress. The standard set of Penner's curves;
// each family has an In form, an Out form (In mirrored in time and value) and an InOut form.
// Back and Elastic overshoot outside [0, 1] between the ends; every curve is exactly 0 at 0
// and exactly 1 at 1.
#include <optional>
#include <span>
#include <string_view>

#include "engine/assets/enum_names.h"

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Progress outside [0, 1] is clamped first.
float Evaluate(Ease ease, float progress);

// Names as designers write them in data ("OutQuad").
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);
// The same names, so designer fields of type Ease read them from templates and records.
std::span<const EnumName<Ease>> EnumNames(Ease);

}  // namespace engine
