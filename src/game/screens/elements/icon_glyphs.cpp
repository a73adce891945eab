/*
 * Chooses how a named icon is drawn: as its picture when a PNG of that name is on disk, otherwise
 * as a font glyph picked by the start of the name. ShowIcon asks HasPicture first and falls back
 * to GlyphOf, which walks kRules from the top. Nothing is cached, so a non-empty name is looked up
 * on disk at each ShowIcon call.
 */
#include "src/game/screens/elements/icon_glyphs.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/assets/asset_database.h"
#include "engine/ui/image.h"

namespace vantaro::IconGlyphs {
namespace {

// A longer prefix has to stand above a shorter one that it starts with: were "chest" above
// "chest_open", an opened chest would get the Gift glyph.
struct IconRule {
  std::string_view prefix;
  char32_t glyph;
};

// First match wins.
constexpr IconRule kRules[] = {
    {"theme_icon_missouri", 0xf1bb},        // tree
    {"theme_icon_city", 0xf1ad},            // building
    {"theme_icon_desert", 0xf185},          // sun-o
    {"theme_icon_snow", 0xf2dc},            // snowflake-o
    {"theme_icon_forest", 0xf1bb},          // tree
    {"theme_icon", 0xf279},                 // map
    {"challenge_icon_police", 0xf132},      // shield: a police badge
    {"challenge_icon_fire_truck", 0xf06d},  // fire
    {"challenge_icon_ambulance", 0xf0f9},   // ambulance
    {"chest_open", 0xf09c},                 // unlock: the chest has been opened
    {"chest", Gift},
    {"car_icon", Car},
    {"coin", Coin},
    {"key", Key},
};

// Where the UI's images find their pictures (engine/ui/gl/gl_ui_sprites.h).
bool HasPicture(std::string_view iconName) {
  if (iconName.empty()) return false;
  // Given an error code, the file check answers false for a path it cannot read instead of
  // throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(
      engine::AssetDatabase::Root() / "Sprites" / (std::string(iconName) + ".png"), error);
}

}  // namespace

char32_t GlyphOf(std::string_view iconName) {
  for (const IconRule& rule : kRules) {
    if (iconName.starts_with(rule.prefix)) return rule.glyph;
  }
  return Unknown;
}

void ShowIcon(engine::Image& image, std::string_view iconName) {
  image.SetSprite(std::string(iconName));
  if (HasPicture(iconName)) {
    image.SetShape(engine::Image::Shape::Sprite);
    image.SetPreserveAspect(true);
    return;
  }
  image.SetShape(engine::Image::Shape::Glyph);
  image.SetGlyph(GlyphOf(iconName));
}

}  // namespace vantaro::IconGlyphs
