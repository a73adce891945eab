/*
 * Folds the canvas groups from an entity up to its root into one alpha and two flags.
 */
#include "engine/ui/canvas_group.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/ui/rect_transform.h"

namespace engine {

GroupState CanvasGroup::Apply(const GroupState& above) const {
  if (!IsActiveAndEnabled()) return above;
  // Two nested groups at alpha 0.5 give 0.25, and one flag that is off stays off however the
  // others are set.
  return {above.alpha * _alpha, above.interactable && _interactable,
          above.blocksRaycasts && _blocksRaycasts};
}

GroupState CanvasGroup::Inherited(const Entity& entity) {
  GroupState state;
  // The walk starts at the entity itself, so a group on the widget counts too.
  for (const Entity* e = &entity; e; e = e->Parent()) {
    const RectTransform* rect = RectTransform::Of(*e);
    if (const CanvasGroup* group = rect ? rect->LinkedCanvasGroup() : nullptr) {
      state = group->Apply(state);  // order does not matter: products and ANDs
    }
  }
  return state;
}

static const RegisterComponent<CanvasGroup> kCanvasGroupComponent{"CanvasGroup"};

void CanvasGroup::Describe(FieldList<CanvasGroup>& fields) {
  fields.Property("alpha", &CanvasGroup::SetAlpha)
      .Property("interactable", &CanvasGroup::SetInteractable)
      .Property("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

}  // namespace engine
