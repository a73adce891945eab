#pragma once
// Delivers the pointer to the widgets. Each frame, in the input phase, it reads PointerInput:
// a press goes to the topmost raycast target under the pointer (canvas sort order, then
// hierarchy order, later siblings on top), skipping graphics that are not raycast targets,
// inactive ones and those under a canvas group that does not block raycasts; the handler is
// the first component up the parents that implements the event's interface. A click is a
// press and a release on the same handler with no drag in between. A press elsewhere
// deselects the selected widget (an input field ends its edit); text entry goes to the
// selected widget.
//
// SetInputEnabled(false) is the switch that turns all UI input off: a press in progress is
// released without a click and nothing more is delivered until it is on again. Hit queries
// (RaycastAll, IsPointerOverUI) keep answering, so taps on the UI never count as taps on the
// playfield while it is off.
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class Entity;
class Graphic;
class LayoutPass;
class PointerInput;
struct PointerFrame;

class EventSystem final : public Service {
 public:
  static constexpr float kDefaultDragThreshold = 10;  // pixels

  struct RaycastHit {
    Graphic* graphic = nullptr;
    Entity* entity = nullptr;
    int sortOrder = 0;
  };

  explicit EventSystem(Runtime& runtime);
  ~EventSystem() override;

  bool InputEnabled() const { return _enabled; }
  void SetInputEnabled(bool on);
  float DragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(float pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }

  // Every raycast target under a screen point, topmost first (lays the canvases out first).
  void RaycastAll(Vec2 screenPoint, std::vector<RaycastHit>& hits);
  // The topmost raycast target's entity under a screen point, or none.
  Entity* TopmostAt(Vec2 screenPoint);
  // Any hit on the UI layer under the point (or under the pointer).
  bool IsPointerOverUI(Vec2 screenPoint);
  bool IsPointerOverUI();

  // The selected widget (a component implementing SelectHandler), or none.
  Component* Selected() const { return _selected.Get(); }
  void SetSelected(Component* selectable);
  // Text entry from the platform, for the selected widget.
  void OnTextInput(std::string_view utf8Text);
  void OnKey(UiKey key);

  // The component holding the current press, or none; whether a drag is running.
  Component* PressedHandler() const { return _pressed.Get(); }
  bool IsDragging() const { return _dragging; }

  // One frame of pointer handling; the runtime calls it in the input phase.
  void Process();

 private:
  void Press(const PointerFrame& frame);
  void Release(const PointerFrame& frame);
  void Move(const PointerFrame& frame);
  void CancelPress();
  PointerEvent EventFor(const PointerFrame& frame) const;

  Runtime& _runtime;
  PointerInput& _pointer;
  LayoutPass& _layout;
  SubscriptionId _hook = 0;
  bool _enabled = true;
  float _dragThreshold = kDefaultDragThreshold;

  bool _pressing = false;
  bool _dragging = false;
  Vec2 _pressPosition{0, 0};
  Ref<Component> _pressed;
  Ref<Component> _drag;
  Ref<Component> _selected;
  std::vector<RaycastHit> _hits;       // for pointer handling
  std::vector<RaycastHit> _queryHits;  // for queries, which handlers may make
};

}  // namespace engine
