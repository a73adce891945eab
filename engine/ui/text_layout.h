#pragma once
// Lines and glyph places of a styled text: greedy word wrap at spaces (a word longer than the
// line is broken between letters), explicit line breaks, each line as tall as its tallest run.
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/rich_text.h"

namespace engine {

struct LaidOutGlyph {
  char32_t codePoint = 0;
  int run = 0;          // index into the runs
  float size = 0;       // font size of the glyph
  Vec2 position{0, 0};  // bottom-left of its cell on its line
  float advance = 0;
};

struct TextLine {
  int firstGlyph = 0;
  int glyphCount = 0;
  float width = 0;  // without trailing spaces
  float height = 0;
  float bottom = 0;  // y of the line's bottom
};

struct TextLayout {
  std::vector<LaidOutGlyph> glyphs;
  std::vector<TextLine> lines;
  Vec2 size{0, 0};  // the block's width and height
};

// Lays the text out from (0, 0) as the block's top-left corner, lines going down (negative y).
// `maxWidth` <= 0 means no wrapping.
void LayOutText(std::string_view shown, const std::vector<TextRun>& runs, float baseSize,
                float maxWidth, const FontMetrics& metrics, TextLayout& out);

}  // namespace engine
