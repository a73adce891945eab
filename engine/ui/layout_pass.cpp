/*
 * Builds the flat list of visible graphics that drawing and hit testing read. A run collects the
 * active root canvases, sorts them, then walks each one's entities depth first. Every entity gets
 * a copy of what its ancestors added up (placement, clip, group state, sort order, raycast flag),
 * so a change made for one branch never leaks into its siblings. Graphics are numbered as they are
 * met, and that number settles ties when the list has to be sorted.
 */
#include "engine/ui/layout_pass.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"

namespace engine {
namespace {

Rect BoundsInCanvas(const RectTransform::Placement& p) {
  // All four corners are needed once the widget is turned. A 100 by 100 square turned 45 degrees
  // about its centre puts min and max on one vertical line, at y -70.7 and 70.7; only the other
  // two corners give the box its width.
  const Vec2 corners[4] = {p.toCanvas.Apply(p.rect.min), p.toCanvas.Apply(p.rect.max),
                           p.toCanvas.Apply({p.rect.min.x, p.rect.max.y}),
                           p.toCanvas.Apply({p.rect.max.x, p.rect.min.y})};
  Rect r{corners[0], corners[0]};
  for (const Vec2& c : corners) {
    r.min = glm::min(r.min, c);
    r.max = glm::max(r.max, c);
  }
  return r;
}

int SceneIndex(const Entity& e) {
  const Scene* scene = e.GetScene();
  const auto& scenes = e.runtime().Scenes();
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    if (scenes[i].get() == scene) return static_cast<int>(i);
  }
  return -1;
}

// The sibling indices from the root down, at most kMaxLayoutDepth deep; returns the depth.
constexpr int kMaxLayoutDepth = 64;
int PathOf(const Entity& e, int path[kMaxLayoutDepth]) {
  int depth = 0;
  for (const Entity* x = &e; x; x = x->Parent()) ++depth;
  depth = std::min(depth, kMaxLayoutDepth);
  int i = depth;
  // The walk goes from the entity up to the root, so the array is filled from its back to come out
  // root first.
  for (const Entity* x = &e; x && i > 0; x = x->Parent()) path[--i] = x->SiblingIndex();
  return depth;
}

}  // namespace

bool HierarchyBefore(const Entity& a, const Entity& b) {
  const int sceneA = SceneIndex(a), sceneB = SceneIndex(b);
  if (sceneA != sceneB) return sceneA < sceneB;
  int pathA[kMaxLayoutDepth], pathB[kMaxLayoutDepth];
  const int depthA = PathOf(a, pathA), depthB = PathOf(b, pathB);
  // Paths 0,2 and 0,2,1 agree on their first two steps, so the depths 2 and 3 decide. An entity
  // compared with itself gives false, as std::sort requires.
  for (int i = 0; i < std::min(depthA, depthB); ++i) {
    if (pathA[i] != pathB[i]) return pathA[i] < pathB[i];
  }
  return depthA < depthB;  // an ancestor comes before its descendants
}

LayoutPass::LayoutPass(Runtime& runtime) : _runtime(runtime) {
  _hook = runtime.Hook(Phase::Cameras).Subscribe([this] {
    if (_runEachFrame || _enabledLayoutGroups > 0) Run();
  });
}

LayoutPass::~LayoutPass() { _runtime.Hook(Phase::Cameras).UnSubscribe(_hook); }

void LayoutPass::Run() {
  _roots.clear();
  for (const Component* c : _runtime.OfExactType<Canvas>()) {
    const auto* canvas = static_cast<const Canvas*>(c);
    if (canvas->IsActiveAndEnabled() && !canvas->entity().IsDestroying() &&
        canvas->IsRootCanvas()) {
      _roots.push_back(canvas);
    }
  }
  std::sort(_roots.begin(), _roots.end(), [](const Canvas* a, const Canvas* b) {
    if (a->SortOrder() != b->SortOrder()) return a->SortOrder() < b->SortOrder();
    return HierarchyBefore(a->entity(), b->entity());
  });

  _items.clear();
  _sequence = 0;
  for (const Canvas* canvas : _roots) {
    // The placement stays at its default because PlaceIn ignores the parent for a root canvas.
    Context root;
    root.sortOrder = canvas->SortOrder();
    root.canvas = canvas;
    root.receivesRaycasts = canvas->ReceivesRaycasts();
    Visit(canvas->entity(), root);
  }
  // Already in order unless a nested canvas overrides its sorting.
  const auto drawOrder = [](const Item& a, const Item& b) {
    if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
    return a.sequence < b.sequence;
  };
  // With roots at orders 0 and 1 and a nested canvas in the first overriding to 5, the walk yields
  // 0, 5, 1 and the sort makes it 0, 1, 5.
  if (!std::is_sorted(_items.begin(), _items.end(), drawOrder)) {
    std::sort(_items.begin(), _items.end(), drawOrder);
  }
}

void LayoutPass::Visit(Entity& entity, const Context& above) {
  if (!entity.ActiveInHierarchy() || entity.IsDestroying()) return;
  Context here = above;
  if (RectTransform* rect = RectTransform::Of(entity)) {
    // This must come before PlaceIn: a group that fits its content changes its own size, and the
    // children visited below need their new positions.
    if (LayoutGroup* group = rect->LinkedLayoutGroup(); group && group->IsActiveAndEnabled()) {
      group->Arrange(*rect, above.placement);
    }
    here.placement = rect->PlaceIn(above.placement);
    // A root canvas meets itself here, and its settings are already in the context.
    if (const Canvas* nested = rect->LinkedCanvas(); nested && nested != above.canvas) {
      if (!nested->IsActiveAndEnabled()) return;  // a disabled canvas shows nothing
      if (nested->OverrideSorting()) here.sortOrder = nested->SortOrder();
      // A nested canvas can switch raycasts off for its subtree but cannot switch them back on.
      here.receivesRaycasts = here.receivesRaycasts && nested->ReceivesRaycasts();
    }
    if (const CanvasGroup* group = rect->LinkedCanvasGroup())
      here.groups = group->Apply(here.groups);
    if (const RectMask* mask = rect->LinkedMask(); mask && mask->IsActiveAndEnabled()) {
      const Rect bounds = BoundsInCanvas(here.placement);
      // Without an outer mask the inherited clip is a zero rectangle, and intersecting with it
      // would hide everything. The result also clips a graphic on the mask's own entity.
      here.clip = above.clipped ? above.clip.Intersect(bounds) : bounds;
      here.clipped = true;
    }
    if (Graphic* graphic = rect->LinkedGraphic(); graphic && graphic->IsActiveAndEnabled()) {
      Item& item = _items.emplace_back();  // filled in place: no temporary to copy
      item.graphic = graphic;
      item.rect = rect;
      item.canvas = here.canvas;
      item.placement = here.placement;
      item.clipped = here.clipped;
      item.clip = here.clip;
      item.groups = here.groups;
      item.sortOrder = here.sortOrder;
      item.sequence = _sequence++;
      item.receivesRaycasts = here.receivesRaycasts;
    }
  }
  for (int i = 0; i < entity.ChildCount(); ++i) Visit(*entity.Child(i), here);
}

}  // namespace engine
