/*
 * Works out each pixel's alpha from how much the two pictures differ, then divides the colour over
 * black by that coverage. Each pixel is handled alone, and nothing is kept between calls.
 */
#include "tools/car_icons/background_separation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace car_icons {

engine::PixelImage SeparateFromBackground(const engine::PixelImage& overBlack,
                                          const engine::PixelImage& overWhite) {
  engine::PixelImage out;
  if (overBlack.width != overWhite.width || overBlack.height != overWhite.height) return out;
  out.width = overBlack.width;
  out.height = overBlack.height;
  out.rgba.assign(overBlack.rgba.size(), 0);
  for (std::size_t at = 0; at + 3 < overBlack.rgba.size(); at += 4) {
    // How much background shows through, from the three channels together.
    float throughSum = 0;
    for (int c = 0; c < 3; ++c) {
      throughSum += static_cast<float>(overWhite.rgba[at + c]) - overBlack.rgba[at + c];
    }
    // The clamp covers pixels that are brighter over black than over white, which would otherwise
    // give more than 1.
    const float coverage = std::clamp(1.0f - throughSum / (3 * 255.0f), 0.0f, 1.0f);
    const auto alpha = static_cast<std::uint8_t>(std::lround(coverage * 255));
    out.rgba[at + 3] = alpha;
    // Leaves the pixel at the zeros it was filled with, and keeps a coverage of zero out of the
    // division below.
    if (alpha == 0) continue;
    for (int c = 0; c < 3; ++c) {
      // Over black the picture is colour times coverage.
      const float straight = overBlack.rgba[at + c] / coverage;
      out.rgba[at + c] = static_cast<std::uint8_t>(std::lround(std::min(straight, 255.0f)));
    }
  }
  return out;
}

}  // namespace car_icons
