// The CPU side of drawing the UI: turning a laid-out screen of three hundred graphics (rounded
// panels, round badges, icons, labels with rich text, progress fills) into quads and batches,
// once a frame. A steady frame should allocate nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/allocation_counter.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/gl/glyph_atlas.h"
#include "engine/ui/gl/ui_draw_list.h"
#include "engine/ui/gl/ui_fonts.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

constexpr char32_t kCoinIcon = 0xF155;
constexpr char32_t kCarIcon = 0xF1B9;

// Sprites are not found: every image draws its shape, as the game's screens do today.
class NoSprites final : public UiSpriteSource {
 public:
  bool Find(std::string_view, std::uint32_t&) override { return false; }
};

RectTransform* Widget(Runtime& runtime, Entity* parent, Vec2 center, Vec2 size) {
  auto* rect = runtime.CreateEntity("Widget", parent)->AddComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetAnchoredPosition(center);
  rect->SetSizeDelta(size);
  return rect;
}

Image* Shape(Runtime& runtime, Entity* parent, Vec2 center, Vec2 size, Image::Shape shape) {
  auto* image = Widget(runtime, parent, center, size)->entity().AddComponent<Image>();
  image->SetShape(shape);
  image->SetCornerRadius(24);
  return image;
}

Text* Label(Runtime& runtime, Entity* parent, Vec2 center, Vec2 size, std::string text) {
  auto* label = Widget(runtime, parent, center, size)->entity().AddComponent<Text>();
  label->SetText(std::move(text));
  label->SetRichText(true);
  label->SetFontSize(36);
  return label;
}

struct DrawScreen {
  Runtime runtime;
  std::unique_ptr<UiFonts> fonts = UiFonts::Open();
  GlyphAtlas atlas;
  NoSprites sprites;
  UiDrawList list;
  int graphics = 0;

  DrawScreen() {
    if (!fonts) return;
    FontMetrics::SetCurrent(fonts.get());
    Entity* canvas = runtime.CreateEntity("Canvas");
    canvas->AddComponent<Canvas>();
    // Fifty rows of a list: panel, badge, icon, title, a count in rich text, a progress bar.
    for (int i = 0; i < 50; ++i) {
      const float y = 1800 - i * 36.0f;
      Entity* row =
          &Shape(runtime, canvas, {540, y}, {1000, 150}, Image::Shape::RoundedRectangle)->entity();
      Shape(runtime, row, {80, 75}, {110, 110}, Image::Shape::Circle)
          ->entity()
          .AddComponent<CanvasGroup>()
          ->SetAlpha(0.8f);
      Image* icon = Shape(runtime, row, {80, 75}, {64, 64}, Image::Shape::Glyph);
      icon->SetGlyph(i % 2 ? kCoinIcon : kCarIcon);
      Label(runtime, row, {400, 100}, {420, 60}, "Collect <b>20</b> coins");
      Label(runtime, row, {850, 100}, {200, 60},
            "<color=#FFD54F>" + std::to_string(i) + "</color>/20");
      Image* bar = Shape(runtime, row, {500, 30}, {600, 24}, Image::Shape::RoundedRectangle);
      bar->SetFillMethod(Image::FillMethod::Horizontal);
      bar->SetFillAmount(static_cast<float>(i) / 50.0f);
    }
    runtime.RunFrames(1);
    graphics = static_cast<int>(runtime.GetService<LayoutPass>().Items().size());
    Build();  // draws every glyph into the atlas once
  }
  ~DrawScreen() { FontMetrics::SetCurrent(nullptr); }

  void Build() {
    list.Build(runtime.GetService<LayoutPass>().Items(), fonts.get(), &atlas, &sprites);
  }
};

void BM_UiDrawListBuild(benchmark::State& state) {
  DrawScreen screen;
  if (!screen.fonts) {
    state.SkipWithError("the UI fonts are not installed");
    return;
  }
  const long long before = AllocationCount();
  for (auto _ : state) {
    screen.Build();
    benchmark::DoNotOptimize(screen.list.Quads().data());
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["graphics"] = screen.graphics;
  state.counters["quads"] = static_cast<double>(screen.list.Quads().size());
  state.counters["batches"] = static_cast<double>(screen.list.Batches().size());
}
BENCHMARK(BM_UiDrawListBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
