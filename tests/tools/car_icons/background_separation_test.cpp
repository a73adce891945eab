// The icon tool's separation of a model from its background, pixel by pixel.
#include "tools/car_icons/background_separation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace car_icons {
namespace {

// A one-pixel opaque picture, so a test can name a single colour for each background.
engine::PixelImage OnePixel(std::array<std::uint8_t, 3> rgb) {
  return {1, 1, {rgb[0], rgb[1], rgb[2], 255}};
}

TEST(BackgroundSeparationTest, CoverageAndColourComeFromTheTwoBackgrounds) {
  struct Case {
    const char* what;
    std::array<std::uint8_t, 3> overBlack, overWhite;
    std::array<std::uint8_t, 4> expected;
  };
  // For the half-red edge, each channel differs by 127 between the pictures, so coverage is 1 -
  // 381/765, about 0.502. That gives alpha 128, and red comes back as 128 / 0.502 = 255.
  const Case cases[] = {
      {"the model covers it", {200, 40, 30}, {200, 40, 30}, {200, 40, 30, 255}},
      {"bare background", {0, 0, 0}, {255, 255, 255}, {0, 0, 0, 0}},
      {"a smoothed edge, half red", {128, 0, 0}, {255, 127, 127}, {255, 0, 0, 128}},
      {"a dark model stays dark", {10, 10, 12}, {10, 10, 12}, {10, 10, 12, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::PixelImage out =
        SeparateFromBackground(OnePixel(c.overBlack), OnePixel(c.overWhite));
    ASSERT_EQ(out.width, 1);
    for (int channel = 0; channel < 4; ++channel) {
      // Both alpha and colour are rounded to whole bytes, so a difference of one step is accepted.
      EXPECT_NEAR(out.At(0, 0, channel), c.expected[channel], 1) << "channel " << channel;
    }
  }
}

TEST(BackgroundSeparationTest, PicturesOfDifferentSizesGiveNone) {
  // Only the width differs here; the heights agree.
  const engine::PixelImage wide{2, 1, std::vector<std::uint8_t>(8, 0)};
  EXPECT_TRUE(SeparateFromBackground(wide, OnePixel({0, 0, 0})).Empty());
}

}  // namespace
}  // namespace car_icons
