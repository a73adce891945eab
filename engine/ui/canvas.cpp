/*
 * Answers how large a canvas is, in what order it sorts and how points pass between screen, canvas
 * and world. The render mode decides first: a world-space canvas takes its size from its rect and
 * its mapping from the plugged-in projector, while a screen-space one derives both from the screen
 * size and a single scale factor. Sizes, placements and point mappings are worked out on each
 * call, so a resized screen or a changed setting shows at the next query. The projector is one
 * pointer shared by all canvases.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

const Canvas::WorldProjector* g_worldProjector = nullptr;

float ScaleWithScreen(Vec2 screen, Vec2 reference, float match) {
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  return std::exp2(LerpFloat(logWidth, logHeight, match));
}

}  // namespace

// Asking for the event system is enough, since its constructor fetches the pointer input and the
// layout pass in turn.
void Canvas::AwakePart() { runtime().GetService<EventSystem>(); }

void Canvas::SetWorldProjector(const WorldProjector* projector) { g_worldProjector = projector; }

void Canvas::SetReferenceResolution(Vec2 size) {
  // The scale divides by both sides, so a zero here would break every size derived from it.
  if (size.x <= 0 || size.y <= 0) {
    Log::Error("canvas reference resolution must be positive; kept the previous one");
    return;
  }
  _referenceResolution = size;
}

void Canvas::SetConstantScaleFactor(float factor) {
  // The negated comparison refuses NaN as well as zero and negative factors.
  if (!(factor > 0)) {
    Log::Error("canvas scale factor must be positive; kept the previous one");
    return;
  }
  _constantScaleFactor = factor;
}

float Canvas::ScaleFactor() const {
  if (_renderMode == RenderMode::WorldSpace) return 1;
  if (_scaleMode == ScaleMode::ConstantPixelSize) return _constantScaleFactor;
  return ScaleWithScreen(Screen::Size(), _referenceResolution, _match);
}

Vec2 Canvas::Size() const {
  if (_renderMode == RenderMode::WorldSpace) {
    const RectTransform* rect = rectTransform();
    return rect ? rect->SizeDelta() : Vec2(0, 0);
  }
  // A 1080 × 2400 screen at a scale factor of 1.25 gives a canvas of 864 × 1920 units.
  return Screen::Size() / ScaleFactor();
}

bool Canvas::IsRootCanvas() const {
  for (const Entity* e = entity().Parent(); e; e = e->Parent()) {
    const RectTransform* rect = RectTransform::Of(*e);
    if (rect && rect->LinkedCanvas()) return false;
  }
  return true;
}

int Canvas::EffectiveSortOrder() const {
  // Without the override a nested canvas takes the order of its nearest ancestor canvas, which
  // resolves its own the same way. Under a root of order 5, a child set to 9 sorts at 5, or at 9
  // once it overrides.
  if (_overrideSorting || IsRootCanvas()) return _sortOrder;
  for (const Entity* e = entity().Parent(); e; e = e->Parent()) {
    const RectTransform* rect = RectTransform::Of(*e);
    if (rect && rect->LinkedCanvas()) return rect->LinkedCanvas()->EffectiveSortOrder();
  }
  return _sortOrder;
}

RectTransform::Placement Canvas::RootPlacement() const {
  const RectTransform* rect = rectTransform();
  const Vec2 pivot = rect ? rect->Pivot() : Vec2(0.5f, 0.5f);
  const Vec2 size = Size();
  // The rectangle is relative to the pivot and the translation moves the pivot into canvas space.
  // For 1080 × 1920 with a centred pivot, the corner (-540, -960) plus (540, 960) lands on the
  // origin.
  return {{-pivot * size, (Vec2(1, 1) - pivot) * size}, Affine2::Translation(pivot * size)};
}

bool Canvas::ScreenToCanvas(Vec2 screenPoint, Vec2& canvasPoint) const {
  if (_renderMode == RenderMode::WorldSpace) {
    // Without a projector the mapping fails and the output point is left untouched, so callers
    // must check the result.
    return g_worldProjector && g_worldProjector->ScreenToCanvas(*this, screenPoint, canvasPoint);
  }
  canvasPoint = screenPoint / ScaleFactor();
  return true;
}

bool Canvas::CanvasToScreen(Vec2 canvasPoint, Vec2& screenPoint) const {
  if (_renderMode == RenderMode::WorldSpace) {
    return g_worldProjector && g_worldProjector->CanvasToScreen(*this, canvasPoint, screenPoint);
  }
  screenPoint = canvasPoint * ScaleFactor();
  return true;
}

Vec3 Canvas::CanvasToWorld(Vec2 canvasPoint) const {
  const RectTransform* rect = rectTransform();
  const Vec2 pivot = rect ? rect->Pivot() : Vec2(0.5f, 0.5f);
  const Vec2 local = canvasPoint - pivot * Size();
  return transform().TransformPoint(Vec3(local, 0));
}

Vec2 MainCanvasSize(const Runtime& runtime) {
  const Canvas* main = nullptr;
  runtime.Walk([&](Entity& e) {
    if (!e.ActiveInHierarchy()) return true;
    const RectTransform* rect = RectTransform::Of(e);
    const Canvas* canvas = rect ? rect->LinkedCanvas() : nullptr;
    if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas() &&
        canvas->GetRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay) {
      main = canvas;
      return false;
    }
    return true;
  });
  if (main) return main->Size();
  // This canvas belongs to no entity and serves only to read the default settings, which keeps the
  // fallback in step with them.
  const Canvas defaults;
  return Screen::Size() / ScaleWithScreen(Screen::Size(), defaults.ReferenceResolution(),
                                          defaults.MatchWidthOrHeight());
}

static const RegisterComponent<Canvas> kCanvasComponent{"Canvas"};

void Canvas::Describe(FieldList<Canvas>& fields) {
  // Template values pass through the setters, so the same clamping and refusals apply to them as
  // to values set in code.
  fields.Property("renderMode", &Canvas::SetRenderMode)
      .Property("scaleMode", &Canvas::SetScaleMode)
      .Property("referenceResolution", &Canvas::SetReferenceResolution)
      .Property("matchWidthOrHeight", &Canvas::SetMatchWidthOrHeight)
      .Property("constantScaleFactor", &Canvas::SetConstantScaleFactor)
      .Property("sortOrder", &Canvas::SetSortOrder)
      .Property("overrideSorting", &Canvas::SetOverrideSorting)
      .Property("receivesRaycasts", &Canvas::SetReceivesRaycasts);
}

std::span<const EnumName<Canvas::RenderMode>> EnumNames(Canvas::RenderMode) {
  // Static storage keeps the returned span valid after the call.
  static constexpr EnumName<Canvas::RenderMode> kNames[] = {
      {"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay},
      {"WorldSpace", Canvas::RenderMode::WorldSpace}};
  return kNames;
}

std::span<const EnumName<Canvas::ScaleMode>> EnumNames(Canvas::ScaleMode) {
  static constexpr EnumName<Canvas::ScaleMode> kNames[] = {
      {"ConstantPixelSize", Canvas::ScaleMode::ConstantPixelSize},
      {"ScaleWithScreenSize", Canvas::ScaleMode::ScaleWithScreenSize}};
  return kNames;
}

}  // namespace engine
