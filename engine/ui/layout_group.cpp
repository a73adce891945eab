/*
 * Collects a group's active children, lets the subclass's Place size and position them, then
 * writes the result into their rects. Place works from the top-left with y down; the last loop
 * converts that to anchored positions.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/entity.h"
#include "engine/ui/layout_pass.h"

namespace engine {

void LayoutGroup::OnEnable() { runtime().GetService<LayoutPass>().NoteEnabledLayoutGroup(1); }
void LayoutGroup::OnDisable() { runtime().GetService<LayoutPass>().NoteEnabledLayoutGroup(-1); }

void LayoutGroup::Arrange(RectTransform& self, const RectTransform::Placement& parent) {
  RectTransform::Placement placed = self.PlaceIn(parent);
  _items.clear();
  const Entity& owner = entity();
  for (int i = 0; i < owner.ChildCount(); ++i) {
    const Entity* child = owner.Child(i);
    if (!child->ActiveInHierarchy() || child->IsDestroying()) continue;
    if (RectTransform* rect = RectTransform::Of(*child)) {
      // The size is measured before the anchors are overwritten below.
      _items.push_back({rect, rect->PlaceIn(placed).rect.Size(), {0, 0}});
    }
  }
  const Vec2 padding{_padding.left + _padding.right, _padding.top + _padding.bottom};
  Vec2 block = Place(_items, placed.rect.Size() - padding);
  if (_fitToContent) {
    const int axis = FitAxis();
    Vec2 sizeDelta = self.SizeDelta();
    // Adds only the difference: a block of 300 with padding 20 in a height of 250 adds 70.
    sizeDelta[axis] += block[axis] + padding[axis] - placed.rect.Size()[axis];
    self.SetSizeDelta(sizeDelta);
    placed = self.PlaceIn(parent);
    // Offsets depend on the inner size, which has just changed, so they are computed again.
    block = Place(_items, placed.rect.Size() - padding);
  }
  for (const Item& item : _items) {
    RectTransform& rect = *item.rect;
    const Vec2 pivot = rect.Pivot();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetSizeDelta(item.size);
    // Moves from the corner to the pivot and flips y: size 100 × 40, centred pivot, padding left
    // 10 and top 5 give (60, -25) at offset zero.
    rect.SetAnchoredPosition({_padding.left + item.offset.x + pivot.x * item.size.x,
                              -(_padding.top + item.offset.y) - (1 - pivot.y) * item.size.y});
  }
}

}  // namespace engine
