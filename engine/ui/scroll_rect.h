#pragma once
// A vertical scroll view: the content (usually taller than the viewport) moves up and down
// inside the viewport, clamped so its top never drops below the viewport's top and its bottom
// never rises above the viewport's bottom. Dragging anywhere on it scrolls by the pointer's
// movement (a drag that starts on a button inside takes the press from the button).
// The normalised position is 1 at the top, 0 at the bottom.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect final : public Component, public DragHandler {
 public:
  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }
  // The visible area; its own rectangle when none is set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }

  // How far the content can move, in the viewport's units (0 when it fits).
  float ScrollRange() const;
  // How far the content's top is above the viewport's top.
  float ScrollOffset() const;
  void SetScrollOffset(float offset);  // clamped
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  bool IsDragging() const { return _dragging; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  // Content that shrank or grew is brought back in range before the frame is laid out.
  void LateUpdate() override { SetScrollOffset(ScrollOffset()); }

 private:
  struct Frame {
    float contentTop, contentHeight, viewportTop, viewportHeight;
  };
  bool Measure(Frame& frame) const;
  void MoveContent(float viewportDeltaY);

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _dragging = false;
  float _dragStartOffset = 0;
  float _dragStartPointerY = 0;
};

}  // namespace engine
