/*
 * Registers a component that only holds two entity references and lists them as fields; it runs no
 * logic itself.
 */
#include "src/game/cars/path_behaviour.h"

#include "engine/assets/component_registry.h"

namespace vantaro {

static const engine::RegisterComponent<PathBehaviour> kPathBehaviourComponent{"PathBehaviour"};

void PathBehaviour::Describe(engine::FieldList<PathBehaviour>& fields) {
  fields.Add("entrancePoint", &PathBehaviour::entrancePoint)
      .Add("exitPoint", &PathBehaviour::exitPoint);
}

}  // namespace vantaro
