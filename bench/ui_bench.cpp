// UI cost per frame on a busy screen: a header strip, a scrolling list of fifty rows (button,
// icon, two labels, a faded badge) and a grid of cells: three hundred graphics.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

// Builds one busy screen and times three things on it: the layout pass alone, a hit test, and
// whole frames during a drag. Picture and Label both go through Widget, which makes an entity with
// a rectangle anchored to a single point, and then add their graphic. Each benchmark constructs
// its own Screen300, so no scroll or pointer state passes between them. Allocation counts start
// after construction and any warm-up, and ReportAllocations turns them into an average per
// iteration.
RectTransform* Widget(Runtime& runtime, Entity* parent, const char* name, Vec2 anchor,
                      Vec2 position, Vec2 size) {
  Entity* e = runtime.CreateEntity(name, parent);
  auto* rect = e->AddComponent<RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

// The rounded shape is only a default: callers that need a glyph or a circle set it on the
// returned image.
Image* Picture(Runtime& runtime, Entity* parent, const char* name, Vec2 anchor, Vec2 position,
               Vec2 size) {
  RectTransform* rect = Widget(runtime, parent, name, anchor, position, size);
  auto* image = rect->entity().AddComponent<Image>();
  image->SetShape(Image::Shape::RoundedRectangle);
  image->SetCornerRadius(16);
  return image;
}

Text* Label(Runtime& runtime, Entity* parent, const char* name, Vec2 anchor, Vec2 position,
            Vec2 size, std::string text) {
  RectTransform* rect = Widget(runtime, parent, name, anchor, position, size);
  auto* label = rect->entity().AddComponent<Text>();
  label->SetText(std::move(text));
  // Labels take no part in hit tests, so a pointer over a row's text meets the row's own image
  // instead of the label.
  label->SetRaycastTarget(false);
  return label;
}

// The tree holds 300 graphics: 5 chips of 3, the list's background, 50 rows of 5 and 34 cells, or
// 15 + 1 + 250 + 34. Changing a loop bound changes the load, and the "graphics" counter shows the
// number of items the layout pass really produced.
struct Screen300 {
  Runtime runtime;
  ScrollRect* scroll = nullptr;
  int graphics = 0;

  Screen300() {
    Entity* root = runtime.CreateEntity("Canvas");
    root->AddComponent<Canvas>();

    RectTransform* header = Widget(runtime, root, "Header", {0.5f, 1}, {0, -80}, {1040, 140});
    auto* strip = header->entity().AddComponent<HorizontalLayoutGroup>();
    // Five chips of 190 and four gaps of 12 take 998 of the strip's 1040.
    strip->SetSpacing(12);
    strip->SetChildAlignment(Alignment::MiddleCenter);
    for (int i = 0; i < 5; ++i) {
      Image* chip = Picture(runtime, &header->entity(), "Chip", {0, 0}, {0, 0}, {190, 110});
      Picture(runtime, &chip->entity(), "Icon", {0, 0.5f}, {50, 0}, {72, 72})
          ->SetShape(Image::Shape::Glyph);
      Label(runtime, &chip->entity(), "Amount", {1, 0.5f}, {-60, 0}, {100, 60}, "12.5 K");
    }

    Image* view = Picture(runtime, root, "List", {0.5f, 0.5f}, {0, 100}, {1000, 1200});
    view->entity().AddComponent<RectMask>();
    scroll = view->entity().AddComponent<ScrollRect>();
    RectTransform* content = Widget(runtime, &view->entity(), "Content", {0, 1}, {0, 0}, {0, 0});
    // Replaces the point anchor from Widget with one that spans the parent's top edge, so the
    // content follows the list's width although its own size is given as zero. With the pivot on
    // the top edge, it grows downwards.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* column = content->entity().AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(10);
    column->SetStretchAcross(true);
    // The height comes from the rows: 50 of 150 and 49 gaps of 10 make 7990 against a view of
    // 1200, which leaves plenty to scroll.
    column->SetFitToContent(true);
    scroll->SetContent(content);
    for (int i = 0; i < 50; ++i) {
      // The row's width of 0 is a placeholder; the column stretches it across.
      Image* row = Picture(runtime, &content->entity(), "Row", {0, 0}, {0, 0}, {0, 150});
      row->entity().AddComponent<Button>();
      Picture(runtime, &row->entity(), "Icon", {0, 0.5f}, {80, 0}, {110, 110});
      Label(runtime, &row->entity(), "Title", {0, 0.5f}, {330, 20}, {360, 60}, "Collect 20 coins");
      Label(runtime, &row->entity(), "Progress", {1, 0.5f}, {-120, 0}, {160, 60}, "12/20");
      Image* badge = Picture(runtime, &row->entity(), "Badge", {1, 1}, {-30, -30}, {48, 48});
      badge->SetShape(Image::Shape::Circle);
      // Each badge has its own group and a turn of 15 degrees, so the pass meets a group alpha and
      // a rotated rectangle in every row.
      badge->entity().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
      badge->transform().SetLocalEulerAngles({0, 0, 15});
    }

    RectTransform* grid = Widget(runtime, root, "Grid", {0.5f, 0}, {0, 190}, {1000, 340});
    auto* cells = grid->entity().AddComponent<GridLayoutGroup>();
    cells->SetCellSize({90, 90});
    cells->SetSpacing({10, 10});
    cells->SetChildAlignment(Alignment::MiddleCenter);
    // Cells are created with no size because the grid sets it. Ten cells of 90 and nine gaps of 10
    // fill 990 of the width of 1000.
    for (int i = 0; i < 34; ++i) Picture(runtime, &grid->entity(), "Cell", {0, 0}, {0, 0}, {0, 0});

    runtime.RunFrames(2);
    // Read only after frames have run, since the items are the output of the layout pass.
    graphics = static_cast<int>(runtime.GetService<LayoutPass>().Items().size());
  }
};

// Call it after the timed loop, when the iteration count is final; before must have been read just
// ahead of that loop.
void ReportAllocations(benchmark::State& state, long long before, int graphics) {
  state.counters["allocs_per_frame"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["graphics"] = graphics;
}

// The layout pass alone: layout groups, placements, canvas groups, masks, draw order.
void BM_UiLayoutPass(benchmark::State& state) {
  Screen300 screen;
  LayoutPass& pass = screen.runtime.GetService<LayoutPass>();
  const long long before = AllocationCount();
  for (auto _ : state) {
    // Nothing changes between runs, so this is the cost of a pass over an unchanged screen.
    pass.Run();
    benchmark::DoNotOptimize(pass.Items().data());
  }
  ReportAllocations(state, before, screen.graphics);
}
BENCHMARK(BM_UiLayoutPass)->Unit(benchmark::kMicrosecond);

// A hit test as the input controller makes it: lay out, then find what is under the pointer.
void BM_UiLayoutAndHitTest(benchmark::State& state) {
  Screen300 screen;
  EventSystem& events = screen.runtime.GetService<EventSystem>();
  std::vector<EventSystem::RaycastHit> hits;
  // The vector is reused and has room for 64 hits up front, so its growth up to that size is not
  // counted as an allocation of the hit test.
  hits.reserve(64);
  const long long before = AllocationCount();
  for (auto _ : state) {
    events.RaycastAll({540, 1000}, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  ReportAllocations(state, before, screen.graphics);
}
BENCHMARK(BM_UiLayoutAndHitTest)->Unit(benchmark::kMicrosecond);

// A whole frame while the player drags the list: the frame itself (pointer, buttons, scroll,
// layout) and the over-the-UI question the input controller asks every pressed frame.
void BM_UiSteadyFrameWhileDragging(benchmark::State& state) {
  Screen300 screen;
  PointerInput& pointer = screen.runtime.GetService<PointerInput>();
  EventSystem& events = screen.runtime.GetService<EventSystem>();
  // The press and the move come in separate frames, so the press is seen at 1000 before the
  // pointer shifts by 30.
  pointer.SetPointer(true, {540, 1000});
  screen.runtime.RunFrames(3);
  pointer.SetPointer(true, {540, 1030});  // past the drag threshold: the drag is running
  screen.runtime.RunFrames(3);
  float y = 1030, step = 7;
  const long long before = AllocationCount();
  for (auto _ : state) {
    y += step;
    // Turns round after crossing a limit. Going up, y reaches 1499, then 1506, and the next frame
    // is back at 1499, so one crossing never flips the step twice.
    if (y > 1500 || y < 600) step = -step;
    // Set before Tick, so that the timed frame works with the new position.
    pointer.SetPointer(true, {540, y});
    screen.runtime.Tick();
    benchmark::DoNotOptimize(events.IsPointerOverUI());
  }
  ReportAllocations(state, before, screen.graphics);
  // The pointer is never released, so the drag must still be running here; if it is not, the loop
  // timed frames without scrolling and the result is marked as an error.
  if (!events.IsDragging()) state.SkipWithError("the list was not being dragged");
}
BENCHMARK(BM_UiSteadyFrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
