#pragma once
// Children in a row (horizontal) or a column (vertical, top to bottom), `spacing` apart.
// With stretch-across each child spans the padded rectangle on the other axis.
#include "engine/ui/layout_group.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  bool StretchAcross() const { return _stretchAcross; }
  void SetStretchAcross(bool on) { _stretchAcross = on; }

 protected:
  explicit LinearLayoutGroup(int axis) : _axis(axis) {}
  Vec2 Place(std::vector<Item>& items, Vec2 inner) const override;
  int FitAxis() const override { return _axis; }

 private:
  int _axis;  // 0: a row, 1: a column
  float _spacing = 0;
  bool _stretchAcross = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
