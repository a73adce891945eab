#pragma once
// How an image looks in one state: its picture's name (for a build that ships pictures) and
// its colour, applied together.
#include <string>

#include "engine/assets/field_list.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

namespace vantaro {

struct ImageLook {
  std::string sprite;
  engine::Color color = engine::Color::White();

  void ApplyTo(engine::Image& image) const {
    // Applied every frame by some (the combo gauge's countdown): no copy of a name it holds.
    if (!sprite.empty() && image.Sprite() != sprite) image.SetSprite(sprite);
    image.SetColor(color);
  }

  static void Describe(engine::FieldList<ImageLook>& fields) {
    fields.Add("sprite", &ImageLook::sprite).Add("color", &ImageLook::color);
  }
};

}  // namespace vantaro
