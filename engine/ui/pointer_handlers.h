#pragma once
// What a component implements to receive pointer events. The event system finds the handler
// by starting at the topmost widget under the pointer and walking up its parents to the first
// active, enabled component that implements the interface (so a label inside a button sends
// its clicks to the button).
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
  Vec2 position{0, 0};       // screen pixels, origin bottom-left
  Vec2 pressPosition{0, 0};  // where the press began
  Vec2 delta{0, 0};          // movement since the last frame
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Sent to the component that received the pointer down, wherever the pointer is released.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Down and up on the same handler, with no drag in between.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// A drag starts once the pointer has moved past the drag threshold while pressed; it takes the
// press over, so the pressed button gets its pointer up and no click.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

// The selected component (at most one) gets text entry; a press anywhere else deselects it.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

enum class UiKey { Backspace, Enter };

class TextEntryHandler {
 public:
  virtual ~TextEntryHandler() = default;
  virtual void OnTextInput(std::string_view utf8Text) = 0;
  virtual void OnKey(UiKey key) = 0;
};

}  // namespace engine
