#pragma once
// Nine places a block can sit inside a rectangle: text inside its label, children inside a
// layout group. The numbers are the ones the content files use.
#include <span>

#include "engine/assets/enum_names.h"
#include "engine/core/math.h"

namespace engine {

enum class Alignment {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

// Where the block goes as a share of the free room: x from the left, y from the top
// (0, 0.5 or 1 each).
inline Vec2 AlignmentShare(Alignment a) {
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

inline std::span<const EnumName<Alignment>> EnumNames(Alignment) {
  static constexpr EnumName<Alignment> kNames[] = {
      {"UpperLeft", Alignment::UpperLeft},       {"UpperCenter", Alignment::UpperCenter},
      {"UpperRight", Alignment::UpperRight},     {"MiddleLeft", Alignment::MiddleLeft},
      {"MiddleCenter", Alignment::MiddleCenter}, {"MiddleRight", Alignment::MiddleRight},
      {"LowerLeft", Alignment::LowerLeft},       {"LowerCenter", Alignment::LowerCenter},
      {"LowerRight", Alignment::LowerRight}};
  return kNames;
}

}  // namespace engine
