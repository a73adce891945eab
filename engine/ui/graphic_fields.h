#pragma once
// The designer fields every graphic shares, listed by each graphic class's Describe.
#include "engine/assets/field_list.h"
#include "engine/ui/graphic.h"

namespace engine {

template <class Self>
void DescribeGraphic(FieldList<Self>& fields) {
  fields.Property("color", &Graphic::SetColor)
      .Property("raycastTarget", &Graphic::SetRaycastTarget);
}

}  // namespace engine
