/*
 * Awake makes sure the entity has a RectTransform and links the part to it before AwakePart runs;
 * a destroy request unlinks it.
 */
#include "engine/ui/ui_part.h"

#include "engine/core/entity.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* UiPart::rectTransform() const {
  return _linked ? _linked : RectTransform::Of(entity());
}

void UiPart::Awake() {
  RectTransform* rect = RectTransform::Of(entity());
  if (!rect) rect = entity().AddComponent<RectTransform>();
  rect->Link(*this);
  AwakePart();
}

void UiPart::OnDestroyRequested() {
  if (_linked) _linked->Unlink(*this);
}

}  // namespace engine
