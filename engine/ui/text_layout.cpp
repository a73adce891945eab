#include "engine/ui/text_layout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/utf8.h"

namespace engine {
namespace {

// Ends the line being built at glyph `end` (exclusive) and starts the next one there.
void CloseLine(TextLayout& out, int end, float baseLineHeight, const FontMetrics& metrics) {
  TextLine& line = out.lines.back();
  line.glyphCount = end - line.firstGlyph;
  float height = 0, width = 0;
  for (int i = line.firstGlyph; i < end; ++i) {
    const LaidOutGlyph& g = out.glyphs[i];
    height = std::max(height, metrics.LineHeight(g.size));
    if (g.codePoint != U' ') width = g.position.x + g.advance;
  }
  line.width = width;
  line.height = line.glyphCount > 0 ? height : baseLineHeight;
}

// Japanese, Chinese and Korean write words without spaces: a line may break between two of
// their glyphs, but never before a closing mark nor after an opening one.
bool IsCjk(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}
bool MayNotStartALine(char32_t cp) {
  constexpr std::u32string_view kClosing =
      U"、。，．・：；？！ー）」』】〕〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?)";
  return kClosing.find(cp) != std::u32string_view::npos;
}
bool MayNotEndALine(char32_t cp) {
  constexpr std::u32string_view kOpening = U"（「『【〔〈《(";
  return kOpening.find(cp) != std::u32string_view::npos;
}
bool MayBreakBetween(char32_t before, char32_t after) {
  return (IsCjk(before) || IsCjk(after)) && before != U' ' && after != U' ' &&
         !MayNotStartALine(after) && !MayNotEndALine(before);
}

}  // namespace

void LayOutText(std::string_view shown, const std::vector<TextRun>& runs, float baseSize,
                float maxWidth, const FontMetrics& metrics, TextLayout& out) {
  out.glyphs.clear();
  out.lines.clear();
  const float baseLineHeight = metrics.LineHeight(baseSize);
  const bool wrap = maxWidth > 0;
  out.lines.push_back({});
  float x = 0;
  int breakAt = -1;  // where the current line may end: after a space, or between CJK glyphs

  for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
    const TextRun& run = runs[r];
    const float size = run.hasSize ? run.size : baseSize;
    std::size_t offset = run.begin;
    char32_t cp;
    while (offset < run.end && utf8::Next(shown.substr(0, run.end), offset, cp)) {
      if (cp == U'\n') {
        CloseLine(out, static_cast<int>(out.glyphs.size()), baseLineHeight, metrics);
        out.lines.push_back({static_cast<int>(out.glyphs.size())});
        x = 0;
        breakAt = -1;
        continue;
      }
      const float advance = metrics.Advance(cp, size, run.bold);
      const int count = static_cast<int>(out.glyphs.size());
      const bool lineHasGlyphs = count > out.lines.back().firstGlyph;
      // A little slack so a glyph that fits exactly is not pushed down by rounding.
      const bool breaksBefore = lineHasGlyphs && MayBreakBetween(out.glyphs.back().codePoint, cp);
      if (wrap && cp != U' ' && lineHasGlyphs && x + advance > maxWidth + 1e-3f) {
        // Break before this glyph where that is allowed, else at the line's last break, else
        // (one long word) before this glyph anyway.
        const int next = breaksBefore || breakAt < 0 ? count : breakAt;
        CloseLine(out, next, baseLineHeight, metrics);
        out.lines.push_back({next});
        const float shift = next < count ? out.glyphs[next].position.x : x;
        for (int i = next; i < count; ++i) out.glyphs[i].position.x -= shift;
        x -= shift;
        breakAt = -1;
      } else if (breaksBefore) {
        breakAt = count;
      }
      if (cp == U' ') breakAt = count + 1;
      out.glyphs.push_back({cp, r, size, {x, 0}, advance});
      x += advance;
    }
  }
  CloseLine(out, static_cast<int>(out.glyphs.size()), baseLineHeight, metrics);

  float top = 0, width = 0;
  for (TextLine& line : out.lines) {
    line.bottom = top - line.height;
    top = line.bottom;
    width = std::max(width, line.width);
    for (int i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
      out.glyphs[i].position.y = line.bottom;
    }
  }
  out.size = {width, -top};
}

}  // namespace engine
