#pragma once
// The game over panel's progress toward the next car earned by playing: the car's outline
// fills from the last level's share to this one's while the percentage counts up.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class CarProgressElement : public engine::Component {
 public:
  static constexpr float StartDelay = 0.25f;

  // Designer-set.
  engine::Ref<engine::Text> _progressText;
  engine::Ref<engine::Image> _carIcon;        // the outline
  engine::Ref<engine::Image> _filledCarIcon;  // filled by the progress
  float _tweenDuration = 0.75f;

  static void Describe(engine::FieldList<CarProgressElement>& fields);

  // Progress as shares in 0..1; callbackOnTweenEnd runs when the fill has ended.
  void Initialize(const std::string& carIcon, float previousProgress, float currentProgress,
                  std::function<void()> callbackOnTweenEnd);
  void Disable();

  // "40%": the share as a whole percentage, halves to even.
  static std::string PercentText(float share);

 private:
  void ShowPercent(float share);
  // The icon's picture, or its glyph in the designer's colours (kept from the first call).
  void ShowCarIcon(engine::Image& image, const std::string& carIcon, engine::Color pictureColor,
                   engine::Color& glyphColor, bool firstCall);

  engine::Tween _fill;
  engine::Tween _count;
  bool _glyphColorsKept = false;
  engine::Color _outlineGlyphColor;
  engine::Color _filledGlyphColor;
};

}  // namespace vantaro
