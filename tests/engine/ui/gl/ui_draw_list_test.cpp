/*
 * Turns laid-out UI into quads and batches and checks their geometry, colour, clipping and texture
 * use. Tests change widgets and then call Build or Quads, which run the layout pass and hand its
 * items to the draw list together with the fonts, the glyph atlas and the sprite source. The draw
 * list is one object filled again by each build, so a reference to its quads shows the latest
 * build, while the atlas keeps its glyphs from one build to the next within a test.
 */
#include "engine/ui/gl/ui_draw_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// A radial sweep of at least this much, in radians, cuts nothing away.
constexpr float kTurn = 6.2831853f;
constexpr char32_t kKeyIcon = 0xF084;

// A sprite source backed by a plain map, so a test decides which names exist. An unknown name
// returns false and leaves the texture argument untouched.
class NamedSprites final : public UiSpriteSource {
 public:
  // The transparent comparator lets find take a string_view without building a string first.
  std::map<std::string, std::uint32_t, std::less<>> textures;
  bool Find(std::string_view name, std::uint32_t& texture) override {
    auto it = textures.find(name);
    if (it == textures.end()) return false;
    texture = it->second;
    return true;
  }
};

class UiDrawListTest : public UiFixture {
 protected:
  void SetUp() override {
    fonts = UiFonts::Open();
    ASSERT_NE(fonts, nullptr);
    // Text must be measured with the same fonts that draw it, or the glyphs would not match their
    // layout. The fixture keeps ownership.
    FontMetrics::SetCurrent(fonts.get());
  }

  // Runs the layout first so that the items reflect the changes made since the last build. The
  // returned list is overwritten by the next call.
  const UiDrawList& Build() {
    LayoutPass& pass = runtime.GetService<LayoutPass>();
    pass.Run();
    list.Build(pass.Items(), fonts.get(), &atlas, &sprites);
    return list;
  }
  const std::vector<UiQuad>& Quads() { return Build().Quads(); }

  Text* MakeText(Component* parent, Vec2 center, Vec2 size, const std::string& text) {
    auto* label = MakeRect(parent, "Label", center, size)->entity().AddComponent<Text>();
    label->SetText(text);
    return label;
  }

  std::unique_ptr<UiFonts> fonts;
  // Lives across builds, which is what lets a test count the glyphs that repeated builds add.
  GlyphAtlas atlas;
  NamedSprites sprites;
  UiDrawList list;
};

// The small tolerance allows for rounding where a colour has been multiplied by a group's alpha.
void ExpectColor(const Vec4& actual, const Color& expected) {
  EXPECT_NEAR(actual.x, expected.r, 1e-5f);
  EXPECT_NEAR(actual.y, expected.g, 1e-5f);
  EXPECT_NEAR(actual.z, expected.b, 1e-5f);
  EXPECT_NEAR(actual.w, expected.a, 1e-5f);
}

TEST_F(UiDrawListTest, ScreenSpaceCanvasesDrawInSortOrderAndInvisibleImagesAreLeftOut) {
  const Color red{1, 0, 0}, blue{0, 0, 1};
  // Made first but sorted last, so the red quad has to come after the blue one.
  MakeImage(MakeCanvas("Front", 1), "Red", {100, 100}, {50, 50})->SetColor(red);
  Canvas* back = MakeCanvas("Back", 0);
  MakeImage(back, "Blue", {100, 100}, {50, 50})->SetColor(blue);
  // A fully transparent image adds no quad, and neither does the world-space canvas below, so two
  // quads remain out of four images.
  MakeImage(back, "Blocker", {100, 100}, {50, 50})->SetColor(Color::Clear());
  Canvas* board = MakeCanvas("Board", 2);
  board->SetRenderMode(Canvas::RenderMode::WorldSpace);
  MakeImage(board, "OnTheBoard", {10, 10}, {5, 5});

  const auto& quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  ExpectColor(quads[0].color, blue);
  ExpectColor(quads[1].color, red);
  // Canvas units are pixels on this screen: the quad's pivot lands on its canvas point.
  ExpectNear(quads[1].origin, {100, 100});
  EXPECT_EQ(Build().Batches().size(), 1u);
}

struct ShapeCase {
  const char* name;
  Image::Shape shape;
  Image::FillMethod fill;
  float amount;
  int origin;
  Vec4 rect;     // expected quad, in the image's local units (it is 200 × 100)
  float radius;  // expected style.x
  float start;   // expected radial start and sweep, degrees (sweep 720: no radial cut)
  float sweep;
};

