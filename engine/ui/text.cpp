/*
 * Keeps a label's words and its aligned layout current on demand. Setters that affect layout only
 * raise _version; the readers of shown text, runs, size and layout go through Refresh, which
 * fetches keyword words, parses tags, picks a font size, lays out and aligns, or returns at once
 * when nothing changed. The cached results are mutable so that const readers can fill them.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/ui/graphic_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_catalog.h"

namespace engine {

void Text::SetText(std::string text) {
  // The keyword is dropped before the comparison, so even text equal to the current words stops
  // following the catalog.
  _keyword.clear();
  _keywordArgs.clear();
  if (text == _text) return;
  _text = std::move(text);
  ++_version;
}

void Text::SetKeyword(std::string keyword, std::vector<std::string> args) {
  _keyword = std::move(keyword);
  _keywordArgs = std::move(args);
  _readCatalog = 0;
  ReadKeyword();
}

void Text::ReadKeyword() const {
  if (_keyword.empty() || _readCatalog == TextCatalog::Version()) return;
  // Noted before the lookup, so each catalog version costs one lookup even when the words come out
  // the same; in that case _version stays put and the layout is kept.
  _readCatalog = TextCatalog::Version();
  std::string words = FormatKeywordText(TextCatalog::Lookup(_keyword), _keywordArgs);
  if (words == _text) return;
  _text = std::move(words);
  ++_version;
}

void Text::SetFontSize(int size) { Change(_fontSize, std::max(1, size)); }

void Text::SetBestFitSizes(int minSize, int maxSize) {
  minSize = std::max(1, minSize);
  if (maxSize < minSize) {
    Log::Warning("best-fit maximum below minimum; using the minimum for both");
    maxSize = minSize;
  }
  Change(_bestFitMin, minSize);
  Change(_bestFitMax, maxSize);
}

// Leaves its trial layout in _layout. With wrapping the lines are already broken at the room's
// width, so only the height decides.
bool Text::Fits(int size, Vec2 room) const {
  LayOutText(_shown, _runs, static_cast<float>(size), _wrap ? room.x : 0, FontMetrics::Current(),
             _layout);
  // A little slack so a size that fits exactly is not lost to rounding.
  constexpr float kSlack = 1e-3f;
  return _layout.size.y <= room.y + kSlack && (_wrap || _layout.size.x <= room.x + kSlack);
}

void Text::Refresh() const {
  const RectTransform* rect = rectTransform();
  const Rect local = rect ? rect->LocalRect() : Rect{};
  const Vec2 room = local.Size();
  // Has to run before _version is compared, because new words raise it.
  ReadKeyword();
  const bool styleChanged = _laidOutVersion != _version;
  // The whole rectangle is compared, not just its size, because glyph positions include its min
  // and max corners.
  if (!styleChanged && _laidOutMetrics == FontMetrics::Version() && local == _laidOutRect) return;
  // A new rectangle or new metrics alone reuse the parsed text and runs.
  if (styleChanged) ParseRichText(_text, _richText, _bold, _shown, _runs);

  // Best fit: the largest size in range that fits the rectangle (the smallest when none does).
  int size = _fontSize;
  if (_bestFit) {
    int low = _bestFitMin, high = std::max(_bestFitMin, _bestFitMax);
    size = low;
    // Binary search, relying on smaller sizes fitting whenever a larger one does. For 10 to 40 it
    // tries 25 first, then 33 if that fits or 17 if not. The last size tried may be one that
    // failed, so the text is laid out again below at the chosen size.
    while (low <= high) {
      const int mid = low + (high - low) / 2;
      if (Fits(mid, room)) {
        size = mid;
        low = mid + 1;
      } else high = mid - 1;
    }
  }
  // A rectangle without width does not wrap (a label sized by its text).
  LayOutText(_shown, _runs, static_cast<float>(size), _wrap ? room.x : 0, FontMetrics::Current(),
             _layout);
  _resolvedSize = size;

  // Align the block and each line in the rectangle.
  const Vec2 share = AlignmentShare(_alignment);
  // The layout runs down from y = 0, so adding this moves it into the rectangle. With a height of
  // 100, a block of 40 and a share of 0.5, the block starts 30 below the rectangle's top.
  const float top = local.max.y - (room.y - _layout.size.y) * share.y;
  for (TextLine& line : _layout.lines) {
    const float shiftX = local.min.x + (room.x - line.width) * share.x;
    line.bottom += top;
    for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
      // Shifts in place, which is right only once per layout; the LayOutText call above supplies
      // fresh positions each time.
      _layout.glyphs[i].position += Vec2(shiftX, top);
    }
  }

  _laidOutVersion = _version;
  _laidOutMetrics = FontMetrics::Version();
  _laidOutRect = local;
}

float Text::PreferredWidth() const {
  Refresh();
  // A separate layout, so the cached wrapped one stays intact. Refresh comes first because it
  // fills the text, runs and resolved size used here.
  TextLayout unwrapped;
  LayOutText(_shown, _runs, static_cast<float>(_resolvedSize), 0, FontMetrics::Current(),
             unwrapped);
  return unwrapped.size.x;
}

static const RegisterComponent<Text> kTextComponent{"Text"};

// The "keyword" field passes no arguments, so a "{0}" in its words stays visible until code calls
// SetKeyword with some.
void Text::Describe(FieldList<Text>& fields) {
  DescribeGraphic(fields);
  fields.Property("text", &Text::SetText)
      .Property("keyword", &Text::SetKeywordField)
      .Property("font", &Text::SetFont)
      .Property("fontSize", &Text::SetFontSize)
      .Property("bold", &Text::SetBold)
      .Property("alignment", &Text::SetAlignment)
      .Property("wrap", &Text::SetWrap)
      .Property("richText", &Text::SetRichText)
      .Property("bestFit", &Text::SetBestFit)
      .Property("bestFitMinSize", &Text::SetBestFitMinField)
      .Property("bestFitMaxSize", &Text::SetBestFitMaxField)
      .Property("outlineColor", &Text::SetOutlineColor)
      .Property("outlineWidth", &Text::SetOutlineWidth);
}

}  // namespace engine
