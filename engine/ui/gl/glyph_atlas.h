#pragma once
// Glyphs drawn once and kept in atlas pages: one coverage byte a texel, packed in shelves.
// Every face and pixel size shares the pages, so a screen of labels and icons draws from one
// texture; a new page opens only when the last one is full. The pages live on the CPU; the
// renderer uploads the rows each page has had written since it last looked.
//
// Pixel sizes follow the screen, so a window dragged through many sizes keeps adding glyphs;
// past kMostPages the atlas starts afresh at the next frame and draws what is shown again.
// A text that grows or pops (its widget scaled away from its rest) is not drawn at every size
// it passes through: KeptSize gives it a few sizes, half an octave apart from its size at rest,
// and its quads are scaled down from the nearest one above, so a tween adds no glyphs after its
// first pass.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/gl/ui_fonts.h"

namespace engine {

struct AtlasGlyph {
  int page = -1;     // -1: a glyph without ink (a space)
  Vec2 uvMin{0, 0};  // the ink's texels, top-left ...
  Vec2 uvMax{0, 0};  // ... and bottom-right, as 0..1 of the page
  int left = 0;      // as GlyphBitmap: pixels from the pen to the ink's left edge,
  int top = 0;       // and from the baseline up to its top edge
  int width = 0;
  int height = 0;
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kPadding = 1;  // empty texels around each glyph, so filtering never bleeds
  static constexpr int kMostPages = 4;

  struct Page {
    std::vector<std::uint8_t> texels;  // kPageSize², rows from the top
    int dirtyBegin = 0;  // rows written since the renderer last uploaded: [begin, end)
    int dirtyEnd = 0;
  };

  // The pixel size to draw a glyph at that is shown `pixels` tall and rests `restPixels` tall:
  // its own (rounded) size at rest, else the smallest size at least as large of the kept
  // ones, restPixels × 2^(k/2) for a whole k, up to UiFonts::kLargestPixelSize.
  static int KeptSize(float pixels, float restPixels);

  // Before a frame's glyphs are asked for: drops them all when the pages have grown past
  // kMostPages (between frames, so no quad still points at a dropped glyph).
  void BeginFrame();
  // The glyph of `face` at `pixelSize`, drawn by `fonts` the first time it is asked for.
  const AtlasGlyph& Get(UiFonts& fonts, UiFace face, int pixelSize, char32_t codePoint);
  // Reserves a width × height block (padding added around it); false when it can never fit.
  bool Place(int width, int height, int& page, int& x, int& y);

  int PageCount() const { return static_cast<int>(_pages.size()); }
  Page& PageAt(int index) { return _pages[index]; }
  int GlyphCount() const { return static_cast<int>(_glyphs.size()); }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int x = 0;  // where the next block goes
  };
  static std::uint64_t Key(UiFace face, int pixelSize, char32_t codePoint) {
    return static_cast<std::uint64_t>(face) << 48 | static_cast<std::uint64_t>(pixelSize) << 32 |
           codePoint;
  }
  void OpenPage();

  std::vector<Page> _pages;
  std::vector<Shelf> _shelves;  // of the last page
  int _nextShelfY = 0;
  std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
  GlyphBitmap _scratch;
};

}  // namespace engine
