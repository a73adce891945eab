#pragma once
// The size of the screen (or window) in pixels. The front end sets it; headless runs keep the
// portrait default. Screen pixels have their origin at the bottom-left corner, +Y up.
#include "engine/core/math.h"

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  static int Width();
  static int Height();
  static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
  // Sizes below one pixel are taken as one, so canvases never divide by zero.
  static void SetSize(int width, int height);
};

}  // namespace engine
