/*
 * Colours an image from a fixed table of theme palettes. On each enable, OnEnable takes the
 * player's selected theme key, TryGetColor looks up the colour for this component's role, and the
 * image is changed only if one was found. A theme selected while the image stays enabled therefore
 * shows at its next enable.
 */
#include "src/game/screens/elements/theme_tint.h"

#include "engine/assets/component_registry.h"
#include "engine/ui/image.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"

namespace vantaro {

static const engine::RegisterComponent<ThemeTint> kThemeTintComponent{"ThemeTint"};

namespace {

struct Palette {
  std::string_view themeKey;
  engine::Color main;
  engine::Color light;
};

// Keys are compared exactly, including case: "City" finds its palette, "city" does not.
constexpr Palette kPalettes[] = {
    {"missouri_theme", {0.13f, 0.77f, 0.37f}, {0.86f, 0.99f, 0.91f}},  // meadow green
    {"City", {0.15f, 0.39f, 0.92f}, {0.86f, 0.92f, 1.0f}},             // city blue
    {"desert_theme", {0.98f, 0.45f, 0.09f}, {1.0f, 0.93f, 0.84f}},     // sand orange
    {"snow_theme", {0.02f, 0.71f, 0.83f}, {0.81f, 0.98f, 1.0f}},       // ice cyan
    {"forest_theme", {0.09f, 0.5f, 0.24f}, {0.86f, 0.96f, 0.88f}},     // pine green
};

}  // namespace

void ThemeTint::Describe(engine::FieldList<ThemeTint>& fields) {
  fields.Add("role", &ThemeTint::role);
}

// On false the color argument is left untouched, so callers must test the result before using it.
bool ThemeTint::TryGetColor(std::string_view themeKey, Role role, engine::Color& color) {
  for (const Palette& palette : kPalettes) {
    if (palette.themeKey != themeKey) continue;
    color = role == Role::Main ? palette.main : palette.light;
    return true;
  }
  return false;
}

void ThemeTint::OnEnable() {
  const VantaroPlayerData* player = PlayerRecord::Current();
  engine::Image* image = GetComponent<engine::Image>();
  engine::Color color;
  // The order matters: the player is tested before its theme key is read, and the image before it
  // is coloured.
  if (player && image && TryGetColor(player->SelectedThemeKey, role, color)) image->SetColor(color);
}

std::span<const engine::EnumName<ThemeTint::Role>> EnumNames(ThemeTint::Role) {
  static constexpr engine::EnumName<ThemeTint::Role> kNames[] = {{"Main", ThemeTint::Role::Main},
                                                                 {"Light", ThemeTint::Role::Light}};
  return kNames;
}

}  // namespace vantaro
