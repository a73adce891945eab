#pragma once
// Lays out every active canvas: runs the layout groups, places every widget, adds up canvas
// groups and masks, and lists the graphics in drawing order (canvas sort order, then hierarchy
// order: parents before children, later siblings over earlier ones). The renderer draws the
// list front to back reversed; hit testing reads it from the top.
// It runs once a frame after LateUpdate (camera phase) and whenever hit testing needs it;
// storage is reused, so a steady frame allocates nothing.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;
class Entity;
class Graphic;

class LayoutPass final : public Service {
 public:
  struct Item {
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;
    const Canvas* canvas = nullptr;  // the root canvas it belongs to
    RectTransform::Placement placement;
    bool clipped = false;
    Rect clip;  // in canvas units, when clipped
    GroupState groups;
    int sortOrder = 0;
    int sequence = 0;              // hierarchy order across all canvases
    bool receivesRaycasts = true;  // its canvases let the pointer hit it
  };

  explicit LayoutPass(Runtime& runtime);
  ~LayoutPass() override;

  void Run();
  // Valid until the next run, and only within the frame it was made in (widgets destroyed at
  // the end of a frame leave it).
  const std::vector<Item>& Items() const { return _items; }
  // Off: the pass runs only when asked (hit tests still run it), or each frame while a layout
  // group is enabled, since groups move their children in it. A front end that draws nothing
  // turns it off.
  void SetRunEachFrame(bool on) { _runEachFrame = on; }
  // Layout groups count themselves in while enabled.
  void NoteEnabledLayoutGroup(int change) { _enabledLayoutGroups += change; }

 private:
  struct Context {
    RectTransform::Placement placement;
    bool clipped = false;
    Rect clip;
    GroupState groups;
    int sortOrder = 0;
    const Canvas* canvas = nullptr;
    bool receivesRaycasts = true;
  };
  void Visit(Entity& entity, const Context& above);

  Runtime& _runtime;
  SubscriptionId _hook = 0;
  bool _runEachFrame = true;
  int _enabledLayoutGroups = 0;
  int _sequence = 0;
  std::vector<const Canvas*> _roots;
  std::vector<Item> _items;
};

// True when `a` comes before `b` in a depth-first walk of the scenes.
bool HierarchyBefore(const Entity& a, const Entity& b);

}  // namespace engine
