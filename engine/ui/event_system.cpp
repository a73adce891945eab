/*
 * Turns each frame's pointer sample into press, drag, release and click calls on components found
 * by hit testing. A press stores the component that took it and the possible drag handler; later
 * frames work from that stored state until a release or a cancel clears it. The stored references
 * are checked again before use, because handlers may destroy or disable widgets between frames.
 * Selection is kept apart from the press and decides who receives text and keys.
 */
#include "engine/ui/event_system.h"

#include "engine/core/entity.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_layer.h"

namespace engine {
namespace {

bool Receives(const Component& c) { return !c.IsDestroying() && c.IsActiveAndEnabled(); }

// The first live component implementing H on the entity or up its parents.
template <class H>
Component* FindHandler(Entity* from) {
  // A null start yields null, which is how a press over empty space finds no handler.
  for (Entity* e = from; e; e = e->Parent()) {
    for (const auto& c : e->Components()) {
      if (Receives(*c) && dynamic_cast<H*>(c.get())) return c.get();
    }
  }
  return nullptr;
}

Component* Live(const Ref<Component>& ref) {
  Component* c = ref.Get();
  return c && Receives(*c) ? c : nullptr;
}

template <class H>
H* As(Component* c) {
  return c ? dynamic_cast<H*>(c) : nullptr;
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime)
    : _runtime(runtime),
      // Made first so the pointer is sampled before it is read in the same input phase.
      _pointer(runtime.GetService<PointerInput>()),
      _layout(runtime.GetService<LayoutPass>()) {
  _hook = runtime.Hook(Phase::Input).Subscribe([this] { Process(); });
  // Deep stacks of widgets are rare; this keeps hit tests from allocating as they grow.
  _hits.reserve(32);
  _queryHits.reserve(32);
}

EventSystem::~EventSystem() { _runtime.Hook(Phase::Input).UnSubscribe(_hook); }

void EventSystem::SetInputEnabled(bool on) {
  if (on == _enabled) return;
  // Process delivers nothing while input is off, so the release of a running press would be lost
  // unless the press is closed here.
  if (!on) CancelPress();
  _enabled = on;
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastHit>& hits) {
  hits.clear();
  _layout.Run();
  const auto& items = _layout.Items();
  const Canvas* canvas = nullptr;
  bool mapped = false;
  Vec2 canvasPoint{0, 0};
  // Items are walked from last to first, which puts the topmost hit at the front of the list.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const LayoutPass::Item& item = *it;
    if (!item.receivesRaycasts || !item.groups.blocksRaycasts || !item.graphic->RaycastTarget()) {
      continue;
    }
    // The screen point is mapped again only when the canvas changes, so neighbouring items of one
    // canvas share the result, including a failed mapping.
    if (item.canvas != canvas) {
      canvas = item.canvas;
      mapped = canvas->ScreenToCanvas(screenPoint, canvasPoint);
    }
    if (!mapped || (item.clipped && !item.clip.Contains(canvasPoint))) continue;
    Vec2 local;
    // A placement that cannot be inverted has no local point to test and is not hit.
    if (!item.placement.toCanvas.TryInverseApply(canvasPoint, local)) continue;
    if (!item.placement.rect.Contains(local)) continue;
    hits.push_back({item.graphic, &item.graphic->entity(), item.sortOrder});
  }
}

Entity* EventSystem::TopmostAt(Vec2 screenPoint) {
  RaycastAll(screenPoint, _queryHits);
  return _queryHits.empty() ? nullptr : _queryHits.front().entity;
}

bool EventSystem::IsPointerOverUI(Vec2 screenPoint) {
  RaycastAll(screenPoint, _queryHits);
  // All hits are checked, not just the topmost, since a graphic on another layer may lie over one
  // on the UI layer.
  for (const RaycastHit& hit : _queryHits) {
    if (hit.entity->Layer() == kUiLayer) return true;
  }
  return false;
}

bool EventSystem::IsPointerOverUI() { return IsPointerOverUI(_pointer.Position()); }

void EventSystem::SetSelected(Component* selectable) {
  // A component that cannot be selected counts as none, so passing one clears the selection.
  if (selectable && !dynamic_cast<SelectHandler*>(selectable)) selectable = nullptr;
  Component* old = _selected.Get();
  if (old == selectable) return;
  // Stored before the callbacks, so a handler that asks for the selection already sees the new
  // one.
  _selected = selectable;
  if (auto* handler = As<SelectHandler>(old); handler && !old->IsDestroying())
    handler->OnDeselect();
  if (auto* handler = As<SelectHandler>(selectable)) handler->OnSelect();
}

void EventSystem::OnTextInput(std::string_view utf8Text) {
  if (!_enabled) return;
  if (auto* handler = As<TextEntryHandler>(Live(_selected))) handler->OnTextInput(utf8Text);
}

void EventSystem::OnKey(UiKey key) {
  if (!_enabled) return;
  if (auto* handler = As<TextEntryHandler>(Live(_selected))) handler->OnKey(key);
}

PointerEvent EventSystem::EventFor(const PointerFrame& frame) const {
  return {frame.position, _pressPosition, frame.delta};
}

void EventSystem::Process() {
  if (!_enabled) return;
  const PointerFrame& frame = _pointer.Frame();
  // A frame with a press or release edge does not also move, so a drag can begin only on a frame
  // where the pointer is held.
  if (frame.wentDown) {
    Press(frame);
  } else if (frame.wentUp) {
    Release(frame);
  } else if (frame.down && _pressing) {
    Move(frame);
  }
}

void EventSystem::Press(const PointerFrame& frame) {
  RaycastAll(frame.position, _hits);
  Entity* top = _hits.empty() ? nullptr : _hits.front().entity;
  // The old selection is dropped before the pointer-down call, so an edit ends before the newly
  // pressed widget reacts. Pressing inside the selected widget keeps it.
  if (Component* selected = _selected.Get();
      selected && selected != FindHandler<SelectHandler>(top)) {
    SetSelected(nullptr);
  }
  Component* down = FindHandler<PointerDownHandler>(top);
  // A widget that handles only clicks can still hold the press. When a down handler is found it
  // holds the press instead, and a click then needs that same component to be the click handler at
  // release.
  _pressed = down ? down : FindHandler<PointerClickHandler>(top);
  _drag = FindHandler<DragHandler>(top);
  _pressing = true;
  _dragging = false;
  _pressPosition = frame.position;
  // Called last, with the press fully recorded, so a handler that turns input off finds a complete
  // press to cancel.
  if (auto* handler = As<PointerDownHandler>(down)) handler->OnPointerDown(EventFor(frame));
}

void EventSystem::Move(const PointerFrame& frame) {
  const PointerEvent event = EventFor(frame);
  if (!_dragging) {
    Component* drag = Live(_drag);
    // Reaching the threshold is enough: at 10 pixels, a press at (100, 100) moved to (106, 108)
    // has travelled exactly 10 and starts the drag.
    if (!drag || glm::length(frame.position - _pressPosition) < _dragThreshold) return;
    // The drag takes the press over: the pressed widget is released and will not click.
    if (Component* pressed = Live(_pressed); pressed && pressed != drag) {
      if (auto* up = As<PointerUpHandler>(pressed)) up->OnPointerUp(event);
    }
    // Cleared even when the drag handler itself was pressed, so the release finds nothing to
    // click.
    _pressed.Reset();
    _dragging = true;
    As<DragHandler>(drag)->OnBeginDrag(event);
  }
  // Looked up again because OnBeginDrag may have disabled the handler or cancelled the press. The
  // frame that begins a drag also delivers its first OnDrag.
  if (auto* drag = As<DragHandler>(Live(_drag))) drag->OnDrag(event);
}

void EventSystem::Release(const PointerFrame& frame) {
  if (!_pressing) return;
  const PointerEvent event = EventFor(frame);
  const bool dragged = _dragging;
  Component* pressed = Live(_pressed);
  Component* drag = Live(_drag);
  // State is cleared before any callback, so a handler that turns input off here does not trigger
  // a second release.
  _pressing = _dragging = false;
  _pressed.Reset();
  _drag.Reset();
  if (dragged) {
    if (auto* handler = As<DragHandler>(drag)) handler->OnEndDrag(event);
  }
  if (auto* up = As<PointerUpHandler>(pressed)) up->OnPointerUp(event);
  if (!pressed || dragged) return;
  // Hit testing runs again after the up handler, so the click is judged by the layout as it stands
  // now.
  RaycastAll(frame.position, _hits);
  Entity* top = _hits.empty() ? nullptr : _hits.front().entity;
  Component* click = FindHandler<PointerClickHandler>(top);
  // The up handler may have destroyed or turned off the pressed widget.
  if (click == pressed && Receives(*click)) As<PointerClickHandler>(click)->OnPointerClick(event);
}

void EventSystem::CancelPress() {
  if (!_pressing) return;
  const PointerEvent event = EventFor(_pointer.Frame());
  Component* pressed = Live(_pressed);
  // A drag still below the threshold got no OnBeginDrag and so must get no OnEndDrag.
  Component* drag = _dragging ? Live(_drag) : nullptr;
  _pressing = _dragging = false;
  _pressed.Reset();
  _drag.Reset();
  if (auto* handler = As<DragHandler>(drag)) handler->OnEndDrag(event);
  if (auto* up = As<PointerUpHandler>(pressed)) up->OnPointerUp(event);
}

}  // namespace engine
