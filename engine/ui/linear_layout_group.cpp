/*
 * Lays items in one row or column: a first pass measures the total length and greatest thickness,
 * a second sets the offsets.
 */
#include "engine/ui/linear_layout_group.h"

#include <algorithm>

namespace engine {

Vec2 LinearLayoutGroup::Place(std::vector<Item>& items, Vec2 inner) const {
  const int along = _axis, across = 1 - _axis;
  float length = 0, thickness = 0;
  for (Item& item : items) {
    if (_stretchAcross) item.size[across] = inner[across];
    length += item.size[along];
    thickness = std::max(thickness, item.size[across]);
  }
  // The check matters: size() - 1 is unsigned and would wrap for an empty list.
  if (!items.empty()) length += _spacing * static_cast<float>(items.size() - 1);

  const Vec2 share = AlignmentShare(ChildAlignment());
  // With 300 available, length 200 and a share of 0.5, the first item starts at 50.
  float cursor = (inner[along] - length) * share[along];
  for (Item& item : items) {
    item.offset[along] = cursor;
    item.offset[across] = (inner[across] - item.size[across]) * share[across];
    cursor += item.size[along] + _spacing;
  }
  Vec2 block;
  block[along] = length;
  block[across] = thickness;
  return block;
}

}  // namespace engine