// A fill cuts down q.rect, while q.shape keeps the whole outline. Rounded corners therefore stay
// where the full image has them and do not move to the cut edge.
TEST_F(UiDrawListTest, ShapesKeepTheirOutlineWhileFillsCutTheirQuad) {
  using S = Image::Shape;
  using F = Image::FillMethod;
  const Vec4 whole{-100, -50, 100, 50};
  // A quarter of the 200 width is 50, giving -100 to -50 from the left or 50 to 100 from the
  // right. A circle's radius is half the shorter side, 50, whatever the corner radius. A quarter
  // turn is 90 degrees, negative for clockwise, starting at 90, which is straight up.
  const ShapeCase cases[] = {
      {"rounded", S::RoundedRectangle, F::None, 1, 0, whole, 20, 0, 720},
      {"circle in a long box is a pill", S::Circle, F::None, 1, 0, whole, 50, 0, 720},
      {"no sprite: its shape", S::Sprite, F::None, 1, 0, whole, 20, 0, 720},
      {"quarter from the left",
       S::RoundedRectangle,
       F::Horizontal,
       0.25f,
       Image::kLeft,
       {-100, -50, -50, 50},
       20,
       0,
       720},
      {"quarter from the right",
       S::RoundedRectangle,
       F::Horizontal,
       0.25f,
       Image::kRight,
       {50, -50, 100, 50},
       20,
       0,
       720},
      {"top half",
       S::RoundedRectangle,
       F::Vertical,
       0.5f,
       Image::kTop,
       {-100, 0, 100, 50},
       20,
       0,
       720},
      {"a quarter turn from the top, clockwise", S::Circle, F::Radial360, 0.25f, Image::kRadialTop,
       whole, 50, 90, -90},
  };
  Canvas* canvas = MakeCanvas();
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Image* image = MakeImage(canvas, c.name, {540, 960}, {200, 100});
    image->SetShape(c.shape);
    image->SetCornerRadius(20);
    image->SetFillMethod(c.fill);
    image->SetFillAmount(c.amount);
    image->SetFillOrigin(c.origin);
    const auto& quads = Quads();
    ASSERT_EQ(quads.size(), 1u);
    const UiQuad& q = quads[0];
    EXPECT_EQ(q.rect, c.rect);
    EXPECT_EQ(q.shape, whole);
    EXPECT_FLOAT_EQ(q.style.x, c.radius);
    EXPECT_EQ(q.style.y, static_cast<float>(UiTexture::None));
    // With no radial cut the start angle has no meaning, so just the size of the sweep is checked.
    if (c.sweep >= 360) {
      EXPECT_GE(std::abs(q.style.w), kTurn);
    } else {
      EXPECT_NEAR(q.style.z, c.start * kDegToRad, 1e-5f);
      EXPECT_NEAR(q.style.w, c.sweep * kDegToRad, 1e-5f);
    }
    image->SetFillAmount(0);  // nothing filled: nothing drawn
    // Without a fill method the amount is ignored, so that image is still drawn.
    EXPECT_EQ(Quads().size(), c.fill == F::None ? 1u : 0u);
    // The canvas is shared by the cases, so this image must go before the next one expects a
    // single quad.
    runtime.Destroy(&image->entity());
    runtime.Tick();  // gone at the end of the frame
  }
}

