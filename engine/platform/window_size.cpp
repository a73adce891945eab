/*
 * Works out a portrait window size from the display's usable area and reads a size from text, with
 * failure given as an empty optional.
 */
#include "engine/platform/window_size.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr int kLargestSide = 16384;

std::optional<int> ParseSide(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over is refused, so "432px" fails, as does an empty side.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 1 || value > kLargestSide) return std::nullopt;
  return value;
}

}  // namespace

WindowSize PortraitWindowSize(WindowSize usable, WindowSize fallback) {
  if (usable.width <= 0 || usable.height <= 0) return fallback;
  const float tallest = usable.height * kShareOfUsableArea;
  const float widest = usable.width * kShareOfUsableArea;
  // The tighter limit wins: for 1920x1080 the height is min(972, 3072) = 972, and the width 546.75
  // is cut to 546.
  const float height = std::min(tallest, widest / kPortraitAspect);
  const int h = std::max(1, static_cast<int>(std::floor(height)));
  const int w = std::max(1, static_cast<int>(std::floor(h * kPortraitAspect)));
  return {w, h};
}

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
  // Splits at the first x; a second one, as in "4x3x2", lands in the height and fails there.
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<int> w = ParseSide(text.substr(0, x));
  const std::optional<int> h = ParseSide(text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return WindowSize{*w, *h};
}

}  // namespace engine
