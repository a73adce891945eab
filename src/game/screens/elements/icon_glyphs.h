#pragma once
// The pictures of the screens are glyphs of the icon font (Font Awesome 4.7 code points), so
// every screen looks finished without a single bitmap. Designer data names icons ("theme_icon_
// city", "car_icon_BoxyVan_01"); ShowIcon keeps that name as the image's sprite and draws its
// picture where one ships (assets/Sprites/<name>.png: the cars' icons, drawn from their models
// by tools/car_icons), the matching glyph where none does.
#include <string_view>

namespace engine {
class Image;
}

namespace vantaro::IconGlyphs {

inline constexpr char32_t Coin = 0xf155;  // usd
inline constexpr char32_t Key = 0xf084;
inline constexpr char32_t Car = 0xf1b9;
inline constexpr char32_t Settings = 0xf013;      // cog
inline constexpr char32_t SoundOn = 0xf028;       // volume-up
inline constexpr char32_t SoundOff = 0xf026;      // volume-off
inline constexpr char32_t VibrationOn = 0xf0f3;   // bell
inline constexpr char32_t VibrationOff = 0xf1f6;  // bell-slash
inline constexpr char32_t Shop = 0xf07a;          // shopping-cart
inline constexpr char32_t Missions = 0xf0ae;      // tasks
inline constexpr char32_t Hand = 0xf25a;          // hand-pointer-o
inline constexpr char32_t Close = 0xf00d;         // times
inline constexpr char32_t Privacy = 0xf132;       // shield
inline constexpr char32_t Tyre = 0xf1cd;          // life-ring
inline constexpr char32_t Star = 0xf005;
inline constexpr char32_t Trophy = 0xf091;
inline constexpr char32_t Combo = 0xf0e7;  // bolt
inline constexpr char32_t Gift = 0xf06b;
inline constexpr char32_t Video = 0xf03d;  // video-camera
inline constexpr char32_t Arrow = 0xf0d7;  // caret-down
inline constexpr char32_t Skip = 0xf04e;   // forward
inline constexpr char32_t Retry = 0xf01e;  // repeat
inline constexpr char32_t Check = 0xf00c;
inline constexpr char32_t Flag = 0xf11e;     // flag-checkered
inline constexpr char32_t Unknown = 0xf111;  // circle

// The glyph for an icon name of the designer data: theme icons by their theme, challenge icons
// by their kind, every car icon the car; Unknown for a name it does not know.
char32_t GlyphOf(std::string_view iconName);

// Keeps the name as the sprite; draws its picture (keeping its aspect) when there is one, else
// its glyph.
void ShowIcon(engine::Image& image, std::string_view iconName);

}  // namespace vantaro::IconGlyphs
