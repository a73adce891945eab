#pragma once
// Base of the components that place their active children: inside the padded rectangle, the
// children as a block aligned by the child alignment. Each child is anchored to the group's
// top-left corner and keeps its own size unless the group sets it. With fit-to-content the
// group's own size along its main axis follows its children (a scroll view's content).
// Runs in the layout pass, before the children are laid out.
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/alignment.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_part.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public UiPart {
 public:
  const Padding& GetPadding() const { return _padding; }
  void SetPadding(const Padding& p) { _padding = p; }
  Alignment ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(Alignment a) { _childAlignment = a; }
  bool FitToContent() const { return _fitToContent; }
  void SetFitToContent(bool on) { _fitToContent = on; }

  // Places the children of `self` (the group's RectTransform), laid out in `parent`.
  void Arrange(RectTransform& self, const RectTransform::Placement& parent);

 protected:
  LayoutGroup() : UiPart(UiPartKind::LayoutGroup) {}
  // The layout pass runs each frame while any group is enabled.
  void OnEnable() override;
  void OnDisable() override;

  struct Item {
    RectTransform* rect = nullptr;
    Vec2 size{0, 0};    // the child's size; a group may set it
    Vec2 offset{0, 0};  // its top-left corner from the inner top-left, x right, y down
  };
  // Sizes and offsets the items inside `inner` (the padded size); returns the block's size.
  virtual Vec2 Place(std::vector<Item>& items, Vec2 inner) const = 0;
  // The axis fit-to-content resizes (0: x, 1: y).
  virtual int FitAxis() const = 0;

 private:
  Padding _padding;
  Alignment _childAlignment = Alignment::UpperLeft;
  bool _fitToContent = false;
  std::vector<Item> _items;  // reused every pass
};

}  // namespace engine
