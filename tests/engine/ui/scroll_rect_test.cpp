#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/linear_layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

// A 600×800 view (y 560..1360) over a column of ten 200-high rows: 1200 units to scroll.
class ScrollRectTest : public UiFixture {
 protected:
  ScrollRectTest() {
    Canvas* canvas = MakeCanvas();
    Image* view = MakeImage(canvas, "View", {540, 960}, {600, 800});
    view->entity().AddComponent<RectMask>();
    scroll = view->entity().AddComponent<ScrollRect>();
    content = MakeRect(view, "Content", {}, {0, 0});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* column = content->entity().AddComponent<VerticalLayoutGroup>();
    column->SetStretchAcross(true);
    column->SetFitToContent(true);
    scroll->SetContent(content);
    for (int i = 0; i < 10; ++i) rows.push_back(MakeButton(content, "Row", {}, {0, 200}, &clicks));
    runtime.Tick();
  }

  void Drag(Vec2 from, Vec2 to, int steps = 4) {
    pointer().SetPointer(true, from);
    runtime.Tick();
    for (int i = 1; i <= steps; ++i) {
      pointer().SetPointer(true, from + (to - from) * (static_cast<float>(i) / steps));
      runtime.Tick();
    }
    pointer().SetPointer(false, to);
    runtime.Tick();
  }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<Button*> rows;
  int clicks = 0;
};

TEST_F(ScrollRectTest, NormalisedPositionRunsFromTopToBottomAndClamps) {
  EXPECT_FLOAT_EQ(scroll->ScrollRange(), 1200);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(scroll->ScrollOffset(), 1200, 0.01f);
  EXPECT_NEAR(content->CanvasBounds().min.y, 560, 0.01f);  // last row at the bottom edge
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(scroll->ScrollOffset(), 900, 0.01f);
  scroll->SetScrollOffset(5000);
  EXPECT_NEAR(scroll->ScrollOffset(), 1200, 0.01f);
  scroll->SetScrollOffset(-50);
  EXPECT_NEAR(scroll->ScrollOffset(), 0, 0.01f);

  // Content that shrinks below the view's height comes back to the top by the next frame.
  scroll->SetScrollOffset(1200);
  for (int i = 3; i < 10; ++i) rows[i]->entity().SetActive(false);
  runtime.RunFrames(2);
  EXPECT_FLOAT_EQ(scroll->ScrollRange(), 0);
  EXPECT_NEAR(scroll->ScrollOffset(), 0, 0.01f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, DraggingScrollsTakesThePressAndStopsAtTheEnds) {
  Drag({540, 1300}, {540, 1600});  // starts on the first row's button
  EXPECT_NEAR(scroll->ScrollOffset(), 300, 0.01f);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(rows[0]->IsPressed());
  EXPECT_FLOAT_EQ(rows[0]->transform().LocalScale().x, 1);

  Drag({540, 700}, {540, 2000});  // past the bottom end
  EXPECT_NEAR(scroll->ScrollOffset(), 1200, 0.01f);
  Drag({540, 1300}, {540, 100});  // back past the top
  EXPECT_NEAR(scroll->ScrollOffset(), 0, 0.01f);

  // A wobble under the drag threshold is still a click and scrolls nothing.
  Drag({540, 1300}, {540, 1305});
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(scroll->ScrollOffset(), 0, 0.01f);
}

TEST_F(ScrollRectTest, RowsScrolledOutOfTheViewCannotBeTapped) {
  scroll->SetScrollOffset(400);  // the first two rows are above the view
  Tap({540, 1500});              // where row 0 now is, outside the mask
  EXPECT_EQ(clicks, 0);
  Tap({540, 1300});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing
