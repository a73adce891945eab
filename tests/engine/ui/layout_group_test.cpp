#include <gtest/gtest.h>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/linear_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

using LayoutGroupTest = UiFixture;

void ExpectCorners(const RectTransform* r, Vec2 min, Vec2 max) {
  ExpectNear(r->CanvasBounds().min, min);
  ExpectNear(r->CanvasBounds().max, max);
}

TEST_F(LayoutGroupTest, HorizontalGroupAlignsTheRowInsideThePadding) {
  Canvas* canvas = MakeCanvas();
  RectTransform* row = MakeRect(canvas, "row", {540, 500}, {1000, 200});  // x 40..1040, y 400..600
  auto* group = row->entity().AddComponent<HorizontalLayoutGroup>();
  group->SetPadding({10, 20, 5, 15});
  group->SetSpacing(8);
  group->SetChildAlignment(Alignment::MiddleCenter);
  RectTransform* a = MakeRect(row, "a", {0, 0}, {100, 50});
  RectTransform* b = MakeRect(row, "b", {0, 0}, {200, 80});
  b->SetPivot({0, 1});  // where the pivot sits does not move the child
  MakeRect(row, "hidden", {0, 0}, {999, 999})->entity().SetActive(false);
  RectTransform* c = MakeRect(row, "c", {0, 0}, {50, 30});

  runtime.Tick();
  // Inner 970×180; the row is 366 wide, centred.
  ExpectCorners(a, {352, 480}, {452, 530});
  ExpectCorners(b, {460, 465}, {660, 545});
  ExpectCorners(c, {668, 490}, {718, 520});

  group->SetChildAlignment(Alignment::LowerRight);
  runtime.GetService<LayoutPass>().Run();
  ExpectCorners(a, {654, 415}, {754, 465});
  ExpectCorners(c, {970, 415}, {1020, 445});
}

TEST_F(LayoutGroupTest, VerticalGroupStretchesRowsAndFitsItsHeight) {
  Canvas* canvas = MakeCanvas();
  RectTransform* list = MakeRect(canvas, "list", {0, 0}, {0, 0});
  list->SetAnchors({0, 1}, {1, 1});
  list->SetPivot({0.5f, 1});
  auto* group = list->entity().AddComponent<VerticalLayoutGroup>();
  group->SetPadding({10, 10, 10, 10});
  group->SetSpacing(5);
  group->SetStretchAcross(true);
  group->SetFitToContent(true);
  RectTransform* rows[] = {MakeRect(list, "r0", {}, {300, 100}), MakeRect(list, "r1", {}, {10, 50}),
                           MakeRect(list, "r2", {}, {700, 70})};
  runtime.Tick();
  ExpectNear(list->Size(), {1080, 250});
  ExpectCorners(rows[0], {10, 1810}, {1070, 1910});
  ExpectCorners(rows[1], {10, 1755}, {1070, 1805});
  ExpectCorners(rows[2], {10, 1680}, {1070, 1750});

  // A row removed from the layout shrinks the list on the next pass.
  rows[1]->entity().SetActive(false);
  runtime.Tick();
  ExpectNear(list->Size(), {1080, 195});
  ExpectCorners(rows[2], {10, 1735}, {1070, 1805});
}

TEST_F(LayoutGroupTest, GridFillsRowsOfCellsFromTheTopLeft) {
  Canvas* canvas = MakeCanvas();
  RectTransform* area = MakeRect(canvas, "area", {540, 960}, {500, 400});  // x 290..790, top 1160
  auto* grid = area->entity().AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100, 100});
  grid->SetSpacing({20, 10});
  grid->SetChildAlignment(Alignment::UpperCenter);
  RectTransform* cells[6];
  for (auto& cell : cells) cell = MakeRect(area, "cell", {}, {30, 30});

  runtime.Tick();
  EXPECT_EQ(grid->ColumnCount(6, 500), 4);
  // Four columns, 460 wide, centred: 20 from the left edge.
  ExpectCorners(cells[0], {310, 1060}, {410, 1160});
  ExpectCorners(cells[3], {670, 1060}, {770, 1160});
  ExpectCorners(cells[4], {310, 950}, {410, 1050});

  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
  grid->SetFitToContent(true);
  runtime.Tick();
  ExpectNear(area->Size(), {500, 320});
  // Two columns, 220 wide, centred; the area shrank about its centre to 800..1120.
  ExpectCorners(cells[5], {550, 800}, {650, 900});
}

// A front end that draws nothing turns the per-frame pass off; an enabled group still
// arranges its children each frame, and with no group enabled the pass waits to be asked.
TEST_F(LayoutGroupTest, WithoutPerFrameLayoutAnEnabledGroupStillArrangesEachFrame) {
  LayoutPass& pass = runtime.GetService<LayoutPass>();
  pass.SetRunEachFrame(false);
  Canvas* canvas = MakeCanvas();
  MakeImage(canvas, "picture", {540, 960}, {100, 100});
  runtime.Tick();
  EXPECT_TRUE(pass.Items().empty()) << "no group: nothing ran the pass";
  pass.Run();
  EXPECT_EQ(pass.Items().size(), 1u) << "asked: it runs";

  RectTransform* row = MakeRect(canvas, "row", {540, 500}, {1000, 200});
  auto* group = row->entity().AddComponent<HorizontalLayoutGroup>();
  RectTransform* a = MakeRect(row, "a", {0, 0}, {100, 50});
  runtime.Tick();
  ExpectCorners(a, {40, 550}, {140, 600});
  group->SetChildAlignment(Alignment::LowerRight);
  runtime.Tick();
  ExpectCorners(a, {940, 400}, {1040, 450});

  group->SetEnabled(false);
  group->SetChildAlignment(Alignment::UpperLeft);
  runtime.Tick();  // a disabled group arranges nothing
  ExpectCorners(a, {940, 400}, {1040, 450});
}

}  // namespace
}  // namespace engine::testing
