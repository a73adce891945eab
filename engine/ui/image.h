#pragma once
// A picture: a sprite by name, or a shape drawn without any bitmap (rounded rectangle, circle,
// a glyph of the icon font), tinted by its colour. It can be filled partly (progress bars,
// cooldown rings) and keep its sprite's aspect.
#include <span>
#include <string>

#include "engine/assets/enum_names.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace engine {

template <class T>
class FieldList;  // engine/assets/field_list.h

class Image final : public Graphic {
 public:
  enum class Shape { Sprite = 0, RoundedRectangle = 1, Circle = 2, Glyph = 3 };
  enum class FillMethod { None = 0, Horizontal = 1, Vertical = 2, Radial360 = 3 };
  // Fill origins, by method.
  enum HorizontalOrigin { kLeft = 0, kRight = 1 };
  enum VerticalOrigin { kBottom = 0, kTop = 1 };
  enum RadialOrigin { kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3 };

  const std::string& Sprite() const { return _sprite; }
  void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
  Shape GetShape() const { return _shape; }
  void SetShape(Shape shape) { _shape = shape; }
  float CornerRadius() const { return _cornerRadius; }
  void SetCornerRadius(float radius) { _cornerRadius = radius < 0 ? 0 : radius; }
  char32_t Glyph() const { return _glyph; }
  void SetGlyph(char32_t codePoint) { _glyph = codePoint; }
  // A glyph's outline, so a light icon holds over a light ground (alpha 0: none); in canvas
  // units, like a text's.
  const Color& OutlineColor() const { return _outlineColor; }
  void SetOutlineColor(Color color) { _outlineColor = color; }
  float OutlineWidth() const { return _outlineWidth; }
  void SetOutlineWidth(float width) { _outlineWidth = width < 0 ? 0 : width; }
  bool HasOutline() const { return _outlineColor.a > 0 && _outlineWidth > 0; }

  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
  int FillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool on) { _fillClockwise = on; }
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool on) { _preserveAspect = on; }

  // The sprite's size from the sprite table, or the default size when it is not known.
  Vec2 NativeSize() const;
  // Gives the widget its sprite's size.
  void SetNativeSize();

  // What the renderer draws, in the widget's local space:
  // the picture's rectangle (fitted to the sprite's aspect when asked, centred) ...
  Rect DrawRect(const Rect& local) const;
  // ... cut by a horizontal or vertical fill (whole for other methods) ...
  Rect FilledRect(const Rect& local) const;
  // ... and the arc of a radial fill: start angle counter-clockwise from +X and signed sweep,
  // in degrees (negative: clockwise).
  void RadialArc(float& startDegrees, float& sweepDegrees) const;

  // Designer fields, for templates.
  static void Describe(FieldList<Image>& fields);

 private:
  std::string _sprite;
  Shape _shape = Shape::Sprite;
  float _cornerRadius = 0;
  char32_t _glyph = 0;
  Color _outlineColor{0, 0, 0, 0};
  float _outlineWidth = 0;
  FillMethod _fillMethod = FillMethod::None;
  float _fillAmount = 1;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  bool _preserveAspect = false;
};

std::span<const EnumName<Image::Shape>> EnumNames(Image::Shape);
std::span<const EnumName<Image::FillMethod>> EnumNames(Image::FillMethod);

}  // namespace engine
