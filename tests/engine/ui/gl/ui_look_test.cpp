// The UI as the window draws it: a small screen of the game's kind (a rounded panel, a round
// button with an icon, a coin counter in rich text, a radial progress ring), drawn under the
// tests' display and read back. VANTARO_UI_DEMO_PNG=file keeps a copy of the picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/screenshot.h"
#include "engine/platform/window.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/gl/gl_ui_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/screen.h"
#include "engine/ui/sprite_sizes.h"
#include "engine/ui/text.h"
#include "tests/engine/platform/test_display.h"

namespace engine {
namespace {

constexpr char32_t kDollarIcon = 0xF155;
constexpr char32_t kKeyIcon = 0xF084;
constexpr char32_t kPlayIcon = 0xF04B;

const Color kBackground{0.16f, 0.64f, 0.96f};
const Color kPanel{1, 1, 1};
const Color kPill{0.06f, 0.12f, 0.32f, 0.6f};
const Color kGold{1.0f, 0.80f, 0.16f};
const Color kGreen{0.18f, 0.80f, 0.36f};
const Color kGreenShade{0.10f, 0.55f, 0.24f};
const Color kTrack{0.88f, 0.90f, 0.94f};
const Color kInk{0.15f, 0.18f, 0.28f};

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }
// What a translucent colour over an opaque one shows.
Vec3 Over(const Color& top, const Color& below) {
  return Rgb(top) * top.a + Rgb(below) * (1 - top.a);
}

// A few places of the screen the checks look at, in canvas units.
struct DemoScreen {
  Vec2 quietPanelPoint;  // inside the panel, away from everything on it
  Vec2 panelCorner;      // the panel's top-left corner
  float panelRadius;
  Rect coinText;
  Vec2 ringCenter;
  float ringRadius;  // the middle of the ring's band
  Vec2 buttonCenter;
  float buttonRadius;
};

class UiLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!test_support::EnsureDisplay(why)) GTEST_SKIP() << "no window tests: " << why;
    window = Window::Open(runtime, {.width = 540, .height = 960});
    ASSERT_NE(window, nullptr);
    test_support::PinLoadedLibraries();
    auto backend = GlRenderBackend::Create();
    ASSERT_NE(backend, nullptr);
    std::unique_ptr<GlUiRenderer> renderer = GlUiRenderer::Create(runtime);
    ui = renderer.get();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->Fonts(), nullptr);
    backend->SetOverlay(std::move(renderer));
    gl = backend.get();
    runtime.GetService<RenderSystem>().SetBackend(std::move(backend));
    errorsBefore = Log::ErrorCount();
  }
  void TearDown() override { SpriteSizes::Clear(); }

  // A frame drawn and read back before it is shown.
  PixelImage Shoot() {
    runtime.Tick();
    PixelImage image = ReadFramebuffer(window->DrawableWidth(), window->DrawableHeight());
    window->Present();
    return image;
  }

  Canvas* MakeCanvas(int sortOrder = 0) {
    auto* canvas = runtime.CreateEntity("Canvas")->AddComponent<Canvas>();
    canvas->SetSortOrder(sortOrder);
    return canvas;
  }
  // A widget centred on a canvas point (canvas units: the reference 1080 × 1920).
  RectTransform* Place(Component* parent, const char* name, Vec2 center, Vec2 size) {
    auto* rect = runtime.CreateEntity(name, &parent->entity())->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition(center);
    rect->SetSizeDelta(size);
    return rect;
  }
  Image* Picture(Component* parent, const char* name, Vec2 center, Vec2 size, Image::Shape shape,
                 const Color& color, float radius = 0) {
    auto* image = Place(parent, name, center, size)->entity().AddComponent<Image>();
    image->SetShape(shape);
    image->SetColor(color);
    image->SetCornerRadius(radius);
    return image;
  }
  Image* Icon(Component* parent, const char* name, Vec2 center, float size, char32_t glyph,
              const Color& color) {
    Image* icon = Picture(parent, name, center, {size, size}, Image::Shape::Glyph, color);
    icon->SetGlyph(glyph);
    return icon;
  }
  Text* Label(Component* parent, const char* name, Vec2 center, Vec2 size, const std::string& text,
              int fontSize, const Color& color, Alignment alignment) {
    auto* label = Place(parent, name, center, size)->entity().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRichText(true);
    return label;
  }

  // The colour at a canvas point of a picture drawn at `scale` pixels per canvas unit.
  static Vec3 At(const PixelImage& image, Vec2 canvasPoint, float scale) {
    const int x = static_cast<int>(canvasPoint.x * scale);
    const int y = image.height - 1 - static_cast<int>(canvasPoint.y * scale);
    return Vec3(image.At(x, y, 0), image.At(x, y, 1), image.At(x, y, 2)) / 255.0f;
  }
  static bool Near(const Vec3& a, const Vec3& b, float tolerance = 0.03f) {
    const Vec3 d = glm::abs(a - b);
    return std::max({d.x, d.y, d.z}) <= tolerance;
  }
  // Builds the demo screen on the canvas.
  DemoScreen BuildDemo(Canvas* canvas);
  float CanvasScale() const { return static_cast<float>(window->DrawableWidth()) / 1080.0f; }

  Runtime runtime;  // outlives the window
  std::unique_ptr<Window> window;
  GlRenderBackend* gl = nullptr;
  GlUiRenderer* ui = nullptr;  // the back end's overlay
  int errorsBefore = 0;
};

DemoScreen UiLookTest::BuildDemo(Canvas* canvas) {
  DemoScreen d;
  Picture(canvas, "Background", {540, 960}, {1080, 1920}, Image::Shape::RoundedRectangle,
          kBackground);

  // The counters along the top: an icon with every number.
  Picture(canvas, "CoinPill", {250, 1810}, {420, 110}, Image::Shape::RoundedRectangle, kPill, 55);
  Picture(canvas, "Coin", {100, 1810}, {92, 92}, Image::Shape::Circle, kGold);
  Icon(canvas, "CoinIcon", {100, 1810}, 56, kDollarIcon, {0.72f, 0.45f, 0.0f});
  d.coinText = Rect::FromPositionSize({160, 1765}, {290, 90});
  Text* coins = Label(canvas, "Coins", d.coinText.Center(), d.coinText.Size(),
                      "<b>1 250</b> <size=36><color=#FFD54F>+25</color></size>", 56, Color::White(),
                      Alignment::MiddleLeft);
  coins->SetWrap(false);
  Picture(canvas, "KeyPill", {900, 1810}, {260, 110}, Image::Shape::RoundedRectangle, kPill, 55);
  Icon(canvas, "KeyIcon", {830, 1810}, 64, kKeyIcon, kGold);
  Label(canvas, "Keys", {940, 1810}, {120, 90}, "<b>3</b>", 56, Color::White(),
        Alignment::MiddleLeft);

  // The level card.
  const Vec2 panelCenter{540, 1060}, panelSize{920, 820};
  d.panelRadius = 64;
  Picture(canvas, "Panel", panelCenter + Vec2(0, -12), panelSize, Image::Shape::RoundedRectangle,
          {0.05f, 0.2f, 0.45f, 0.35f}, d.panelRadius);  // its shadow
  Picture(canvas, "Panel", panelCenter, panelSize, Image::Shape::RoundedRectangle, kPanel,
          d.panelRadius);
  d.panelCorner = panelCenter + Vec2(-panelSize.x, panelSize.y) * 0.5f;
  d.quietPanelPoint = panelCenter + Vec2(-380, -300);
  Label(canvas, "Title", {540, 1400}, {800, 100}, "<b>Level 12</b>", 76, kInk,
        Alignment::MiddleCenter);
  // A tilted badge: turned widgets keep their round shapes and their text.
  Image* badge =
      Picture(canvas, "Badge", {900, 1450}, {170, 70}, Image::Shape::Circle, {0.95f, 0.25f, 0.3f});
  badge->transform().SetLocalEulerAngles({0, 0, -14});
  Label(badge, "New", {85, 35}, {170, 70}, "<b>NEW</b>", 36, Color::White(),
        Alignment::MiddleCenter);
  Text* body = Label(canvas, "Body", {540, 1280}, {760, 130},
                     "Send every car out of the lot and mind the traffic!", 40,
                     {0.35f, 0.38f, 0.48f}, Alignment::MiddleCenter);
  body->SetWrap(true);

  d.ringCenter = {540, 1020};
  d.ringRadius = 115;
  Picture(canvas, "RingTrack", d.ringCenter, {260, 260}, Image::Shape::Circle, kTrack);
  Image* ring = Picture(canvas, "Ring", d.ringCenter, {260, 260}, Image::Shape::Circle, kGreen);
  ring->SetFillMethod(Image::FillMethod::Radial360);
  ring->SetFillOrigin(Image::kRadialTop);
  ring->SetFillAmount(0.65f);
  Picture(canvas, "RingHole", d.ringCenter, {200, 200}, Image::Shape::Circle, kPanel);
  Label(canvas, "Percent", d.ringCenter, {200, 100}, "<b>65%</b>", 54, kInk,
        Alignment::MiddleCenter);

  Picture(canvas, "BarTrack", {540, 780}, {720, 48}, Image::Shape::RoundedRectangle, kTrack, 24);
  Image* bar =
      Picture(canvas, "Bar", {540, 780}, {720, 48}, Image::Shape::RoundedRectangle, kGold, 24);
  bar->SetFillMethod(Image::FillMethod::Horizontal);
  bar->SetFillAmount(0.6f);

  // The one obvious button.
  d.buttonCenter = {540, 380};
  d.buttonRadius = 140;
  Picture(canvas, "ButtonShade", d.buttonCenter + Vec2(0, -14), {280, 280}, Image::Shape::Circle,
          kGreenShade);
  Picture(canvas, "Button", d.buttonCenter, {280, 280}, Image::Shape::Circle, kGreen);
  Icon(canvas, "Play", d.buttonCenter + Vec2(10, 0), 120, kPlayIcon, Color::White());
  // An icon inside a label comes from the icon font: the car before the count.
  Label(canvas, "Hint", {540, 170}, {900, 80}, "<b>\uF1B9 12</b> cars left: tap to send one", 44,
        Color::White(), Alignment::MiddleCenter);
  return d;
}

