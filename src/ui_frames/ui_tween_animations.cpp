/*
 * Turns an animation type into a running tween that opens or closes a UI frame. DoAnimate runs the
 * before step, then hands over to a scale, fade or slide helper, or shows or hides the frame at
 * once. Each tweening helper puts an opening frame at its start value and activates it, then lets
 * EndOf build the completion callback that runs the after step and finishes a closing. The paths
 * without a tween run the after step themselves, so a caller waiting for it is not left hanging.
 */
#include "src/ui_frames/ui_tween_animations.h"

#include <glm/geometric.hpp>

#include "engine/core/entity.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "src/ui_frames/kel_ui_frame_base.h"
#include "src/utils/component_extensions.h"
#include "src/utils/very_advanced_math.h"

namespace vantaro {
namespace {

using Types = UITweenAnimations::AnimationTypes;
using Direction = UITweenAnimations::SlideAnimationDirection;
using engine::Vec2;
using engine::Vec3;

// By direction number.
constexpr float kSlideAngles[] = {225, 180, 135, 90, 45, 0, 315, 270};

struct SlideKind {
  Types type;
  Direction direction;
};
// Pairs each slide type with the side it uses. A type with neither a row here nor a case in
// DoAnimate's switch ends in the warning there.
constexpr SlideKind kSlides[] = {{Types::SlideLeft, Direction::Left},
                                 {Types::SlideTop, Direction::Top},
                                 {Types::SlideRight, Direction::Right},
                                 {Types::SlideBottom, Direction::Bottom}};

// What a tweened animation does when its tween ends: the after step; then a closing hides the
// frame, unless the step opened it again, and puts what it animated back at rest.
std::function<void()> EndOf(KelUIFrameBase& frame, bool isOpening, std::function<void()> after,
                            std::function<void()> putBackAtRest) {
  return [&frame, isOpening, after = std::move(after), rest = std::move(putBackAtRest)] {
    after();
    // Checked after the step has run, because that step may reopen this same frame, and hiding it
    // now would undo the new opening.
    if (isOpening || frame.IsShown()) return;
    frame.entity().SetActive(false);
    // Runs once the frame is inactive, so the jump back to full size, full alpha or the centre is
    // not seen.
    rest();
  };
}

engine::Tween ShowOrHideAtOnce(KelUIFrameBase& frame, bool isOpening,
                               const std::function<void()>& after) {
  frame.entity().SetActive(isOpening);
  after();
  return {};
}

engine::Tween Scale(KelUIFrameBase& frame, float duration, bool isOpening,
                    std::function<void()> after, engine::Ease ease) {
  engine::Transform& transform = frame.transform();
  if (isOpening) {
    // Zero scale goes in before activation, so the frame is not active at full size first. A
    // closing sets no start and shrinks from the scale it has.
    transform.SetLocalScale(Vec3(0));
    frame.entity().SetActive(true);
  }
  engine::Tween tween = engine::tweens::Scale(transform, isOpening ? Vec3(1) : Vec3(0), duration);
  tween.SetEase(ease).SetTarget(&frame).OnComplete(EndOf(
      frame, isOpening, std::move(after), [&transform] { transform.SetLocalScale(Vec3(1)); }));
  return tween;
}

engine::Tween Fade(KelUIFrameBase& frame, float duration, bool isOpening,
                   std::function<void()> after, engine::Ease ease) {
  auto* group = frame.GetComponent<engine::CanvasGroup>();
  // The added group stays on the frame, so later fades find it and reuse it.
  if (!group) group = frame.entity().AddComponent<engine::CanvasGroup>();
  if (isOpening) {
    group->SetAlpha(0);
    frame.entity().SetActive(true);
  }
  // The tween's callbacks hold a Ref and test it at each use, so a group that is gone by then is
  // skipped.
  const engine::Ref<engine::CanvasGroup> ref(group);
  engine::Tween tween = engine::Tween::To<float>(
      &frame, [ref] { return ref ? ref->Alpha() : 1.0f; },
      [ref](const float& alpha) {
        if (auto* g = ref.Get()) g->SetAlpha(alpha);
      },
      isOpening ? 1.0f : 0.0f, duration);
  tween.SetEase(ease).OnComplete(EndOf(frame, isOpening, std::move(after), [ref] {
    if (auto* g = ref.Get()) g->SetAlpha(1);
  }));
  return tween;
}

engine::Tween Slide(KelUIFrameBase& frame, float duration, bool isOpening,
                    std::function<void()> after, engine::Ease ease, Direction direction) {
  engine::RectTransform* rect = frame.FrameRect();
  if (!rect) rect = engine::RectTransform::Of(frame.entity());
  if (!rect) {
    ComponentExtensions::KelLog(frame, "A sliding frame needs a rectangle; shown without sliding.",
                                KelLogger::LogType::Warning);
    // Still runs the after step and gives back an empty tween, as the None type does.
    return ShowOrHideAtOnce(frame, isOpening, after);
  }
  const engine::Canvas* canvas = rect->RootCanvas();
  const Vec2 canvasSize = canvas ? canvas->Size() : engine::MainCanvasSize(frame.runtime());
  const Vec2 offScreen = UITweenAnimations::OffScreenPoint(direction, canvasSize);
  if (isOpening) frame.entity().SetActive(true);
  // Both directions set their start: a closing leaves from (0, 0) even if the frame stood
  // elsewhere.
  rect->SetAnchoredPosition(isOpening ? offScreen : Vec2(0));
  const engine::Ref<engine::RectTransform> ref(rect);
  engine::Tween tween = engine::Tween::To<Vec2>(
      &frame, [ref] { return ref ? ref->AnchoredPosition() : Vec2(0); },
      [ref](const Vec2& position) {
        if (auto* r = ref.Get()) r->SetAnchoredPosition(position);
      },
      isOpening ? Vec2(0) : offScreen, duration);
  tween.SetEase(ease).OnComplete(EndOf(frame, isOpening, std::move(after), [ref] {
    if (auto* r = ref.Get()) r->SetAnchoredPosition(Vec2(0));
  }));
  return tween;
}

}  // namespace

float UITweenAnimations::AngleOf(SlideAnimationDirection direction) {
  const int index = static_cast<int>(direction);
  constexpr int kCount = static_cast<int>(std::size(kSlideAngles));
  // The enum value is the index, so the table must keep the enum's order. The fallback 0 is also
  // the angle of Right.
  return index >= 0 && index < kCount ? kSlideAngles[index] : 0.0f;
}

Vec2 UITweenAnimations::OffScreenPoint(SlideAnimationDirection direction, Vec2 canvasSize) {
  // The diagonal is at least as long as either side, so one distance serves every direction. A 300
  // x 400 canvas gives 500: Left lies at about (-500, 0), Top at about (0, 500).
  const float diagonal = glm::length(canvasSize);
  return VeryAdvancedMath::RotateVector2ForDegrees({diagonal, 0}, AngleOf(direction));
}

engine::Tween UITweenAnimations::DoAnimate(KelUIFrameBase& uiFrameToAnimate,
                                           float animationDuration, bool isOpening,
                                           std::function<void()> doBeforeAnimation,
                                           std::function<void()> doAfterAnimation,
                                           AnimationTypes animationType, engine::Ease easeType) {
  KelUIFrameBase& frame = uiFrameToAnimate;
  doBeforeAnimation();
  switch (animationType) {
    case Types::None:
      return ShowOrHideAtOnce(frame, isOpening, doAfterAnimation);
    case Types::ShrinkToCenter:
      return Scale(frame, animationDuration, isOpening, std::move(doAfterAnimation), easeType);
    case Types::FadeInOut:
      return Fade(frame, animationDuration, isOpening, std::move(doAfterAnimation), easeType);
    default:
      break;
  }
  // SlideTop, for example, matches the second row and slides with Direction::Top, which AngleOf
  // turns into 90 degrees.
  for (const SlideKind& slide : kSlides) {
    if (slide.type == animationType) {
      return Slide(frame, animationDuration, isOpening, std::move(doAfterAnimation), easeType,
                   slide.direction);
    }
  }
  // Only code can make a value outside the set; a frame that never reported its end would
  // hold the controller's queue for ever.
  ComponentExtensions::KelLog(frame, "Unknown animation type; shown without animation.",
                              KelLogger::LogType::Warning);
  return ShowOrHideAtOnce(frame, isOpening, doAfterAnimation);
}

}  // namespace vantaro
