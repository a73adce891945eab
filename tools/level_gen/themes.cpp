/*
 * Keeps one fixed table of looks, a row per theme, and hands it out as a span. The table is
 * static, so the span stays valid after the call.
 */
#include "tools/level_gen/themes.h"

namespace vantaro::level_gen {

std::span<const ThemeLook> Themes() {
  using C = engine::Color;
  // Rows are positional and follow ThemeLook's field order: ground, kerb, foliage, its tip, trunk,
  // two walls, roof, then tree style, tree share and building rows. Two swapped colours would
  // still compile, so keep the order when adding a row.
  static const ThemeLook kThemes[] = {
      {"missouri", C(0.47f, 0.74f, 0.33f), C(0.93f, 0.91f, 0.84f), C(0.29f, 0.6f, 0.25f),
       C(0.45f, 0.75f, 0.3f), C(0.5f, 0.33f, 0.2f), C(0.8f, 0.27f, 0.22f), C(0.96f, 0.9f, 0.75f),
       C(0.35f, 0.3f, 0.3f), TreeStyle::Round, 0.45, 1},
      {"city", C(0.62f, 0.66f, 0.7f), C(0.85f, 0.85f, 0.88f), C(0.3f, 0.62f, 0.35f),
       C(0.42f, 0.72f, 0.42f), C(0.45f, 0.33f, 0.25f), C(0.36f, 0.55f, 0.8f), C(0.95f, 0.75f, 0.4f),
       C(0.3f, 0.32f, 0.38f), TreeStyle::Round, 0.15, 3},
      {"desert", C(0.93f, 0.8f, 0.55f), C(0.85f, 0.6f, 0.4f), C(0.35f, 0.62f, 0.35f),
       C(0.98f, 0.45f, 0.55f), C(0.6f, 0.45f, 0.3f), C(0.9f, 0.68f, 0.45f), C(0.82f, 0.5f, 0.35f),
       C(0.6f, 0.4f, 0.3f), TreeStyle::Cactus, 0.2, 1},
      {"snow", C(0.93f, 0.96f, 1.0f), C(0.55f, 0.7f, 0.85f), C(0.2f, 0.45f, 0.35f),
       C(0.97f, 0.98f, 1.0f), C(0.42f, 0.3f, 0.22f), C(0.75f, 0.3f, 0.3f), C(0.5f, 0.62f, 0.78f),
       C(0.92f, 0.95f, 1.0f), TreeStyle::Pine, 0.4, 1},
      {"forest", C(0.28f, 0.55f, 0.28f), C(0.7f, 0.62f, 0.45f), C(0.15f, 0.42f, 0.2f),
       C(0.25f, 0.55f, 0.25f), C(0.4f, 0.27f, 0.16f), C(0.6f, 0.42f, 0.28f), C(0.85f, 0.78f, 0.6f),
       C(0.3f, 0.22f, 0.18f), TreeStyle::Pine, 0.7, 0},
  };
  return kThemes;
}

}  // namespace vantaro::level_gen
