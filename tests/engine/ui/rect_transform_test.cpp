/*
 * Checks where widgets land on the canvas and on the screen, given their anchors, pivot, position
 * and size delta. Each test builds a small tree of rects, changes one thing, such as the screen
 * size, the parent or the rotation, and compares the resulting bounds or corners with numbers
 * worked out by hand. Most placements go through a helper that sets the whole layout of a rect at
 * once. Coordinates run upwards from the bottom left.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using RectTransformTest = UiFixture;

// The size is the parent's extent between the two anchors plus sizeDelta, so a negative delta
// insets a stretched widget. The pivot sits at its own fraction of the way between the anchors,
// moved by anchoredPosition. With anchors 0 to 1 across a 1080 wide parent and a delta of -40, the
// width is 1040.
RectTransform* Place(RectTransform* rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                     Vec2 anchoredPosition, Vec2 sizeDelta) {
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(anchoredPosition);
  rect->SetSizeDelta(sizeDelta);
  return rect;
}

// The tolerance leaves room for expected sizes rounded to two decimals, such as 1247.08.
void ExpectRect(const Rect& actual, Vec2 min, Vec2 max, float tolerance = 0.01f) {
  ExpectNear(actual.min, min, tolerance);
  ExpectNear(actual.max, max, tolerance);
}

struct AspectCase {
  const char* name;
  int width, height;
  float match;
  Vec2 canvasSize;  // screen / scale, scale = 2^lerp(log2(w/1080), log2(h/1920), match)
};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceWidgetsOnEveryAspectRatio) {
  const AspectCase cases[] = {
      {"9:16 match width", 720, 1280, 0, {1080, 1920}},
      {"9:16 match height", 720, 1280, 1, {1080, 1920}},
      {"3:4 match width", 1536, 2048, 0, {1080, 1440}},
      {"3:4 match height", 1536, 2048, 1, {1440, 1920}},
      {"3:4 halfway", 1536, 2048, 0.5f, {1247.08f, 1662.77f}},
      {"9:19.5 match width", 1080, 2340, 0, {1080, 2340}},
      {"9:19.5 match height", 1080, 2340, 1, {886.154f, 1920}},
  };
  Canvas* canvas = MakeCanvas();
  Component* root = canvas->rectTransform();
  RectTransform* corner =
      Place(MakeRect(root, "corner", {}, {}), {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100});
  RectTransform* bar =
      Place(MakeRect(root, "bar", {}, {}), {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-40, 200});
  RectTransform* panel =
      Place(MakeRect(root, "panel", {}, {}), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100});
  // The pivot is at the bottom edge, 100 below the canvas centre, so the 120 tall button reaches
  // 20 above it.
  RectTransform* button = Place(MakeRect(root, "button", {}, {}), {0.5f, 0.5f}, {0.5f, 0.5f},
                                {0.5f, 0}, {0, -100}, {300, 120});

  // The widgets are made once and no tick runs between cases, so the bounds must follow a new
  // screen size or match as soon as they are asked for.
  for (const AspectCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(c.width, c.height);
    canvas->SetMatchWidthOrHeight(c.match);
    const Vec2 size = c.canvasSize;
    ExpectNear(canvas->Size(), size);
    EXPECT_NEAR(canvas->ScaleFactor(), c.width / size.x, 1e-4f);

    ExpectRect(corner->CanvasBounds(), {size.x - 220, size.y - 130}, {size.x - 20, size.y - 30});
    ExpectRect(bar->CanvasBounds(), {20, 30}, {size.x - 20, 230});
    ExpectRect(panel->CanvasBounds(), {50, 50}, size - Vec2(50, 50));
    ExpectRect(button->CanvasBounds(), {size.x / 2 - 150, size.y / 2 - 100},
               {size.x / 2 + 150, size.y / 2 + 20});

    // The corner widget keeps its 20×30 unit margin on screen, scaled with the canvas.
    Vec2 screenCorner;
    ASSERT_TRUE(corner->LocalToScreen(corner->LocalRect().max, screenCorner));
    const float scale = canvas->ScaleFactor();
    ExpectNear(screenCorner, {c.width - 20 * scale, c.height - 30 * scale}, 0.05f);
  }
}

TEST_F(RectTransformTest, NestedStretchAnchorsFollowTheParentAndPivot) {
  Canvas* canvas = MakeCanvas();
  RectTransform* parent =
      Place(MakeRect(canvas, "parent", {}, {}), {0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 400});
  // The anchors span x 200..400 and y 200..600 of the canvas. The size is 200 × (400 - 20), and
  // the top-centre pivot lands at (300 + 10, 600 - 5), which gives the bounds below.
  RectTransform* child = Place(MakeRect(parent, "child", {}, {}), {0.25f, 0}, {0.75f, 1}, {0.5f, 1},
                               {10, -5}, {0, -20});
  ExpectNear(child->Size(), {200, 380});
  ExpectRect(child->CanvasBounds(), {210, 215}, {410, 595});
  // Stretching follows the parent's size.
  parent->SetSizeDelta({800, 400});
  ExpectRect(child->CanvasBounds(), {310, 215}, {710, 595});
}

TEST_F(RectTransformTest, ScaleAndRotationTurnAboutThePivotAndReachChildren) {
  Canvas* canvas = MakeCanvas();
  RectTransform* card = MakeRect(canvas, "card", {540, 960}, {200, 100});
  card->SetZRotation(90);
  EXPECT_NEAR(card->ZRotation(), 90, 1e-3f);
  Vec2 corners[4];
  card->GetCanvasCorners(corners);
  // The offset (-100, -50) from the centre turns into (50, -100).
  ExpectNear(corners[0], {590, 860});   // bottom-left, turned a quarter anticlockwise
  ExpectNear(corners[2], {490, 1060});  // top-right
  // Hit testing sees the turned shape: now 100 wide and 200 tall.
  EXPECT_FALSE(card->ContainsScreenPoint({540 + 70, 960}));
  EXPECT_TRUE(card->ContainsScreenPoint({540, 960 + 90}));

  RectTransform* parent = MakeRect(canvas, "parent", {540, 960}, {200, 200});
  parent->SetLocalScale({0.5f, 0.5f, 1});
  RectTransform* badge =
      Place(MakeRect(parent, "badge", {}, {}), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});
  // At half scale the parent covers 490..590 by 910..1010, and the 50 unit badge in its top-right
  // corner shrinks to 25.
  ExpectRect(badge->CanvasBounds(), {565, 985}, {590, 1010});
}

TEST_F(RectTransformTest, ChangingAnchorsKeepingPlaceDoesNotMoveTheWidget) {
  Canvas* canvas = MakeCanvas();
  RectTransform* parent = Place(MakeRect(canvas, "parent", {}, {}), {0.1f, 0.2f}, {0.9f, 0.6f},
                                {0.3f, 0.7f}, {15, -25}, {-30, 40});
  const Vec2 anchorPairs[][2] = {
      {{0, 0}, {0, 0}}, {{1, 1}, {1, 1}}, {{0, 0}, {1, 1}}, {{0.2f, 0.7f}, {0.9f, 0.8f}}};
  for (const auto& anchors : anchorPairs) {
    // A fresh widget for each pair, so no error carries over from one anchor change to the next.
    // It is stretched, off centre and turned, and comparing all four corners catches a change of
    // place, size or angle.
    RectTransform* w = Place(MakeRect(parent, "w", {}, {}), {0.5f, 0}, {0.5f, 1}, {0.25f, 0.75f},
                             {33, -12}, {120, -60});
    w->SetZRotation(30);
    Vec2 before[4], after[4];
    w->GetCanvasCorners(before);
    w->SetAnchorsKeepingPlace(anchors[0], anchors[1]);
    w->GetCanvasCorners(after);
    EXPECT_EQ(w->AnchorMin(), anchors[0]);
    EXPECT_EQ(w->AnchorMax(), anchors[1]);
    for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i], 0.02f);
  }
}

TEST_F(RectTransformTest, ReparentingKeepsTheScreenPlaceAndSize) {
  Screen::SetSize(720, 1280);  // canvas units are 1.5 pixels
  Canvas* canvas = MakeCanvas();
  RectTransform* from =
      Place(MakeRect(canvas, "from", {}, {}), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-200, -400});
  RectTransform* to =
      Place(MakeRect(canvas, "to", {}, {}), {1, 0}, {1, 0}, {1, 0}, {-50, 80}, {300, 300});
  // The coin's width comes from its parent: 880 - 700 = 180. Under the 300 wide `to`, the same
  // anchors and delta would give -400, so the move has to work out new layout values to keep the
  // size.
  RectTransform* coin =
      Place(MakeRect(from, "coin", {}, {}), {0, 0}, {1, 0}, {0.5f, 0.5f}, {10, 140}, {-700, 64});

  const Vec2 place = coin->CanvasPosition();
  const Vec2 size = coin->Size();
  Vec2 screen;
  ASSERT_TRUE(coin->ScreenPosition(screen));
  coin->SetParent(&to->entity());
  EXPECT_EQ(coin->entity().Parent(), &to->entity());
  ExpectNear(coin->CanvasPosition(), place);
  ExpectNear(coin->Size(), size);
  Vec2 screenAfter;
  ASSERT_TRUE(coin->ScreenPosition(screenAfter));
  ExpectNear(screenAfter, screen);

  // Placing by screen point goes through the canvas scale.
  ASSERT_TRUE(coin->SetScreenPosition({100, 200}));
  // The screen is 720 pixels wide for 1080 units, so 100 and 200 pixels become 150 and 300 units.
  ExpectNear(coin->CanvasPosition(), {150, 300});
}

TEST_F(RectTransformTest, MainCanvasSizeIsTheFirstScreenCanvasOrTheDefault) {
  Screen::SetSize(1080, 2340);
  ExpectNear(MainCanvasSize(runtime), {1080, 2340});
  Canvas* world = MakeCanvas("World");
  // Made first but drawn in world space, so it must be passed over in favour of the next canvas.
  world->SetRenderMode(Canvas::RenderMode::WorldSpace);
  Canvas* main = MakeCanvas("Main");
  main->SetMatchWidthOrHeight(1);
  // Were this later canvas picked, its factor of 2 would give 540 × 1170 instead.
  MakeCanvas("Later")->SetConstantScaleFactor(2);
  ExpectNear(MainCanvasSize(runtime), {886.154f, 1920});
}

}  // namespace
}  // namespace engine::testing
