#pragma once
// The root of a tree of widgets. A screen-space canvas covers the screen: its size in canvas
// units is the screen size divided by its scale factor, which (in ScaleWithScreenSize mode)
// blends the width and height ratios to the reference resolution logarithmically by the match
// factor (0: match width, 1: match height). Canvas space has its origin at the canvas's
// bottom-left corner, +Y up, like screen pixels.
//
// A world-space canvas is a flat board in the scene: its size is its RectTransform's size
// delta and its entity's Transform carries it into the world (pivot at the entity's origin).
// Mapping screen points onto it needs a camera; the render side plugs in a WorldProjector.
// A canvas under another canvas is laid out like any widget and sorts with its parent unless
// it overrides sorting.
#include <span>

#include "engine/assets/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_part.h"

namespace engine {

class Runtime;
template <class T>
class FieldList;  // engine/assets/field_list.h

class Canvas final : public UiPart {
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 1 };
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  // Maps screen pixels onto world-space canvases through their camera.
  class WorldProjector {
   public:
    virtual ~WorldProjector() = default;
    virtual bool ScreenToCanvas(const Canvas& canvas, Vec2 screenPoint,
                                Vec2& canvasPoint) const = 0;
    virtual bool CanvasToScreen(const Canvas& canvas, Vec2 canvasPoint,
                                Vec2& screenPoint) const = 0;
  };
  // Not owned; null (the default) leaves world-space canvases without screen mapping.
  static void SetWorldProjector(const WorldProjector* projector);

  Canvas() : UiPart(UiPartKind::Canvas) {}

  RenderMode GetRenderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode) { _renderMode = mode; }
  ScaleMode GetScaleMode() const { return _scaleMode; }
  void SetScaleMode(ScaleMode mode) { _scaleMode = mode; }
  Vec2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vec2 size);
  float MatchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float match) { _match = Clamp01(match); }
  // The scale factor of ConstantPixelSize mode.
  float ConstantScaleFactor() const { return _constantScaleFactor; }
  void SetConstantScaleFactor(float factor);
  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int order) { _sortOrder = order; }
  // For a canvas under another: sort by its own order instead of its parent's.
  bool OverrideSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool on) { _overrideSorting = on; }
  // Off: pointer events pass through this canvas (world labels, decoration).
  bool ReceivesRaycasts() const { return _receivesRaycasts; }
  void SetReceivesRaycasts(bool on) { _receivesRaycasts = on; }
  // The camera a world-space canvas is seen through (a render component; weak).
  Component* WorldCamera() const { return _worldCamera.Get(); }
  void SetWorldCamera(Component* camera) { _worldCamera = camera; }

  // Canvas units per screen pixel inverse: screen = canvas × ScaleFactor (screen-space).
  float ScaleFactor() const;
  // The canvas's size in canvas units.
  Vec2 Size() const;
  bool IsRootCanvas() const;
  // The order it draws and takes pointer events in (higher: on top).
  int EffectiveSortOrder() const;

  bool ScreenToCanvas(Vec2 screenPoint, Vec2& canvasPoint) const;
  bool CanvasToScreen(Vec2 canvasPoint, Vec2& screenPoint) const;
  // A world-space canvas's point in the world (the pivot sits at the entity's origin).
  Vec3 CanvasToWorld(Vec2 canvasPoint) const;

  // The root canvas's own rectangle in canvas space.
  RectTransform::Placement RootPlacement() const;

  // Designer fields, for templates.
  static void Describe(FieldList<Canvas>& fields);

 protected:
  // A canvas brings the services that lay it out and deliver the pointer to it.
  void AwakePart() override;

 private:
  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 _referenceResolution{1080, 1920};
  float _match = 0;
  float _constantScaleFactor = 1;
  int _sortOrder = 0;
  bool _overrideSorting = false;
  bool _receivesRaycasts = true;
  Ref<Component> _worldCamera;
};

std::span<const EnumName<Canvas::RenderMode>> EnumNames(Canvas::RenderMode);
std::span<const EnumName<Canvas::ScaleMode>> EnumNames(Canvas::ScaleMode);

// The size, in canvas units, of the first active root screen-space canvas in hierarchy
// order; without one, the size a default canvas would have on this screen.
Vec2 MainCanvasSize(const Runtime& runtime);

}  // namespace engine
