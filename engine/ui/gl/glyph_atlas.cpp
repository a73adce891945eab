/*
 * Packs rasterised glyphs into square pages and remembers where each one went. Get copies a new
 * glyph's ink into the spot Place reserves and widens the page's dirty rows, which the uploader
 * empties through PageAt. BeginFrame must come before a frame's first Get, because it may
 * invalidate every page number and texture coordinate handed out so far.
 */
#include "engine/ui/gl/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// Resting at 20, a glyph shown at 15 keeps size 20 and one shown at 30 takes 40, two half octaves
// up. The 1e-3 stops rounding error from lifting an exact step to the next.
int GlyphAtlas::KeptSize(float pixels, float restPixels) {
  const auto clamped = [](float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, UiFonts::kLargestPixelSize);
  };
  if (restPixels <= 0 || std::lround(pixels) == std::lround(restPixels)) return clamped(pixels);
  // Half octaves: a glyph is never drawn more than 1.41 times smaller than it was rasterised,
  // and a text popping in from nothing meets about a dozen sizes.
  const float halfOctaves = std::ceil(2 * std::log2(pixels / restPixels) - 1e-3f);
  return clamped(restPixels * std::exp2(halfOctaves / 2));
}

void GlyphAtlas::OpenPage() {
  Page& page = _pages.emplace_back();
  page.texels.assign(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
  // A new page is uploaded whole once.
  page.dirtyBegin = 0;
  page.dirtyEnd = kPageSize;
  _shelves.clear();
  _nextShelfY = 0;
}

void GlyphAtlas::BeginFrame() {
  if (PageCount() <= kMostPages) return;
  _pages.clear();
  _shelves.clear();
  _nextShelfY = 0;
  _glyphs.clear();
}

// The x and y returned skip the padding: a first 10 × 12 block takes 12 × 14 texels and starts at
// (1, 1), the next on its shelf at x 13.
bool GlyphAtlas::Place(int width, int height, int& page, int& x, int& y) {
  const int w = width + 2 * kPadding, h = height + 2 * kPadding;
  if (w > kPageSize || h > kPageSize) return false;
  if (_pages.empty()) OpenPage();
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The lowest shelf it fits on without wasting most of the shelf's height.
    for (Shelf& shelf : _shelves) {
      // A shelf 40 texels tall takes padded blocks 21 to 40 tall.
      if (h <= shelf.height && h * 2 > shelf.height && shelf.x + w <= kPageSize) {
        page = PageCount() - 1;
        x = shelf.x + kPadding;
        y = shelf.y + kPadding;
        shelf.x += w;
        return true;
      }
    }
    if (_nextShelfY + h <= kPageSize) {
      _shelves.push_back({_nextShelfY, h, w});
      page = PageCount() - 1;
      x = kPadding;
      y = _nextShelfY + kPadding;
      _nextShelfY += h;
      return true;
    }
    // The second attempt meets an empty page, where any block that passed the size check fits.
    OpenPage();
  }
  return false;
}

// The reference stays good while other glyphs are added, since the map's elements do not move, but
// not past a BeginFrame that clears them.
const AtlasGlyph& GlyphAtlas::Get(UiFonts& fonts, UiFace face, int pixelSize, char32_t codePoint) {
  const std::uint64_t key = Key(face, pixelSize, codePoint);
  if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;

  AtlasGlyph glyph;
  int x = 0, y = 0;
  // A glyph that fails here is still stored, with page -1, so it is not rasterised again.
  if (fonts.Rasterize(face, pixelSize, codePoint, _scratch) && _scratch.width > 0 &&
      Place(_scratch.width, _scratch.height, glyph.page, x, y)) {
    Page& page = _pages[glyph.page];
    for (int row = 0; row < _scratch.height; ++row) {
      std::memcpy(&page.texels[static_cast<std::size_t>(y + row) * kPageSize + x],
                  &_scratch.coverage[static_cast<std::size_t>(row) * _scratch.width],
                  static_cast<std::size_t>(_scratch.width));
    }
    if (page.dirtyBegin >= page.dirtyEnd) {
      page.dirtyBegin = y;
      page.dirtyEnd = y + _scratch.height;
    } else {
      page.dirtyBegin = std::min(page.dirtyBegin, y);
      page.dirtyEnd = std::max(page.dirtyEnd, y + _scratch.height);
    }
    constexpr float kTexel = 1.0f / kPageSize;
    glyph.uvMin = Vec2(x, y) * kTexel;
    glyph.uvMax = Vec2(x + _scratch.width, y + _scratch.height) * kTexel;
    glyph.left = _scratch.left;
    glyph.top = _scratch.top;
    glyph.width = _scratch.width;
    glyph.height = _scratch.height;
  }
  return _glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine
