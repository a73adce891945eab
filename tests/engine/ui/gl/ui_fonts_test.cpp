#include "engine/ui/gl/ui_fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/ui/gl/glyph_atlas.h"

namespace engine {
namespace {

constexpr char32_t kPlayIcon = 0xF04B;
constexpr char32_t kKeyIcon = 0xF084;

class UiFontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fonts = UiFonts::Open();
    ASSERT_NE(fonts, nullptr)
        << "the DejaVu, Font Awesome and Noto CJK fonts are part of the setup";
  }
  std::unique_ptr<UiFonts> fonts;
};

TEST_F(UiFontsTest, AdvancesAreProportionalAndScaleWithTheSize) {
  EXPECT_GT(fonts->Advance(U'W', 40, false), 2 * fonts->Advance(U'i', 40, false));
  EXPECT_GT(fonts->Advance(U'a', 40, true), fonts->Advance(U'a', 40, false));
  EXPECT_FLOAT_EQ(fonts->Advance(U'a', 80, false), 2 * fonts->Advance(U'a', 40, false));
  EXPECT_FLOAT_EQ(fonts->LineHeight(50), 2 * fonts->LineHeight(25));
  // Read once, then from the cache: the same answer either way.
  EXPECT_FLOAT_EQ(fonts->Advance(U'\u00e9', 30, false), fonts->Advance(U'\u00e9', 30, false));
  EXPECT_FLOAT_EQ(fonts->Advance(U'\u2192', 30, false), fonts->Advance(U'\u2192', 30, false));
  // Lines are taller than the font size and the baseline sits inside them.
  EXPECT_GT(fonts->LineHeight(40), 40);
  EXPECT_GT(fonts->DescentPerSize(), 0);
  EXPECT_LT(fonts->DescentPerSize(), 0.5f);
}

TEST_F(UiFontsTest, IconsComeFromTheIconFontInsideTextsAndOnTheirOwn) {
  EXPECT_EQ(fonts->FaceFor(U'a', false), UiFace::Regular);
  EXPECT_EQ(fonts->FaceFor(U'a', true), UiFace::Bold);
  EXPECT_EQ(fonts->FaceFor(kPlayIcon, false), UiFace::Icons);
  EXPECT_EQ(fonts->FaceFor(kPlayIcon, true), UiFace::Icons);
  EXPECT_GT(fonts->Advance(kPlayIcon, 40, false), 0);
  EXPECT_EQ(fonts->IconFaceFor(kKeyIcon), UiFace::Icons);
  // A code point no face has is drawn (as the missing-glyph box) by the text face.
  EXPECT_EQ(fonts->FaceFor(0x10FFF0, false), UiFace::Regular);
  EXPECT_EQ(fonts->IconFaceFor(U'A'), UiFace::Regular);
}

TEST_F(UiFontsTest, TheCjkFacesOpenOnlyWhenATextNeedsACodePointOnlyTheyHave) {
  // Latin words, numbers and icons, measured and drawn, leave them closed.
  EXPECT_GT(fonts->Advance(U'W', 40, true), 0);
  EXPECT_EQ(fonts->FaceFor(U'\u0416', false), UiFace::Regular);
  EXPECT_EQ(fonts->FaceFor(kPlayIcon, true), UiFace::Icons);
  GlyphBitmap bitmap;
  ASSERT_TRUE(fonts->Rasterize(UiFace::Bold, 40, U'8', bitmap));
  EXPECT_FALSE(fonts->IsOpen(UiFace::FallbackRegular));
  EXPECT_FALSE(fonts->IsOpen(UiFace::FallbackBold));
  // A kana opens the face of its weight alone.
  EXPECT_EQ(fonts->FaceFor(U'\u30EC', false), UiFace::FallbackRegular);
  EXPECT_TRUE(fonts->IsOpen(UiFace::FallbackRegular));
  EXPECT_FALSE(fonts->IsOpen(UiFace::FallbackBold));
}

TEST_F(UiFontsTest, CyrillicComesFromTheTextFaceAndJapaneseFromTheCjkFaceOfItsWeight) {
  EXPECT_EQ(fonts->FaceFor(U'\u0416', false), UiFace::Regular);          // Ж
  EXPECT_EQ(fonts->FaceFor(U'\u30EC', false), UiFace::FallbackRegular);  // レ
  EXPECT_EQ(fonts->FaceFor(U'\u8A2D', true), UiFace::FallbackBold);      // 設
  EXPECT_GT(fonts->Advance(U'\u8A2D', 40, true), 0.8f * 40);             // a full-width glyph
  GlyphBitmap bitmap;
  ASSERT_TRUE(fonts->Rasterize(UiFace::FallbackBold, 40, U'\u8A2D', bitmap));
  EXPECT_GT(bitmap.width, 20);
  EXPECT_GT(bitmap.top, 20);  // above the baseline, as tall as a capital
}

TEST_F(UiFontsTest, RasterizedGlyphsSitOnTheBaselineAsTheirInkBoxSays) {
  GlyphBitmap bitmap;
  ASSERT_TRUE(fonts->Rasterize(UiFace::Regular, 40, U'g', bitmap));
  Rect ink;
  ASSERT_TRUE(fonts->InkBox(UiFace::Regular, U'g', ink));
  // A descender: ink from above the baseline to below it, where the box says, within hinting.
  EXPECT_NEAR(bitmap.top, ink.max.y * 40, 1.5);
  EXPECT_NEAR(bitmap.top - bitmap.height, ink.min.y * 40, 1.5);
  EXPECT_NEAR(bitmap.left, ink.min.x * 40, 1.5);
  EXPECT_EQ(bitmap.coverage.size(), static_cast<std::size_t>(bitmap.width * bitmap.height));
  EXPECT_EQ(*std::max_element(bitmap.coverage.begin(), bitmap.coverage.end()), 255);

  ASSERT_TRUE(fonts->Rasterize(UiFace::Regular, 40, U' ', bitmap));
  EXPECT_EQ(bitmap.width, 0);  // a space has no ink
  Rect none;
  EXPECT_FALSE(fonts->InkBox(UiFace::Regular, U' ', none));
}

TEST(GlyphAtlasTest, AScaledTextIsDrawnFromAFewSizesAtLeastAsLarge) {
  struct Case {
    float pixels, rest;
    int expected;
  } const cases[] = {
      {56, 56, 56},     // at rest: its own size
      {55.6f, 56, 56},  // the same pixel size
      {28, 56, 28},     // half: a kept size
      {30, 56, 40},     // between: the kept size above, 56 / 1.41
      {57, 56, 79},     // overshooting a pop: 56 × 1.41
      {0.6f, 56, 1},    // nearly nothing
      {900, 56, UiFonts::kLargestPixelSize},
      {12.4f, 0, 12},  // no size at rest: its own
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GlyphAtlas::KeptSize(c.pixels, c.rest), c.expected) << c.pixels << " of " << c.rest;
  }
}

TEST(GlyphAtlasTest, BlocksNeverOverlapAndANewPageOpensWhenOneIsFull) {
  GlyphAtlas atlas;
  struct Block {
    int page, x, y, w, h;
  };
  std::vector<Block> blocks;
  // Mixed heights, as a screen of labels gives, until three pages are in use.
  for (int i = 0; atlas.PageCount() < 3; ++i) {
    const int w = 8 + i % 37, h = 10 + (i * 7) % 50;
    Block b{0, 0, 0, w, h};
    ASSERT_TRUE(atlas.Place(w, h, b.page, b.x, b.y));
    blocks.push_back(b);
  }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const Block& a = blocks[i];
    ASSERT_GE(a.x, GlyphAtlas::kPadding);
    ASSERT_GE(a.y, GlyphAtlas::kPadding);
    ASSERT_LE(a.x + a.w + GlyphAtlas::kPadding, GlyphAtlas::kPageSize);
    ASSERT_LE(a.y + a.h + GlyphAtlas::kPadding, GlyphAtlas::kPageSize);
    for (std::size_t j = i + 1; j < blocks.size(); ++j) {
      const Block& b = blocks[j];
      if (a.page != b.page) continue;
      // Apart by at least the padding on each side.
      const bool apart = a.x + a.w + 2 * GlyphAtlas::kPadding <= b.x ||
                         b.x + b.w + 2 * GlyphAtlas::kPadding <= a.x ||
                         a.y + a.h + 2 * GlyphAtlas::kPadding <= b.y ||
                         b.y + b.h + 2 * GlyphAtlas::kPadding <= a.y;
      ASSERT_TRUE(apart) << "blocks " << i << " and " << j << " overlap";
    }
  }
  int page = 0, x = 0, y = 0;
  EXPECT_FALSE(atlas.Place(GlyphAtlas::kPageSize, 4, page, x, y));  // with padding: too wide
}

TEST_F(UiFontsTest, TheAtlasDrawsEachGlyphOnceAndMarksTheRowsItWrote) {
  GlyphAtlas atlas;
  const AtlasGlyph& a = atlas.Get(*fonts, UiFace::Regular, 32, U'A');
  ASSERT_EQ(atlas.PageCount(), 1);
  GlyphAtlas::Page& page = atlas.PageAt(0);
  page.dirtyBegin = page.dirtyEnd = 0;  // as the renderer leaves it after uploading

  const AtlasGlyph& b = atlas.Get(*fonts, UiFace::Bold, 32, U'A');
  EXPECT_NE(&a, &b);
  EXPECT_NE(a.width, 0);
  const int row = static_cast<int>(b.uvMin.y * GlyphAtlas::kPageSize + 0.5f);
  EXPECT_LE(page.dirtyBegin, row);
  EXPECT_GE(page.dirtyEnd, row + b.height);
  // Its texels hold the glyph.
  int inked = 0;
  const int x0 = static_cast<int>(b.uvMin.x * GlyphAtlas::kPageSize + 0.5f);
  for (int y = row; y < row + b.height; ++y) {
    for (int x = x0; x < x0 + b.width; ++x) inked += page.texels[y * GlyphAtlas::kPageSize + x] > 0;
  }
  EXPECT_GT(inked, b.width * b.height / 5);

  const int count = atlas.GlyphCount();
  EXPECT_EQ(&atlas.Get(*fonts, UiFace::Regular, 32, U'A'), &a);
  EXPECT_EQ(atlas.GlyphCount(), count);
  // A glyph without ink takes no room.
  EXPECT_EQ(atlas.Get(*fonts, UiFace::Regular, 32, U' ').page, -1);
}

TEST_F(UiFontsTest, AnAtlasGrownPastItsPagesStartsAfreshAtTheNextFrame) {
  GlyphAtlas atlas;
  atlas.Get(*fonts, UiFace::Regular, 30, U'a');
  atlas.BeginFrame();
  EXPECT_EQ(atlas.GlyphCount(), 1);  // within its pages: kept

  int page = 0, x = 0, y = 0;
  while (atlas.PageCount() <= GlyphAtlas::kMostPages)
    ASSERT_TRUE(atlas.Place(500, 500, page, x, y));
  atlas.BeginFrame();
  EXPECT_EQ(atlas.PageCount(), 0);
  EXPECT_EQ(atlas.GlyphCount(), 0);
  const AtlasGlyph& again = atlas.Get(*fonts, UiFace::Regular, 30, U'a');
  EXPECT_EQ(again.page, 0);
  EXPECT_EQ(atlas.PageAt(0).dirtyBegin, 0);  // a fresh page goes up whole
  EXPECT_EQ(atlas.PageAt(0).dirtyEnd, GlyphAtlas::kPageSize);
}

}  // namespace
}  // namespace engine
