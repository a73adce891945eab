#include "engine/ui/text_layout.h"

#include <algorithm>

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

}  // namespace

void LayOutText(std::string_view shown, const std::vector<TextRun>& runs, float baseSize,
                float maxWidth, const FontMetrics& metrics, TextLayout& out) {
  out.glyphs.clear();
  out.lines.clear();
  const float baseLineHeight = metrics.LineHeight(baseSize);
  const bool wrap = maxWidth > 0;
  out.lines.push_back({});
  float x = 0;
  int lastSpace = -1;  // a space on the current line where it may break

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
        lastSpace = -1;
        continue;
      }
      const float advance = metrics.Advance(cp, size, run.bold);
      const int count = static_cast<int>(out.glyphs.size());
      const bool lineHasGlyphs = count > out.lines.back().firstGlyph;
      // A little slack so a glyph that fits exactly is not pushed down by rounding.
      if (wrap && cp != U' ' && lineHasGlyphs && x + advance > maxWidth + 1e-3f) {
        // Break after the last space when there is one, else before this glyph.
        const int breakAt = lastSpace >= 0 ? lastSpace + 1 : count;
        CloseLine(out, breakAt, baseLineHeight, metrics);
        out.lines.push_back({breakAt});
        const float shift = breakAt < count ? out.glyphs[breakAt].position.x : x;
        for (int i = breakAt; i < count; ++i) out.glyphs[i].position.x -= shift;
        x -= shift;
        lastSpace = -1;
      }
      if (cp == U' ') lastSpace = count;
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