TEST_F(UiDrawListTest, GlyphsLandOnWholePixelsWhereTheLayoutPutThemInTheirRunsColour) {
  Canvas* canvas = MakeCanvas();
  // Measured by the real font this fits one line; the fixed-advance default would wrap it.
  Text* label = MakeText(canvas, {540, 960}, {150, 60}, "<color=#FF0000>ii</color>ii iiii");
  label->SetFontSize(40);
  label->SetRichText(true);
  // Half transparent, to show that the tagged run takes its colour whole: its letters come out
  // opaque red, not at this alpha.
  label->SetColor({0, 0, 0, 0.5f});
  const auto& quads = Quads();
  ASSERT_EQ(label->Layout().lines.size(), 1u);
  ASSERT_EQ(quads.size(), 8u);  // every letter, no space
  const TextLayout& layout = label->Layout();
  const Vec2 origin = label->rectTransform()->LocalToCanvas().origin;
  int letter = 0;
  for (const LaidOutGlyph& g : layout.glyphs) {
    if (g.codePoint == U' ') continue;
    // Spaces have a place in the layout but no quad, so the quads are counted separately from the
    // glyphs.
    const UiQuad& q = quads[letter];
    SCOPED_TRACE(letter);
    ExpectColor(q.color, letter < 2 ? Color(1, 0, 0, 1) : Color(0, 0, 0, 0.5f));
    EXPECT_EQ(q.style.y, static_cast<float>(UiTexture::Glyphs));
    EXPECT_EQ(q.rect.x, std::round(q.rect.x));
    EXPECT_EQ(q.rect.y, std::round(q.rect.y));
    // The ink starts near its pen and stays within its advance.
    const float pen = origin.x + g.position.x;
    EXPECT_GE(q.rect.x, pen - 2);
    EXPECT_LE(q.rect.z, pen + g.advance + 2);
    // Comparing tops works as a baseline check because the text uses a single letter, so the
    // glyphs have the same height.
    EXPECT_EQ(q.rect.y, quads[0].rect.y);  // one baseline
    ++letter;
  }
  // All one texture: one batch.
  EXPECT_EQ(Build().Batches().size(), 1u);
}

// A batch holds one sprite texture and one glyph page. Plain shapes and glyphs fit in beside any
// sprite, so the change from coin to key is the one break among these eight quads.
TEST_F(UiDrawListTest, BatchesBreakOnlyWhereTheSpriteChanges) {
  sprites.textures = {{"coin", 7}, {"key", 9}};
  Canvas* canvas = MakeCanvas();
  MakeImage(canvas, "Panel", {200, 200}, {100, 100});
  MakeImage(canvas, "Coin", {200, 200}, {50, 50})->SetSprite("coin");
  MakeText(canvas, {200, 300}, {200, 60}, "12");
  MakeImage(canvas, "Coin2", {300, 200}, {50, 50})->SetSprite("coin");
  MakeImage(canvas, "Key", {400, 200}, {50, 50})->SetSprite("key");
  MakeImage(canvas, "Panel2", {200, 400}, {100, 100});
  // A name the source does not know falls back to the plain shape, so it joins the key's batch and
  // does not start one.
  Image* missing = MakeImage(canvas, "Missing", {300, 400}, {100, 100});
  missing->SetSprite("no-such-picture");

  const UiDrawList& built = Build();
  ASSERT_EQ(built.Batches().size(), 2u);
  const UiBatch& first = built.Batches()[0];
  EXPECT_EQ(first.quadCount, 5);  // panel, coin, "1", "2", coin
  EXPECT_EQ(first.spriteTexture, 7u);
  EXPECT_EQ(first.glyphPage, 0);
  const UiBatch& second = built.Batches()[1];
  EXPECT_EQ(second.firstQuad, 5);
  EXPECT_EQ(second.quadCount, 3);
  EXPECT_EQ(second.spriteTexture, 9u);
  EXPECT_EQ(built.Quads()[1].style.y, static_cast<float>(UiTexture::Sprite));
  // A sprite's picture runs top down: v is 1 at the widget's bottom.
  EXPECT_EQ(built.Quads()[1].uv, Vec4(0, 1, 1, 0));
  EXPECT_EQ(built.Quads().back().style.y, static_cast<float>(UiTexture::None));
}

TEST_F(UiDrawListTest, GroupAlphaAndMasksReachEveryQuadInScreenPixels) {
  Screen::SetSize(540, 960);  // canvas units are half pixels
  Canvas* canvas = MakeCanvas();
  // Covers 340 to 740 by 860 to 1060 in canvas units. At half a pixel each, that is the clip of
  // 170 to 370 by 430 to 530 expected below.
  Image* frame = MakeImage(canvas, "Frame", {540, 960}, {400, 200});
  frame->entity().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  frame->entity().AddComponent<RectMask>();
  // Much wider than the frame: its quad relies on the clip to be cut. Its alpha of 0.8 times the
  // group's 0.5 gives 0.4.
  Image* inner = MakeImage(frame, "Inner", {0, 0}, {1000, 50});
  inner->SetColor({1, 1, 1, 0.8f});
  MakeText(frame, {200, 100}, {300, 60}, "7");

  const auto& quads = Quads();
  ASSERT_EQ(quads.size(), 3u);
  ExpectColor(quads[0].color, {1, 1, 1, 0.5f});
  ExpectColor(quads[1].color, {1, 1, 1, 0.4f});
  ExpectColor(quads[2].color, {1, 1, 1, 0.5f});
  for (const UiQuad& q : quads) EXPECT_EQ(q.clip, Vec4(170, 430, 370, 530));
  // One local unit is half a pixel long on this screen.
  EXPECT_FLOAT_EQ(glm::length(quads[1].axisX), 0.5f);
}

