#pragma once
// How a frame comes onto the screen and leaves it. DoAnimate runs `doBeforeAnimation` at once,
// shows the frame (opening) and calls `doAfterAnimation` when the motion ends; a closing hides
// the frame at the end: for None just before `doAfterAnimation`, for the others just after it,
// unless `doAfterAnimation` opened the frame again.
//
//   None            shown or hidden at once
//   ShrinkToCenter  local scale 0 -> 1 opening, 1 -> 0 closing
//   FadeInOut       alpha of the frame's canvas group (added when missing) 0 -> 1, 1 -> 0
//   Slide...        anchored position from off-screen to (0, 0), and back out the same side;
//                   off-screen is the canvas diagonal away, read from the canvas at each start
//
// After a closing hides the frame, what the closing animated is put back at rest (scale 1,
// alpha 1, position 0) so an opening of another kind shows the frame whole.
#include <functional>
#include <span>

#include "engine/assets/enum_names.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace vantaro {

class KelUIFrameBase;

class UITweenAnimations {
 public:
  enum class AnimationTypes {
    None = 0,
    ShrinkToCenter = 1,
    FadeInOut = 2,
    SlideLeft = 3,
    SlideTop = 4,
    SlideRight = 5,
    SlideBottom = 6,
  };

  // Where a sliding frame lies off-screen, as an angle counter-clockwise from +X.
  enum class SlideAnimationDirection {
    BottomLeft = 0,
    Left = 1,
    TopLeft = 2,
    Top = 3,
    TopRight = 4,
    Right = 5,
    BottomRight = 6,
    Bottom = 7,
  };

  // The animation's tween, or an empty handle for None (it ended within the call). Its
  // completion is the `doAfterAnimation` step, so Kill(true) finishes the animation at once.
  static engine::Tween DoAnimate(KelUIFrameBase& uiFrameToAnimate, float animationDuration,
                                 bool isOpening, std::function<void()> doBeforeAnimation,
                                 std::function<void()> doAfterAnimation,
                                 AnimationTypes animationType, engine::Ease easeType);

  // Degrees for a direction; 0 for a value outside the set.
  static float AngleOf(SlideAnimationDirection direction);
  // The anchored position at which a frame is off-screen on a canvas of this size.
  static engine::Vec2 OffScreenPoint(SlideAnimationDirection direction, engine::Vec2 canvasSize);

  friend std::span<const engine::EnumName<AnimationTypes>> EnumNames(AnimationTypes) {
    static constexpr engine::EnumName<AnimationTypes> kNames[] = {
        {"None", AnimationTypes::None},
        {"ShrinkToCenter", AnimationTypes::ShrinkToCenter},
        {"FadeInOut", AnimationTypes::FadeInOut},
        {"SlideLeft", AnimationTypes::SlideLeft},
        {"SlideTop", AnimationTypes::SlideTop},
        {"SlideRight", AnimationTypes::SlideRight},
        {"SlideBottom", AnimationTypes::SlideBottom}};
    return kNames;
  }
};

}  // namespace vantaro
