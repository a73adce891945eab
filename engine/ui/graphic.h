#pragma once
// Base of what a canvas draws (images, texts): a colour, a tint that buttons set for their
// pressed and disabled looks, and whether the pointer can hit it.
#include "engine/core/math.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_part.h"

namespace engine {

class Graphic : public UiPart {
 public:
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  // Off: the pointer passes through (the graphic is still drawn).
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }
  const Color& Tint() const { return _tint; }
  void SetTint(const Color& tint) { _tint = tint; }

  // The colour to draw with: colour × tint, alpha also × the canvas groups' alpha.
  Color DrawColor(const GroupState& groups) const {
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b,
            _color.a * _tint.a * groups.alpha};
  }

 protected:
  Graphic() : UiPart(UiPartKind::Graphic) {}

 private:
  Color _color = Color::White();
  Color _tint = Color::White();
  bool _raycastTarget = true;
};

}  // namespace engine
