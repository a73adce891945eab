/*
 * Works out the geometry of a picture and registers the component with its designer fields.
 * DrawRect fits the picture into the widget, FilledRect cuts a rectangle for straight fills, and
 * RadialArc gives the angles for a ring. These three only compute from the fields and the
 * rectangle passed in, and change nothing in the image.
 */
#include "engine/ui/image.h"

#include "engine/assets/component_registry.h"
#include "engine/ui/graphic_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_sizes.h"

namespace engine {

Vec2 Image::NativeSize() const {
  Vec2 size;
  return SpriteSizes::TryGet(_sprite, size) ? size : SpriteSizes::kDefaultSize;
}

void Image::SetNativeSize() {
  if (RectTransform* rect = rectTransform()) rect->SetSize(NativeSize());
}

Rect Image::DrawRect(const Rect& local) const {
  Vec2 sprite;
  if (!_preserveAspect || _shape != Shape::Sprite || !SpriteSizes::TryGet(_sprite, sprite) ||
      sprite.x <= 0 || sprite.y <= 0) {
    return local;
  }
  // The smaller ratio makes both sides fit: a 200 × 100 sprite in a 100 × 100 widget gets scale
  // 0.5 and becomes 100 × 50, with 25 free above and below.
  const Vec2 room = local.Size();
  const float scale = std::min(room.x / sprite.x, room.y / sprite.y);
  const Vec2 size = sprite * scale;
  return Rect::FromPositionSize(local.Center() - size * 0.5f, size);
}

Rect Image::FilledRect(const Rect& local) const {
  Rect r = local;
  const Vec2 size = local.Size();
  // The edge at the origin stays and the opposite one moves: 200 wide, filled 0.25 from the right,
  // keeps the last 50. An origin other than kRight or kTop counts as left or bottom.
  switch (_fillMethod) {
    case FillMethod::Horizontal:
      if (_fillOrigin == kRight) r.min.x = local.max.x - size.x * _fillAmount;
      else r.max.x = local.min.x + size.x * _fillAmount;
      break;
    case FillMethod::Vertical:
      if (_fillOrigin == kTop) r.min.y = local.max.y - size.y * _fillAmount;
      else r.max.y = local.min.y + size.y * _fillAmount;
      break;
    case FillMethod::None:
    case FillMethod::Radial360:
      break;
  }
  return r;
}

void Image::RadialArc(float& startDegrees, float& sweepDegrees) const {
  // Indexed by RadialOrigin: bottom, right, top, left.
  static constexpr float kStart[] = {270, 0, 90, 180};
  // The origin is a plain int shared by all fill methods, so a value outside the table falls back
  // to the bottom.
  const int origin = _fillOrigin >= 0 && _fillOrigin < 4 ? _fillOrigin : 0;
  startDegrees = kStart[origin];
  // Other fill methods get the full circle. A quarter fill from the top, clockwise, starts at 90
  // and sweeps -90, ending at +X.
  const float sweep = (_fillMethod == FillMethod::Radial360 ? _fillAmount : 1.0f) * 360.0f;
  sweepDegrees = _fillClockwise ? -sweep : sweep;
}

static const RegisterComponent<Image> kImageComponent{"Image"};

void Image::Describe(FieldList<Image>& fields) {
  DescribeGraphic(fields);
  fields.Property("sprite", &Image::SetSprite)
      .Property("shape", &Image::SetShape)
      .Property("cornerRadius", &Image::SetCornerRadius)
      .Property("glyph", &Image::SetGlyph)
      .Property("outlineColor", &Image::SetOutlineColor)
      .Property("outlineWidth", &Image::SetOutlineWidth)
      .Property("fillMethod", &Image::SetFillMethod)
      .Property("fillAmount", &Image::SetFillAmount)
      .Property("fillOrigin", &Image::SetFillOrigin)
      .Property("fillClockwise", &Image::SetFillClockwise)
      .Property("preserveAspect", &Image::SetPreserveAspect);
}

// The argument only selects the overload by its type. The table is static, so the returned span
// stays valid.
std::span<const EnumName<Image::Shape>> EnumNames(Image::Shape) {
  static constexpr EnumName<Image::Shape> kNames[] = {
      {"Sprite", Image::Shape::Sprite},
      {"RoundedRectangle", Image::Shape::RoundedRectangle},
      {"Circle", Image::Shape::Circle},
      {"Glyph", Image::Shape::Glyph}};
  return kNames;
}

std::span<const EnumName<Image::FillMethod>> EnumNames(Image::FillMethod) {
  static constexpr EnumName<Image::FillMethod> kNames[] = {
      {"None", Image::FillMethod::None},
      {"Horizontal", Image::FillMethod::Horizontal},
      {"Vertical", Image::FillMethod::Vertical},
      {"Radial360", Image::FillMethod::Radial360}};
  return kNames;
}

}  // namespace engine