TEST_F(UiLookTest, TheDemoScreenShowsEveryPartCrisplyInOneDrawCall) {
  Canvas* canvas = MakeCanvas();
  const DemoScreen d = BuildDemo(canvas);
  Shoot();  // the first frame draws the glyphs into the atlas
  const PixelImage image = Shoot();
  ASSERT_EQ(image.width, window->DrawableWidth());
  if (const char* keep = std::getenv("VANTARO_UI_DEMO_PNG"); keep && *keep) {
    EXPECT_TRUE(WritePng(image, keep));
  }
  const float s = CanvasScale();

  std::set<std::uint32_t> colors;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    colors.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
  }
  EXPECT_GE(colors.size(), 100u) << "a nearly blank picture";

  EXPECT_TRUE(Near(At(image, d.quietPanelPoint, s), Rgb(kPanel)));
  EXPECT_TRUE(Near(At(image, {20, 20}, s), Rgb(kBackground)));

  // Round corners: the very corner shows what is behind the panel, the arc fades between the
  // two colours over about a pixel, and the straight edges away from it are the panel's.
  EXPECT_FALSE(Near(At(image, d.panelCorner + Vec2(3, -3), s), Rgb(kPanel), 0.2f));
  int blended = 0;
  const Vec2 arcCentre = d.panelCorner + Vec2(d.panelRadius, -d.panelRadius);
  for (float t = -d.panelRadius - 4; t <= -d.panelRadius + 4; t += 0.5f / s) {
    const Vec3 c = At(image, arcCentre + glm::normalize(Vec2(-1, 1)) * -t, s);
    const float white = (c.x + c.y + c.z) / 3;
    blended += white > 0.75f && white < 0.97f ? 1 : 0;
  }
  EXPECT_GE(blended, 1) << "a hard, stepped corner";
  EXPECT_TRUE(Near(At(image, d.panelCorner + Vec2(d.panelRadius + 40, -3), s), Rgb(kPanel)));

  // The coin counter: white and gold text pixels on the pill.
  int white = 0, gold = 0, pill = 0;
  const Vec3 pillColor = Over(kPill, kBackground);
  for (float y = d.coinText.min.y; y < d.coinText.max.y; y += 1 / s) {
    for (float x = d.coinText.min.x; x < d.coinText.max.x; x += 1 / s) {
      const Vec3 c = At(image, {x, y}, s);
      white += Near(c, Vec3(1), 0.06f);
      gold += Near(c, Vec3(1, 0xD5 / 255.0f, 0x4F / 255.0f), 0.08f);
      pill += Near(c, pillColor, 0.03f);
    }
  }
  EXPECT_GE(white, 60);
  EXPECT_GE(gold, 20);
  EXPECT_GE(pill, 200);

  // 65% of the ring from the top, clockwise: the right side is filled, upper left is not.
  EXPECT_TRUE(Near(At(image, d.ringCenter + Vec2(d.ringRadius, 0), s), Rgb(kGreen)));
  EXPECT_TRUE(Near(At(image, d.ringCenter + Vec2(0, -d.ringRadius), s), Rgb(kGreen)));
  EXPECT_TRUE(Near(At(image, d.ringCenter + Vec2(-0.7f, 0.7f) * d.ringRadius, s), Rgb(kTrack)));

  // The button: green around a white icon, the background outside its circle.
  EXPECT_TRUE(Near(At(image, d.buttonCenter + Vec2(0, d.buttonRadius - 15), s), Rgb(kGreen)));
  EXPECT_TRUE(Near(At(image, d.buttonCenter + Vec2(0, 0), s), Vec3(1), 0.05f));
  EXPECT_TRUE(Near(At(image, d.buttonCenter + Vec2(d.buttonRadius - 8, d.buttonRadius - 8), s),
                   Rgb(kBackground)));

  const GlUiRenderer::Stats& stats = ui->LastFrameStats();
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(gl->LastFrameStats().glErrors, 0);
  EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}

