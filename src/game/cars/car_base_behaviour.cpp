/*
 * Carries out what cars have in common: finding and repainting the body renderer, swapping the
 * visual model, flashing the lights, halting and despawning. The paint methods go through
 * BodyRenderer, which caches its find in meshRenderer, so a model swap has to replace that
 * reference too. RememberBaseBodyMaterial must run before ReturnBackToOriginalBodyColor can have
 * an effect.
 */
#include "src/game/cars/car_base_behaviour.h"

#include <fmt/format.h>

#include "engine/assets/asset_database.h"
#include "engine/core/runtime.h"
#include "src/game/cars/crash_lurch.h"
#include "src/game/cars/spawnable_lot_car_visual.h"
#include "src/game/effects/procedural_mesh.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

namespace {
constexpr float kFlashSeconds = 0.15f;

// The first child still standing: one already being destroyed was swapped out before.
engine::Entity* CurrentModel(engine::Entity& parent) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    engine::Entity* child = parent.Child(i);
    if (!child->IsDestroying()) return child;
  }
  return nullptr;
}
}  // namespace

void CarBaseBehaviour::Awake() {
  // Called for its side effect: it fills meshRenderer from the model when the field is not set.
  BodyRenderer();
  // The lights are off in the template: their renderers are made now, not at the first flash.
  for (const auto& light : lights) {
    engine::Entity* e = light.Get();
    if (auto* mesh = e ? e->GetComponent<ProceduralMesh>() : nullptr) mesh->Renderer();
  }
}

engine::MeshRenderer* CarBaseBehaviour::BodyRenderer() {
  // A renderer already set is used as it is, without looking at the model.
  if (engine::MeshRenderer* renderer = meshRenderer.Get()) return renderer;
  engine::Entity* parent = MeshParent.Get();
  if (!parent) return nullptr;
  engine::Entity* model = CurrentModel(*parent);
  if (!model) return nullptr;
  if (auto* visual = model->GetComponent<SpawnableLotCarVisual>())
    meshRenderer = visual->BodyRenderer();
  return meshRenderer.Get();
}

void CarBaseBehaviour::Despawn() {
  // Listeners are told first, while the car they receive has not yet been handed over for
  // destruction.
  Despawned.Raise(this);
  runtime().Destroy(&entity());
}

void CarBaseBehaviour::GetAngry() {
  // A flash still under way is stopped first, so two routines never switch the same lights against
  // each other.
  StopCoroutine(_angryRoutine);
  _angryRoutine = StartCoroutine(FlashLights());
}

// The lights are on from 0 to 0.15 s and from 0.30 to 0.45 s, where the routine ends with them
// off.
engine::Routine CarBaseBehaviour::FlashLights() {
  ToggleLights(true);
  co_await engine::WaitForSeconds{kFlashSeconds};
  ToggleLights(false);
  co_await engine::WaitForSeconds{kFlashSeconds};
  ToggleLights(true);
  co_await engine::WaitForSeconds{kFlashSeconds};
  ToggleLights(false);
}

void CarBaseBehaviour::OnDestroy() { StopCoroutine(_angryRoutine); }

void CarBaseBehaviour::StopMoving() { HaltWithALurch(dolly.Get(), transform()); }

void CarBaseBehaviour::StartMoving(float movementSpeed) {
  if (DollyCartCustom* cart = dolly.Get()) cart->m_Speed = movementSpeed;
}

void CarBaseBehaviour::ToggleLights(bool isOn) {
  for (const auto& light : lights) {
    if (engine::Entity* e = light.Get()) e->SetActive(isOn);
  }
}

engine::MaterialPtr CarBaseBehaviour::GetBodyMaterial() const {
  auto* self = const_cast<CarBaseBehaviour*>(this);
  engine::MeshRenderer* renderer = self->BodyRenderer();
  // An index outside the renderer's slots gives null instead of reading past them.
  if (!renderer || bodyMaterialIndex < 0 || bodyMaterialIndex >= renderer->MaterialCount()) {
    return nullptr;
  }
  return renderer->SharedMaterial(bodyMaterialIndex);
}

void CarBaseBehaviour::ChangeBodyColor(engine::MaterialPtr material) {
  engine::MeshRenderer* renderer = BodyRenderer();
  // A null material leaves the paint alone, so returning to the base paint does nothing when none
  // was remembered.
  if (!renderer || !material) return;
  renderer->SetSharedMaterial(bodyMaterialIndex, std::move(material));
}

void CarBaseBehaviour::ReturnBackToOriginalBodyColor() { ChangeBodyColor(_baseBodyMaterial); }

void CarBaseBehaviour::RememberBaseBodyMaterial() { _baseBodyMaterial = GetBodyMaterial(); }

bool CarBaseBehaviour::ChangeVisualCarTemplate(const engine::Asset<engine::Template>& visual) {
  engine::Entity* parent = MeshParent.Get();
  if (!parent) return false;
  if (!visual) {
    ComponentExtensions::KelLog(*this, "no car visual template to swap to",
                                KelLogger::LogType::Error);
    return false;
  }
  // Taken before the new model is instantiated under the same parent, while the only standing
  // models there are earlier ones.
  engine::Entity* old = CurrentModel(*parent);
  engine::Entity* model = visual->Instantiate(runtime(), parent);
  auto* spawnable = model->GetComponent<SpawnableLotCarVisual>();
  if (!spawnable) {
    ComponentExtensions::KelLog(
        *this,
        fmt::format("{} is not a car visual: its root has no SpawnableLotCarVisual", visual.Name()),
        KelLogger::LogType::Error);
    // Only the rejected instance is destroyed; meshRenderer and _visual have not been touched yet.
    runtime().Destroy(model);
    return false;
  }
  if (old) runtime().Destroy(old);
  // Set here because BodyRenderer would go on returning the old model's renderer for as long as
  // that reference holds.
  meshRenderer = spawnable->BodyRenderer();
  // Kept only as an identity for WearsVisual to compare; it is not dereferenced.
  _visual = visual.Get();
  return true;
}

bool CarBaseBehaviour::ChangeVisualCarTemplate(std::string_view visualTemplateName) {
  return ChangeVisualCarTemplate(engine::AssetDatabase::Load<engine::Template>(visualTemplateName));
}

float CarBaseBehaviour::CurrentDollyPosition() const {
  const DollyCartCustom* cart = dolly.Get();
  // The position is in the cart's own units, and 0 when there is no cart.
  return cart ? cart->m_Position : 0;
}

}  // namespace vantaro
