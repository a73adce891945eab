#pragma once
// Marks where a path of the level template starts and ends, for the designers.
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/object.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class PathBehaviour : public engine::Component {
 public:
  static void Describe(engine::FieldList<PathBehaviour>& fields);

  engine::Ref<engine::Entity> entrancePoint;
  engine::Ref<engine::Entity> exitPoint;
};

}  // namespace vantaro
