/*
 * Finds the renderer of a car model's body, from the wired entity or else by searching the model.
 */
#include "src/game/cars/spawnable_lot_car_visual.h"

#include "engine/assets/component_registry.h"
#include "src/game/effects/procedural_mesh.h"

namespace vantaro {

static const engine::RegisterComponent<SpawnableLotCarVisual> kSpawnableLotCarVisualComponent{
    "SpawnableLotCarVisual"};

void SpawnableLotCarVisual::Describe(engine::FieldList<SpawnableLotCarVisual>& fields) {
  fields.Add("_bodyRenderer", &SpawnableLotCarVisual::_bodyRenderer);
}

// The ProceduralMesh goes first because it builds its renderer on demand, so a direct search could
// come too early.
static engine::MeshRenderer* RendererOn(engine::Entity& entity) {
  if (auto* model = entity.GetComponent<ProceduralMesh>()) return model->Renderer();
  return entity.GetComponent<engine::MeshRenderer>();
}

engine::MeshRenderer* SpawnableLotCarVisual::BodyRenderer() const {
  // A wired entity settles the answer: without a renderer on it the result is null, with no search
  // below.
  if (engine::Entity* body = _bodyRenderer.Get()) return RendererOn(*body);
  if (auto* model = entity().GetComponentInChildren<ProceduralMesh>(true)) return model->Renderer();
  return entity().GetComponentInChildren<engine::MeshRenderer>(true);
}

}  // namespace vantaro
