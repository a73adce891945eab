/*
 * Lays children out in equal cells: Place asks ColumnCount for the columns, derives the rows,
 * aligns the whole block and gives each item its cell.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
  _constraint = constraint;
  // At least 1, because ColumnCount divides by it.
  _constraintCount = std::max(1, count);
}

int GridLayoutGroup::ColumnCount(int childCount, float innerWidth) const {
  int columns = 1;
  switch (_constraint) {
    case Constraint::FixedColumnCount:
      columns = _constraintCount;
      break;
    case Constraint::FixedRowCount:
      columns = (childCount + _constraintCount - 1) / _constraintCount;
      break;
    case Constraint::Flexible: {
      // The last column needs no spacing after it, so one spacing is added to the width: cells of
      // 100 with spacing 10 in 320 give 330 / 110 = 3 columns.
      const float pitch = _cellSize.x + _spacing.x;
      // A small tolerance so a width that fits exactly is not lost to rounding.
      if (pitch > 0)
        columns = static_cast<int>(std::floor((innerWidth + _spacing.x) / pitch + 1e-4f));
      break;
    }
  }
  // No more columns than children, so that a short row is aligned by its real width.
  return std::max(1, std::min(columns, std::max(1, childCount)));
}

Vec2 GridLayoutGroup::Place(std::vector<Item>& items, Vec2 inner) const {
  const int count = static_cast<int>(items.size());
  if (count == 0) return {0, 0};
  const int columns = ColumnCount(count, inner.x);
  const int rows = (count + columns - 1) / columns;
  const Vec2 pitch = _cellSize + _spacing;
  const Vec2 block{columns * pitch.x - _spacing.x, rows * pitch.y - _spacing.y};
  const Vec2 start = (inner - block) * AlignmentShare(ChildAlignment());
  for (int i = 0; i < count; ++i) {
    items[i].size = _cellSize;
    // With 3 columns, item 4 lands in column 1 of row 1.
    items[i].offset =
        start + Vec2(static_cast<float>(i % columns), static_cast<float>(i / columns)) * pitch;
  }
  return block;
}

}  // namespace engine