TEST_F(UiLookTest, SpritesComeFromTheirPicturesAndMissingOnesDrawTheirShape) {
  const std::filesystem::path previousRoot = AssetDatabase::Root();
  const std::filesystem::path root =
      std::filesystem::path(::testing::TempDir()) / ("vantaro_sprites_" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "Sprites");
  // Four by two: the left half red, the right half blue.
  PixelImage flag{4, 2, {}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool left = x < 2;
      flag.rgba.insert(flag.rgba.end(),
                       {std::uint8_t(left ? 255 : 0), 0, std::uint8_t(left ? 0 : 255), 255});
    }
  }
  ASSERT_TRUE(WritePng(flag, (root / "Sprites" / "flag.png").string()));
  AssetDatabase::SetRoot(root);

  Canvas* canvas = MakeCanvas();
  Image* picture =
      Picture(canvas, "Flag", {540, 1400}, {400, 200}, Image::Shape::Sprite, Color::White());
  picture->SetSprite("flag");
  Image* fallback =
      Picture(canvas, "Missing", {540, 600}, {400, 200}, Image::Shape::Sprite, kGreen, 40);
  fallback->SetSprite("not-drawn-yet");
  const PixelImage image = Shoot();
  // A picture left undrawn lets its texture go, and is read again when it comes back.
  EXPECT_EQ(ui->Sprites().PictureCount(), 1);
  picture->entity().SetActive(false);
  Shoot();
  EXPECT_EQ(ui->Sprites().LetGoUnusedFor(1), 1);
  EXPECT_EQ(ui->Sprites().PictureCount(), 0);
  picture->entity().SetActive(true);
  const PixelImage again = Shoot();
  EXPECT_EQ(ui->Sprites().PictureCount(), 1);
  AssetDatabase::SetRoot(previousRoot);
  std::filesystem::remove_all(root);
  const float s = CanvasScale();

  for (const PixelImage* shot : {&image, &again}) {
    EXPECT_TRUE(Near(At(*shot, {440, 1400}, s), {1, 0, 0}));
    EXPECT_TRUE(Near(At(*shot, {640, 1400}, s), {0, 0, 1}));
  }
  EXPECT_TRUE(Near(At(image, {540, 600}, s), Rgb(kGreen)));
  EXPECT_TRUE(Near(At(image, {344, 504}, s), {0, 0, 0}));  // its rounded corner
  Vec2 size;
  ASSERT_TRUE(SpriteSizes::TryGet("flag", size));
  EXPECT_EQ(size, Vec2(4, 2));
  EXPECT_EQ(ui->LastFrameStats().drawCalls, 1);
  EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}

TEST_F(UiLookTest, SortOrderGroupAlphaAndMasksShowInThePicture) {
  Canvas* front = MakeCanvas(1);
  Picture(front, "Red", {300, 960}, {200, 200}, Image::Shape::RoundedRectangle, {1, 0, 0});
  Canvas* back = MakeCanvas(0);  // made later, drawn first
  Picture(back, "Blue", {300, 960}, {400, 400}, Image::Shape::RoundedRectangle, {0, 0, 1});

  Image* faded = Picture(back, "Faded", {800, 500}, {200, 200}, Image::Shape::RoundedRectangle,
                         Color::White());
  faded->entity().AddComponent<CanvasGroup>()->SetAlpha(0.5f);

  Image* pane = Picture(back, "Window", {800, 1400}, {200, 200}, Image::Shape::RoundedRectangle,
                        {0, 0.5f, 0});
  pane->entity().AddComponent<RectMask>();
  Picture(pane, "Strip", {100, 100}, {800, 60}, Image::Shape::RoundedRectangle, {1, 1, 0});

  const PixelImage image = Shoot();
  const float s = CanvasScale();
  EXPECT_TRUE(Near(At(image, {300, 960}, s), {1, 0, 0}));
  EXPECT_TRUE(Near(At(image, {150, 960}, s), {0, 0, 1}));
  EXPECT_TRUE(Near(At(image, {800, 500}, s), Vec3(0.5f)));
  EXPECT_TRUE(Near(At(image, {800, 1400}, s), {1, 1, 0}));
  EXPECT_TRUE(Near(At(image, {800, 1460}, s), {0, 0.5f, 0}));
  EXPECT_TRUE(Near(At(image, {1000, 1400}, s), {0, 0, 0}));  // the strip beyond the window
  EXPECT_TRUE(Near(At(image, {600, 1400}, s), {0, 0, 0}));
  // Two canvases, still one texture: their quads run on in one draw call.
  EXPECT_EQ(ui->LastFrameStats().drawCalls, 1);
}

}  // namespace
}  // namespace engine
