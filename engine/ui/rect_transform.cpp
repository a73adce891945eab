/*
 * Works out where a widget lies by going up to its root canvas and applying one placement step per
 * RectTransform on the way down. PlaceIn is that step; ComputePlacement and ParentPlacement call
 * each other to repeat it, and nothing is cached. The setters for size and position solve the same
 * formula backwards and store only the anchored position or size delta. Each RectTransform also
 * holds one slot per part kind, which parts fill through Link, so a reader gets them without
 * searching the components.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <typeinfo>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_layer.h"

namespace engine {
namespace {

// The anchors' corners in the parent's rectangle.
struct AnchorSpan {
  Vec2 min, max;
};

// Anchors 0.25 and 0.75 in a parent reaching from -100 to 100 give a span from -50 to 50.
AnchorSpan SpanIn(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax) {
  return {parent.PointAt(anchorMin), parent.PointAt(anchorMax)};
}

// The point the anchored position is measured from: the anchors interpolated by the pivot.
Vec2 AnchorReference(const AnchorSpan& span, Vec2 pivot) {
  return span.min + (span.max - span.min) * pivot;
}

// Indexed by the value of UiPartKind, so the order must follow that enum.
constexpr const char* kPartNames[] = {"Graphic", "CanvasGroup", "LayoutGroup", "Mask", "Canvas"};

}  // namespace

RectTransform* RectTransform::Of(const Entity& entity) {
  for (const auto& c : entity.Components()) {
    if (typeid(*c) == typeid(RectTransform)) return static_cast<RectTransform*>(c.get());
  }
  return nullptr;
}

void RectTransform::Awake() {
  // UI entities sit on the UI layer unless something already chose a layer for them.
  if (entity().Layer() == 0) entity().SetLayer(kUiLayer);
  for (const auto& c : entity().Components()) {
    if (c.get() != this && typeid(*c) == typeid(RectTransform)) {
      Log::Error("entity " + entity().Path() + " has more than one RectTransform");
      break;
    }
  }
}

void RectTransform::OnDestroyRequested() {
  // Both ends of each link are cleared, so neither side keeps a pointer to the other after this
  // component is gone.
  for (UiPart*& part : _parts) {
    if (part) part->_linked = nullptr;
    part = nullptr;
  }
}

void RectTransform::Link(UiPart& part) {
  UiPart*& slot = _parts[static_cast<int>(part.PartKind())];
  // The first part of a kind keeps the slot; linking the same part again is harmless.
  if (slot && slot != &part) {
    Log::Error(std::string("entity ") + entity().Path() + " has more than one " +
               kPartNames[static_cast<int>(part.PartKind())] + "; the later one is ignored");
    return;
  }
  slot = &part;
  part._linked = this;
}

void RectTransform::Unlink(UiPart& part) {
  UiPart*& slot = _parts[static_cast<int>(part.PartKind())];
  // An ignored duplicate never owned the slot, so unlinking it must not remove the part that does.
  if (slot == &part) slot = nullptr;
  part._linked = nullptr;
}

Graphic* RectTransform::LinkedGraphic() const {
  // The cast relies on Link filing each part under its own kind; an empty slot stays null.
  return static_cast<Graphic*>(Part(UiPartKind::Graphic));
}
CanvasGroup* RectTransform::LinkedCanvasGroup() const {
  return static_cast<CanvasGroup*>(Part(UiPartKind::CanvasGroup));
}
LayoutGroup* RectTransform::LinkedLayoutGroup() const {
  return static_cast<LayoutGroup*>(Part(UiPartKind::LayoutGroup));
}
RectMask* RectTransform::LinkedMask() const {
  return static_cast<RectMask*>(Part(UiPartKind::Mask));
}
Canvas* RectTransform::LinkedCanvas() const {
  return static_cast<Canvas*>(Part(UiPartKind::Canvas));
}

Vec3 RectTransform::LocalScale() const { return transform().LocalScale(); }
void RectTransform::SetLocalScale(const Vec3& scale) { transform().SetLocalScale(scale); }
float RectTransform::ZRotation() const {
  const Quat& q = transform().LocalRotation();
  // Exact for turns about z, which is all a widget does; in [-180, 180).
  float degrees = 2.0f * std::atan2(q.z, q.w) * kRadToDeg;
  // A turn of 270 becomes 450, then 90, then -90. fmod keeps the sign of its input, so -270 gives
  // -90 here and needs the extra 360 to end at 90.
  degrees = std::fmod(degrees + 180.0f, 360.0f);
  if (degrees < 0) degrees += 360.0f;
  return degrees - 180.0f;
}
void RectTransform::SetZRotation(float degrees) {
  // This replaces the whole rotation, so a tilt about x or y is lost.
  transform().SetLocalRotation(QuatAngleAxis(degrees, kForward));
}

RectTransform* RectTransform::ParentRect() const {
  for (Entity* e = entity().Parent(); e; e = e->Parent()) {
    if (RectTransform* r = Of(*e)) return r;
  }
  return nullptr;
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* root = nullptr;
  for (const RectTransform* r = this; r; r = r->ParentRect()) {
    // Later finds overwrite earlier ones, so the topmost canvas wins over nested ones.
    if (Canvas* c = r->LinkedCanvas()) root = c;
  }
  return root;
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
  // A root canvas is placed by its canvas, whatever lies above it.
  if (const Canvas* canvas = LinkedCanvas(); canvas && canvas->IsRootCanvas()) {
    return canvas->RootPlacement();
  }
  const AnchorSpan span = SpanIn(parent.rect, _anchorMin, _anchorMax);
  // In a parent 200 wide, anchors 0 and 1 with a size delta of -20 make the widget 180 wide.
  const Vec2 size = (span.max - span.min) + _sizeDelta;
  const Vec2 pivotInParent = AnchorReference(span, _pivot) + _anchoredPosition;

  // Scale and rotation seen from the canvas plane: the transform's x and y axes, flattened.
  const Transform& t = transform();
  const glm::mat3 turn = glm::mat3_cast(t.LocalRotation());
  const Vec3& s = t.LocalScale();
  // The first two matrix columns are the turned x and y axes, and dropping their z flattens them:
  // a widget turned 60 degrees about y shows at half its width.
  Affine2 local{Vec2(turn[0]) * s.x, Vec2(turn[1]) * s.y, pivotInParent};

  Placement out;
  // The pivot is the local origin, so a width of 180 with pivot 0.25 runs from -45 to 135.
  // CanvasPosition depends on this when it reads the map's origin.
  out.rect = {-_pivot * size, (Vec2(1, 1) - _pivot) * size};
  out.toCanvas = parent.toCanvas * local;
  return out;
}

RectTransform::Placement RectTransform::ParentPlacement() const {
  if (const RectTransform* parent = ParentRect()) return parent->ComputePlacement();
  return {};  // not under a canvas: an empty parent at the origin
}

RectTransform::Placement RectTransform::ComputePlacement() const {
  // PlaceIn makes the same test, but asking first saves computing the ancestors' placements.
  if (const Canvas* canvas = LinkedCanvas(); canvas && canvas->IsRootCanvas()) {
    return canvas->RootPlacement();
  }
  return PlaceIn(ParentPlacement());
}

void RectTransform::SetSize(Vec2 size) {
  const Placement parent = ParentPlacement();
  const AnchorSpan span = SpanIn(parent.rect, _anchorMin, _anchorMax);
  _sizeDelta = size - (span.max - span.min);
}

void RectTransform::SetAnchorsKeepingPlace(Vec2 min, Vec2 max) {
  const Placement parent = ParentPlacement();
  const Placement self = PlaceIn(parent);
  const AnchorSpan oldSpan = SpanIn(parent.rect, _anchorMin, _anchorMax);
  const Vec2 pivotInParent = AnchorReference(oldSpan, _pivot) + _anchoredPosition;
  // The size and pivot point had to be read before this line, since both depend on the old
  // anchors. A widget 100 wide in a parent 200 wide, moved from centred anchors to 0 and 1, gets a
  // size delta of -100.
  _anchorMin = min;
  _anchorMax = max;
  const AnchorSpan span = SpanIn(parent.rect, min, max);
  _sizeDelta = self.rect.Size() - (span.max - span.min);
  _anchoredPosition = pivotInParent - AnchorReference(span, _pivot);
}

Vec2 RectTransform::LocalPosition() const {
  const AnchorSpan span = SpanIn(ParentPlacement().rect, _anchorMin, _anchorMax);
  return AnchorReference(span, _pivot) + _anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec2 parentPoint) {
  const AnchorSpan span = SpanIn(ParentPlacement().rect, _anchorMin, _anchorMax);
  _anchoredPosition = parentPoint - AnchorReference(span, _pivot);
}

void RectTransform::SetCanvasPosition(Vec2 canvasPoint) {
  const Placement parent = ParentPlacement();
  Vec2 inParent;
  // When the parent's map cannot be inverted, for instance under a zero scale, the widget stays
  // where it was.
  if (!parent.toCanvas.TryInverseApply(canvasPoint, inParent)) return;
  const AnchorSpan span = SpanIn(parent.rect, _anchorMin, _anchorMax);
  _anchoredPosition = inParent - AnchorReference(span, _pivot);
}

void RectTransform::GetCanvasCorners(Vec2 corners[4]) const {
  const Placement p = ComputePlacement();
  corners[0] = p.toCanvas.Apply(p.rect.min);
  corners[1] = p.toCanvas.Apply({p.rect.min.x, p.rect.max.y});
  corners[2] = p.toCanvas.Apply(p.rect.max);
  corners[3] = p.toCanvas.Apply({p.rect.max.x, p.rect.min.y});
}

Rect RectTransform::CanvasBounds() const {
  Vec2 c[4];
  GetCanvasCorners(c);
  // Starting from a real corner keeps the canvas origin out of the box when the widget lies far
  // from it.
  Rect r{c[0], c[0]};
  for (const Vec2& p : c) {
    r.min = glm::min(r.min, p);
    r.max = glm::max(r.max, p);
  }
  return r;
}

bool RectTransform::ScreenToLocal(Vec2 screenPoint, Vec2& localPoint) const {
  const Canvas* canvas = RootCanvas();
  Vec2 canvasPoint;
  if (!canvas || !canvas->ScreenToCanvas(screenPoint, canvasPoint)) return false;
  return LocalToCanvas().TryInverseApply(canvasPoint, localPoint);
}

bool RectTransform::LocalToScreen(Vec2 localPoint, Vec2& screenPoint) const {
  const Canvas* canvas = RootCanvas();
  return canvas && canvas->CanvasToScreen(LocalToCanvas().Apply(localPoint), screenPoint);
}

bool RectTransform::SetScreenPosition(Vec2 screenPoint) {
  const Canvas* canvas = RootCanvas();
  Vec2 canvasPoint;
  if (!canvas || !canvas->ScreenToCanvas(screenPoint, canvasPoint)) return false;
  SetCanvasPosition(canvasPoint);
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  Vec2 local;
  // Testing in local space keeps the hit exact for turned and scaled widgets, where the canvas
  // bounds would be too large.
  return ScreenToLocal(screenPoint, local) && LocalRect().Contains(local);
}

void RectTransform::SetParent(Entity* parent, bool keepPlace) {
  // Position and size are read before the move because both are computed from the current parent.
  const Vec2 canvasPoint = CanvasPosition();
  const Vec2 size = Size();
  entity().SetParent(parent, false);
  if (!keepPlace) return;
  // The size is kept in local units, so a new parent with another scale still changes how large
  // the widget looks on the canvas.
  SetSize(size);
  SetCanvasPosition(canvasPoint);
}

static const RegisterComponent<RectTransform> kRectTransformComponent{"RectTransform"};

void RectTransform::Describe(FieldList<RectTransform>& fields) {
  // These setters only store their value, so the fields may be applied in any order.
  fields.Property("anchorMin", &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::SetPivot)
      .Property("anchoredPosition", &RectTransform::SetAnchoredPosition)
      .Property("sizeDelta", &RectTransform::SetSizeDelta);
}

}  // namespace engine
