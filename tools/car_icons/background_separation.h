#pragma once
// Taking the background out of a picture drawn twice, once over black and once over white: a
// pixel the model covers fully is the same in both, a bare one differs by the whole range, and
// a smoothed edge by as much as it lets the background through. That gives each pixel's
// coverage exactly, and its colour without the background's.
#include "engine/platform/screenshot.h"

namespace car_icons {

// Straight (not premultiplied) RGBA. Pictures of different sizes give an empty one.
engine::PixelImage SeparateFromBackground(const engine::PixelImage& overBlack,
                                          const engine::PixelImage& overWhite);

}  // namespace car_icons
