#pragma once
// Where a lot's camera stands so the whole lot is in view on any portrait screen (9:16, 3:4,
// 9:19.5): the designed pose is kept where it already shows every point, else the camera backs
// away along its view until each point is inside, clear of the HUD's band at the top and of a
// band covered at the bottom (the ad banner, when one shows).
//
//   const engine::Vec3 at = FramedCameraPosition(designed, rotation, lotCorners, view);
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace vantaro {

struct LotFramingView {
  float verticalFieldOfViewDegrees = 60;
  float aspect = 9.0f / 16.0f;   // width over height
  float hudShare = 0.16f;        // of the view's height, at the top, under the HUD's pills
  float marginShare = 0.03f;     // of the view's width or height, kept clear on the other sides
  float coveredBottomShare = 0;  // of the view's height, at the bottom, under an overlay
};

engine::Vec3 FramedCameraPosition(const engine::Vec3& designedPosition,
                                  const engine::Quat& rotation,
                                  std::span<const engine::Vec3> worldPoints,
                                  const LotFramingView& view);

// The same answer, remembered: a lot's camera asks every frame with the inputs of the frame
// before (the lot and the screen rarely move), and is answered again without the walk over
// the points. Inputs are compared bit for bit, so the answer is the function's own.
class LotFramingMemo {
 public:
  engine::Vec3 FramedCameraPosition(const engine::Vec3& designedPosition,
                                    const engine::Quat& rotation,
                                    std::span<const engine::Vec3> worldPoints,
                                    const LotFramingView& view);

 private:
  bool _known = false;
  engine::Vec3 _designed{0};
  engine::Quat _rotation{1, 0, 0, 0};
  LotFramingView _view;
  std::vector<engine::Vec3> _points;
  engine::Vec3 _framed{0};
};

// The corners of a car's footprint standing at that pose (a car is about 1.1 by 2.2 units).
std::vector<engine::Vec3> CarFootprintCorners(const engine::Vec3& position,
                                              const engine::Quat& rotation);

}  // namespace vantaro