TEST_F(UiDrawListTest, AnIconFillsItsPictureCentred) {
  Image* icon = MakeImage(MakeCanvas(), "Key", {300, 500}, {120, 80});
  icon->SetShape(Image::Shape::Glyph);
  icon->SetGlyph(kKeyIcon);
  icon->SetColor({1, 0.8f, 0});
  const auto& quads = Quads();
  ASSERT_EQ(quads.size(), 1u);
  const UiQuad& q = quads[0];
  EXPECT_EQ(q.style.y, static_cast<float>(UiTexture::Glyphs));
  EXPECT_LT(q.style.x, 0);  // the glyph's own edges, no shape
  const Vec2 min(q.rect.x, q.rect.y), max(q.rect.z, q.rect.w);
  ExpectNear((min + max) * 0.5f, {300, 500}, 1.0f);
  // The box is 120 by 80 around {300, 500}, so 240 to 360 by 460 to 540, with one pixel allowed
  // for rounding.
  EXPECT_GE(min.x, 240 - 1);
  EXPECT_LE(max.x, 360 + 1);
  EXPECT_GE(min.y, 460 - 1);
  EXPECT_LE(max.y, 540 + 1);
  // It fills the picture one way or the other.
  EXPECT_TRUE(max.x - min.x >= 116 || max.y - min.y >= 76)
      << max.x - min.x << " x " << max.y - min.y;

  // Code point 0 means no glyph, and the image then draws nothing.
  icon->SetGlyph(0);
  EXPECT_TRUE(Quads().empty());
}

TEST_F(UiDrawListTest, APoppingTextAddsGlyphsOnlyOnItsFirstPassAndIsDrawnAtTheMomentsSize) {
  Canvas* canvas = MakeCanvas();
  Text* label = MakeText(canvas, {540, 960}, {400, 120}, "+1234");
  label->SetFontSize(56);
  RectTransform* rect = label->rectTransform();
  // Multiplying by the axis length gives the width on screen, so glyphs drawn from different atlas
  // sizes can be compared.
  const auto inkWidth = [](const UiQuad& q) {
    return (q.rect.z - q.rect.x) * glm::length(q.axisX);
  };
  // About 90 builds, from roughly 2 to 70 pixels. A separate glyph for each pixel size would far
  // exceed the limit checked below.
  const auto pop = [&] {
    // In from nothing, past its size and back, at a frame rate's uneven steps.
    for (float scale = 0.03f; scale < 1.25f; scale += 0.0137f) {
      rect->SetLocalScale({scale, scale, 1});
      Build();
    }
    rect->SetLocalScale({1, 1, 1});
    Build();
  };
  pop();
  const int firstPass = atlas.GlyphCount();
  EXPECT_LE(firstPass, 5 * 14);  // five letters, a dozen sizes or so each
  // The same scales again must find their sizes in the atlas, so the count may not grow.
  pop();
  EXPECT_EQ(atlas.GlyphCount(), firstPass);

  // At rest, texel for pixel on whole pixels; half way, scaled down to half the width.
  const std::vector<UiQuad> rest = Quads();
  ASSERT_EQ(rest.size(), 5u);
  EXPECT_EQ(rest[1].rect.x, std::round(rest[1].rect.x));
  rect->SetLocalScale({0.5f, 0.5f, 1});
  // Refers to the shared list, so it has to be read before the next build replaces its contents.
  const std::vector<UiQuad>& half = Quads();
  ASSERT_EQ(half.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(inkWidth(half[i]), inkWidth(rest[i]) * 0.5f, 1.0f) << i;
  // 0.8 of 56 is 44.8 pixels, between the kept sizes 40 and 56, so the glyphs of 56 are drawn
  // scaled down and nothing new is added.
  rect->SetLocalScale({0.8f, 0.8f, 1});
  const std::vector<UiQuad>& most = Quads();
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(inkWidth(most[i]), inkWidth(rest[i]) * 0.8f, 1.0f) << i;
  EXPECT_EQ(atlas.GlyphCount(), firstPass);
}

}  // namespace
}  // namespace engine::testing
