/*
 * Folds the widget's own flag, its component state and the canvas groups above into one answer.
 */
#include "engine/ui/selectable.h"

#include "engine/core/entity.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return _interactable && IsActiveAndEnabled() && !IsDestroying() &&
         CanvasGroup::Inherited(entity()).interactable;
}

}  // namespace engine
