/*
 * Animates a progress share in two parallel tweens, one on the filled icon's fill amount and one
 * on the percentage text, with the same delay and duration. Initialize stops the previous pair,
 * shows the icons and the starting share, activates the entity and then starts the new pair;
 * Disable stops both and hides the entity. The completion callback hangs on the fill tween alone.
 */
#include "src/game/screens/elements/car_progress_element.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/game/screens/elements/icon_glyphs.h"
#include "src/game/screens/elements/widget_tweens.h"

namespace vantaro {

static const engine::RegisterComponent<CarProgressElement> kCarProgressElementComponent{
    "CarProgressElement"};

void CarProgressElement::Describe(engine::FieldList<CarProgressElement>& fields) {
  fields.Add("_progressText", &CarProgressElement::_progressText)
      .Add("_carIcon", &CarProgressElement::_carIcon)
      .Add("_filledCarIcon", &CarProgressElement::_filledCarIcon)
      .Add("_tweenDuration", &CarProgressElement::_tweenDuration);
}

// nearbyint takes halves to even in the default rounding mode: 0.125 gives 12.5 and so "12%",
// 0.375 gives 37.5 and so "38%".
std::string CarProgressElement::PercentText(float share) {
  return fmt::format("{}%",
                     static_cast<long long>(std::nearbyint(static_cast<double>(share) * 100)));
}

void CarProgressElement::Initialize(const std::string& carIcon, float previousProgress,
                                    float currentProgress,
                                    std::function<void()> callbackOnTweenEnd) {
  // Tweens left from an earlier call would go on writing the old shares over the new ones.
  _fill.Kill();
  _count.Kill();
  // A car's picture fills in its own colours over its shadow; glyphs keep the designer's two.
  constexpr engine::Color kPictureShadow{0.16f, 0.19f, 0.26f, 0.3f};
  // Only before the first call do the images still carry the designer's colours; afterwards they
  // may hold a picture's tint.
  const bool firstCall = !_glyphColorsKept;
  _glyphColorsKept = true;
  if (engine::Image* outline = _carIcon.Get())
    ShowCarIcon(*outline, carIcon, kPictureShadow, _outlineGlyphColor, firstCall);
  engine::Image* filled = _filledCarIcon.Get();
  if (filled) {
    ShowCarIcon(*filled, carIcon, engine::Color::White(), _filledGlyphColor, firstCall);
    filled->SetFillAmount(previousProgress);
  }
  ShowPercent(previousProgress);
  entity().SetActive(true);
  auto onEnd = [callback = std::move(callbackOnTweenEnd)] {
    if (callback) callback();
  };
  if (filled) {
    _fill = WidgetTweens::Fill(*filled, currentProgress, _tweenDuration)
                .SetDelay(StartDelay)
                .SetEase(engine::Ease::Linear)
                .OnComplete(std::move(onEnd));
  } else {
    // Without a filled image an empty tween of the same length stands in, so the callback still
    // comes after the same wait.
    _fill = engine::Tween::Value<float>(0, 1, _tweenDuration, [](const float&) {})
                .SetTarget(&entity())
                .SetDelay(StartDelay)
                .OnComplete(std::move(onEnd));
  }
  _count = engine::Tween::Value<float>(previousProgress, currentProgress, _tweenDuration,
                                       [this](const float& share) { ShowPercent(share); })
               .SetTarget(&entity())
               .SetDelay(StartDelay)
               .SetEase(engine::Ease::Linear);
}

void CarProgressElement::ShowCarIcon(engine::Image& image, const std::string& carIcon,
                                     engine::Color pictureColor, engine::Color& glyphColor,
                                     bool firstCall) {
  // Has to be read before SetColor below overwrites it.
  if (firstCall) glyphColor = image.GetColor();
  IconGlyphs::ShowIcon(image, carIcon);
  // Asked only after ShowIcon, since the icon it puts up decides between picture and glyph
  // colours.
  const bool picture = image.GetShape() == engine::Image::Shape::Sprite;
  image.SetColor(picture ? pictureColor : glyphColor);
}

void CarProgressElement::Disable() {
  _fill.Kill();
  _count.Kill();
  entity().SetActive(false);
}

void CarProgressElement::ShowPercent(float share) {
  if (engine::Text* text = _progressText.Get()) text->SetText(PercentText(share));
}

}  // namespace vantaro
