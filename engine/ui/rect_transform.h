#pragma once
// A widget's rectangle, placed inside its parent's rectangle by anchors, pivot, anchored
// position and size delta, all in canvas units:
//   anchors   two normalised points of the parent's rectangle (equal: a point; apart: the
//             widget stretches with the parent on that axis)
//   pivot     the normalised point of the widget that the anchored position places and that
//             scale and rotation turn around
//   anchored position   the pivot's offset from the anchor point (interpolated by the pivot)
//   size delta          the size minus the anchors' span (equal anchors: the size itself)
// Scale and z rotation are the entity's Transform's, so anything that animates a transform
// animates a widget; the Transform's position is not used by UI entities.
//
// Geometry queries walk up the parent chain to the canvas each time they are asked, so they
// are right straight after any change. Layout groups move their children during the layout
// pass (once a frame, or LayoutPass::Run on demand).
#include "engine/core/math.h"
#include "engine/ui/affine2.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_part.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Entity;
class Graphic;
class LayoutGroup;
class RectMask;
template <class T>
class FieldList;  // engine/assets/field_list.h

class RectTransform final : public Component {
 public:
  // Where a rectangle lies: its local rectangle (around the pivot) and the map from local
  // space to canvas space.
  struct Placement {
    Rect rect;
    Affine2 toCanvas;
  };

  const Vec2& AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vec2 v) { _anchorMin = v; }
  const Vec2& AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vec2 v) { _anchorMax = v; }
  void SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
  }
  // Changes the anchors and adjusts position and size so the widget does not move.
  void SetAnchorsKeepingPlace(Vec2 min, Vec2 max);
  const Vec2& Pivot() const { return _pivot; }
  void SetPivot(Vec2 v) { _pivot = v; }
  const Vec2& AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vec2 v) { _anchoredPosition = v; }
  const Vec2& SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 v) { _sizeDelta = v; }
  // Sets the size delta so the size on each axis is `size` under the current anchors.
  void SetSize(Vec2 size);

  Vec3 LocalScale() const;
  void SetLocalScale(const Vec3& scale);
  float ZRotation() const;  // degrees, counter-clockwise
  void SetZRotation(float degrees);

  // The rectangle in local space, relative to the pivot.
  Rect LocalRect() const { return ComputePlacement().rect; }
  Vec2 Size() const { return LocalRect().Size(); }
  Affine2 LocalToCanvas() const { return ComputePlacement().toCanvas; }
  // Bottom-left, top-left, top-right, bottom-right, in canvas units.
  void GetCanvasCorners(Vec2 corners[4]) const;
  // The axis-aligned box around the corners, in canvas units.
  Rect CanvasBounds() const;
  // The pivot in canvas units; setting it moves the widget there.
  Vec2 CanvasPosition() const { return LocalToCanvas().origin; }
  void SetCanvasPosition(Vec2 canvasPoint);
  // The pivot relative to the parent's pivot, in the parent's local space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 parentPoint);

  // Conversions through the canvas; false when the widget is not under a canvas that can
  // map screen points (or is degenerate).
  bool ScreenToLocal(Vec2 screenPoint, Vec2& localPoint) const;
  bool LocalToScreen(Vec2 localPoint, Vec2& screenPoint) const;
  bool ScreenPosition(Vec2& screenPoint) const { return LocalToScreen({0, 0}, screenPoint); }
  bool SetScreenPosition(Vec2 screenPoint);
  bool ContainsScreenPoint(Vec2 screenPoint) const;

  // Moves the entity under another parent; with keepPlace the pivot stays where it is on the
  // canvas and the size is kept.
  void SetParent(Entity* parent, bool keepPlace = true);

  // The nearest ancestor's RectTransform (entities without one are skipped).
  RectTransform* ParentRect() const;
  // The topmost canvas above (or on) this widget, or none.
  Canvas* RootCanvas() const;

  // The entity's RectTransform, or none.
  static RectTransform* Of(const Entity& entity);

  // Designer fields, for templates.
  static void Describe(FieldList<RectTransform>& fields);

  // The parts the layout pass reads, linked by the parts themselves.
  Graphic* LinkedGraphic() const;
  CanvasGroup* LinkedCanvasGroup() const;
  LayoutGroup* LinkedLayoutGroup() const;
  RectMask* LinkedMask() const;
  Canvas* LinkedCanvas() const;

  // Placement from the parent's placement (the rule both the queries and the pass use).
  Placement PlaceIn(const Placement& parent) const;
  Placement ComputePlacement() const;

 protected:
  void Awake() override;
  void OnDestroyRequested() override;

 private:
  friend class UiPart;
  void Link(UiPart& part);
  void Unlink(UiPart& part);
  UiPart* Part(UiPartKind kind) const { return _parts[static_cast<int>(kind)]; }
  Placement ParentPlacement() const;

  Vec2 _anchorMin{0.5f, 0.5f};
  Vec2 _anchorMax{0.5f, 0.5f};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _anchoredPosition{0, 0};
  Vec2 _sizeDelta{100, 100};
  UiPart* _parts[static_cast<int>(UiPartKind::kCount)] = {};
};

}  // namespace engine
