#pragma once
// How wide a glyph is and how tall a line is, for measuring and wrapping texts. The front end
// plugs in its real font; until then every glyph has the same advance.
namespace engine {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Advance(char32_t codePoint, float fontSize, bool bold) const = 0;
  virtual float LineHeight(float fontSize) const = 0;

  // The metrics texts use now (never null) and a number that changes whenever they are
  // replaced, so texts know to measure again.
  static const FontMetrics& Current();
  static unsigned Version();
  // Not owned; null restores the fixed-advance default.
  static void SetCurrent(const FontMetrics* metrics);
};

// Every glyph half as wide as the font size (bold 10% wider); lines 1.2 × the size.
class FixedAdvanceFont final : public FontMetrics {
 public:
  static constexpr float kAdvance = 0.5f;
  static constexpr float kBoldWidening = 1.1f;
  static constexpr float kLineHeight = 1.2f;
  float Advance(char32_t, float fontSize, bool bold) const override {
    return fontSize * kAdvance * (bold ? kBoldWidening : 1.0f);
  }
  float LineHeight(float fontSize) const override { return fontSize * kLineHeight; }
};

}  // namespace engine
