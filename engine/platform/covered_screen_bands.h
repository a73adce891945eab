#pragma once
// The bands along the screen's edges that something drawn over the game covers (the ad banner at
// the bottom), so a camera that frames the play keeps them clear. A band is measured against the
// screen's width, as an overlay scaled by the width keeps it at any shape of screen.
//
//   runtime.GetService<engine::CoveredScreenBands>().bottomOverWidth = 150.0f / 1080;
//   const float share = bands.BottomShareOfHeight(camera.Aspect());
#include "engine/core/service.h"

namespace engine {

class Runtime;

struct CoveredScreenBands final : Service {
  explicit CoveredScreenBands(Runtime&) {}
  float bottomOverWidth = 0;  // the bottom band's height over the screen's width; 0: none

  // The bottom band as a share of the screen's height, for a screen of that width over height.
  float BottomShareOfHeight(float aspect) const { return bottomOverWidth * aspect; }
};

}  // namespace engine
