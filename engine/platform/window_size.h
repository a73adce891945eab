#pragma once
// The size a portrait window opens at when none is asked for: the game's 9:16 shape as tall as
// 90 % of the display's usable area (the screen less its panels and docks) allows, and narrower
// than that area too, so the whole window, its title bar included, fits on a small display.
#include <optional>
#include <string_view>

namespace engine {

struct WindowSize {
  int width = 0;  // screen points
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

inline constexpr float kPortraitAspect = 9.0f / 16.0f;  // width over height
inline constexpr float kShareOfUsableArea = 0.9f;

// Portrait 9:16 inside `usable` (in points); a usable area of no size gives `fallback`.
WindowSize PortraitWindowSize(WindowSize usable, WindowSize fallback);

// "WxH" (for example "432x768"), each side 1 to 16384; nothing for anything else.
std::optional<WindowSize> ParseWindowSize(std::string_view text);

}  // namespace engine
