#pragma once
// Clips everything below it to its rectangle: outside it nothing is drawn and the pointer
// reaches nothing (a scroll view's viewport).
#include "engine/ui/ui_part.h"

namespace engine {

class RectMask final : public UiPart {
 public:
  RectMask() : UiPart(UiPartKind::Mask) {}
};

}  // namespace engine
