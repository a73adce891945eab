/*
 * Builds the property tweens the screens use for moving, colouring and filling widgets. Each
 * public function only supplies a getter and a setter for one property; the helper On ties them to
 * the widget's entity and creates the tween. The caller receives the tween and can add easing or
 * loops, or keep it to kill it later.
 */
#include "src/game/screens/elements/widget_tweens.h"

#include "engine/core/entity.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace vantaro::WidgetTweens {
namespace {

// The tween dies with the widget's entity, so the widget is alive whenever these run.
template <class T, class W, class Get, class Set>
engine::Tween On(W& widget, Get get, Set set, const T& end, float duration) {
  // The lambdas outlive this call, so they capture a pointer to the widget by value and not the
  // local reference.
  W* w = &widget;
  // The start value comes from the getter and not from the caller, so a move begins wherever the
  // widget is.
  return engine::Tween::To<T>(
      &widget.entity(), [w, get] { return get(*w); }, [w, set](const T& v) { set(*w, v); }, end,
      duration);
}

}  // namespace

// Moves in canvas space, so the end point can be taken from a widget under another parent;
// AnchoredMove stays relative to the widget's own anchors.
engine::Tween CanvasMove(engine::RectTransform& rect, engine::Vec2 end, float duration) {
  return On<engine::Vec2>(
      rect, [](engine::RectTransform& r) { return r.CanvasPosition(); },
      [](engine::RectTransform& r, const engine::Vec2& v) { r.SetCanvasPosition(v); }, end,
      duration);
}

engine::Tween AnchoredMove(engine::RectTransform& rect, engine::Vec2 end, float duration) {
  return On<engine::Vec2>(
      rect, [](engine::RectTransform& r) { return r.AnchoredPosition(); },
      [](engine::RectTransform& r, const engine::Vec2& v) { r.SetAnchoredPosition(v); }, end,
      duration);
}

engine::Tween AnchoredMoveX(engine::RectTransform& rect, float end, float duration) {
  return On<float>(
      rect, [](engine::RectTransform& r) { return r.AnchoredPosition().x; },
      [](engine::RectTransform& r, float x) {
        // Reads y afresh at each step, so a vertical tween can run alongside: going from (10, 50)
        // to x 30 leaves y to whoever else sets it.
        r.SetAnchoredPosition({x, r.AnchoredPosition().y});
      },
      end, duration);
}

engine::Tween AnchoredMoveY(engine::RectTransform& rect, float end, float duration) {
  return On<float>(
      rect, [](engine::RectTransform& r) { return r.AnchoredPosition().y; },
      [](engine::RectTransform& r, float y) {
        // The mirror case: x is read again at each step and written back unchanged.
        r.SetAnchoredPosition({r.AnchoredPosition().x, y});
      },
      end, duration);
}

// Animates the whole colour including alpha, so it competes with an Alpha tween running on the
// same graphic.
engine::Tween Colour(engine::Graphic& graphic, const engine::Color& end, float duration) {
  return On<engine::Color>(
      graphic, [](engine::Graphic& g) { return g.GetColor(); },
      [](engine::Graphic& g, const engine::Color& c) { g.SetColor(c); }, end, duration);
}

// Writes the alpha alone and leaves red, green and blue as they are.
engine::Tween Alpha(engine::Graphic& graphic, float end, float duration) {
  return On<float>(
      graphic, [](engine::Graphic& g) { return g.Alpha(); },
      [](engine::Graphic& g, float a) { g.SetAlpha(a); }, end, duration);
}

engine::Tween Fill(engine::Image& image, float end, float duration) {
  return On<float>(
      image, [](engine::Image& i) { return i.FillAmount(); },
      [](engine::Image& i, float f) { i.SetFillAmount(f); }, end, duration);
}

}  // namespace vantaro::WidgetTweens
