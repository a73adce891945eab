#pragma once
// The root of a car visual template (the model a car shows under its MeshParent): it names the
// renderer that carries the body paint.
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
template <class T>
class FieldList;
}

namespace vantaro {

class SpawnableLotCarVisual : public engine::Component {
 public:
  static void Describe(engine::FieldList<SpawnableLotCarVisual>& fields);

  // The body's renderer: the one on `_bodyRenderer` (a ProceduralMesh builds it on demand),
  // else the first below this entity. Null when the model has none.
  engine::MeshRenderer* BodyRenderer() const;

 private:
  engine::Ref<engine::Entity> _bodyRenderer;
};

}  // namespace vantaro
