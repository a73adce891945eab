/*
 * Scrolls content vertically by moving its anchored position, with distances measured in the
 * viewport's local space. Measure supplies the current edges and SetScrollOffset clamps a wanted
 * offset and passes the difference to MoveContent. Dragging and the normalised position both go
 * through SetScrollOffset, so they share its limits. No offset is stored between calls except the
 * one a drag starts from.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/entity.h"

namespace engine {

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = _viewport.Get()) return v;
  return RectTransform::Of(entity());
}

bool ScrollRect::Measure(Frame& frame) const {
  const RectTransform* content = _content.Get();
  const RectTransform* viewport = Viewport();
  if (!content || !viewport) return false;
  const RectTransform::Placement view = viewport->ComputePlacement();
  const RectTransform::Placement inner = content->ComputePlacement();
  Vec2 top, bottom;
  // Going through canvas space takes scale into account: content 500 high at scale 2 in an
  // unscaled viewport measures 1000.
  if (!view.toCanvas.TryInverseApply(inner.toCanvas.Apply({0, inner.rect.max.y}), top) ||
      !view.toCanvas.TryInverseApply(inner.toCanvas.Apply({0, inner.rect.min.y}), bottom)) {
    return false;
  }
  frame = {top.y, top.y - bottom.y, view.rect.max.y, view.rect.Height()};
  return true;
}

float ScrollRect::ScrollRange() const {
  Frame f;
  return Measure(f) ? std::max(0.0f, f.contentHeight - f.viewportHeight) : 0;
}

float ScrollRect::ScrollOffset() const {
  Frame f;
  // Zero when the two tops line up, and growing as the content moves up.
  return Measure(f) ? f.contentTop - f.viewportTop : 0;
}

void ScrollRect::SetScrollOffset(float offset) {
  Frame f;
  if (!Measure(f)) return;
  const float range = std::max(0.0f, f.contentHeight - f.viewportHeight);
  const float clamped = std::clamp(offset, 0.0f, range);
  const float current = f.contentTop - f.viewportTop;
  if (clamped != current) MoveContent(clamped - current);
}

float ScrollRect::VerticalNormalizedPosition() const {
  const float range = ScrollRange();
  // Content that fits counts as being at the top, which also avoids dividing by zero. Otherwise an
  // offset of 100 in a range of 400 gives 0.75.
  if (range <= 0) return 1;
  return 1 - std::clamp(ScrollOffset() / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  SetScrollOffset((1 - Clamp01(position)) * ScrollRange());
}

void ScrollRect::MoveContent(float viewportDeltaY) {
  // Needs content and a viewport to exist; SetScrollOffset has checked both through Measure. The
  // shift is converted as a vector, without translation, because anchored positions are in the
  // parent's space.
  RectTransform* content = _content.Get();
  const RectTransform* parent = content->ParentRect();
  const Affine2 view = Viewport()->LocalToCanvas();
  const Affine2 parentToCanvas = parent ? parent->LocalToCanvas() : Affine2{};
  Vec2 delta;
  if (!parentToCanvas.TryInverseApplyVector(view.ApplyVector({0, viewportDeltaY}), delta)) return;
  content->SetAnchoredPosition(content->AnchoredPosition() + delta);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  // From where the finger went down, so the content stays under it past the drag threshold.
  Vec2 local;
  const RectTransform* viewport = Viewport();
  if (!viewport || !viewport->ScreenToLocal(event.pressPosition, local)) return;
  _dragging = true;
  _dragStartOffset = ScrollOffset();
  _dragStartPointerY = local.y;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  Vec2 local;
  const RectTransform* viewport = Viewport();
  if (!_dragging || !viewport || !viewport->ScreenToLocal(event.position, local)) return;
  // Computed from the start of the drag, not from the last frame, so clamping at an end adds no
  // drift. Starting at offset 50 with the pointer at 10, moving to 40 asks for 80.
  SetScrollOffset(_dragStartOffset + (local.y - _dragStartPointerY));
}

void ScrollRect::OnEndDrag(const PointerEvent&) { _dragging = false; }

}  // namespace engine
