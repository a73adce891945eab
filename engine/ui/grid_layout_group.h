#pragma once
// Children in a grid of equal cells, filled row by row from the top-left. The column count
// fits the width (flexible), is fixed, or follows from a fixed row count.
#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { _cellSize = size; }
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing) { _spacing = spacing; }
  Constraint GetConstraint() const { return _constraint; }
  int ConstraintCount() const { return _constraintCount; }
  void SetConstraint(Constraint constraint, int count = 1);

  // The number of columns used for `childCount` children in `innerWidth`.
  int ColumnCount(int childCount, float innerWidth) const;

 protected:
  Vec2 Place(std::vector<Item>& items, Vec2 inner) const override;
  int FitAxis() const override { return 1; }

 private:
  Vec2 _cellSize{100, 100};
  Vec2 _spacing{0, 0};
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 1;
};

}  // namespace engine
