/*
 * Registers the component under its name and describes its one field, the visibility, which code
 * can also change at run time through ChangeVisibility, stored as given.
 */
#include "src/game/patrolling/kel_field_of_view_detectable_behaviour.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"

namespace vantaro {

static const engine::RegisterComponent<KelFieldOfViewDetectableBehaviour>
    kKelFieldOfViewDetectableBehaviourComponent{"KelFieldOfViewDetectableBehaviour"};

void KelFieldOfViewDetectableBehaviour::Describe(
    engine::FieldList<KelFieldOfViewDetectableBehaviour>& fields) {
  fields.Add("_visibilityConstant", &KelFieldOfViewDetectableBehaviour::_visibilityConstant);
}

}  // namespace vantaro
