#pragma once
// What every car shares: its visual model under MeshParent and the renderer that carries its
// body paint, its path cart, its lights, the crashed flag, and being taken out of the level.
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/field_list.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/entity.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "src/game/cars/crashable.h"
#include "src/game/cars/dolly_cart_custom.h"

namespace vantaro {

class CarBaseBehaviour : public engine::Component, public IDespawnable {
 public:
  template <class Self>
  static void Describe(engine::FieldList<Self>& fields) {
    fields.Add("MeshParent", &CarBaseBehaviour::MeshParent)
        .Add("bodyMaterialIndex", &CarBaseBehaviour::bodyMaterialIndex)
        .Add("dolly", &CarBaseBehaviour::dolly)
        .Add("lights", &CarBaseBehaviour::lights);
  }

  engine::Event<CarBaseBehaviour*> Despawned;
  engine::Ref<engine::Entity> MeshParent;  // holds the visual model
  int bodyMaterialIndex = 0;               // the body paint's slot in meshRenderer
  // The visual's body renderer: taken from the model under MeshParent when not set.
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<DollyCartCustom> dolly;
  std::vector<engine::Ref<engine::Entity>> lights;
  bool crashed = false;

  // Raises Despawned, then destroys the car.
  void Despawn() override;
  // Flashes the lights: on, off, on, off, 0.15 s apart.
  virtual void GetAngry();
  bool IsAngry() const { return _angryRoutine.IsRunning(); }

  // Halts the cart and lurches the car one unit forward, nose down, then back level.
  void StopMoving();
  void StartMoving(float movementSpeed);
  void ToggleLights(bool isOn);

  engine::MaterialPtr GetBodyMaterial() const;
  void ChangeBodyColor(engine::MaterialPtr material);
  void ReturnBackToOriginalBodyColor();
  const engine::MaterialPtr& BaseBodyMaterial() const { return _baseBodyMaterial; }

  // Swaps the model under MeshParent for a new instance of a visual template (its root must
  // carry a SpawnableLotCarVisual); the body paint to return to stays as it was. False, with
  // the old model kept and an error logged, when the template cannot be used.
  bool ChangeVisualCarTemplate(const engine::Asset<engine::Template>& visual);
  bool ChangeVisualCarTemplate(std::string_view visualTemplateName);
  // Whether the model under MeshParent is an instance of that visual template.
  bool WearsVisual(const engine::Asset<engine::Template>& visual) const {
    return visual && _visual == visual.Get();
  }

  float CurrentDollyPosition() const;
  void CreateChest() {}  // cars carry no chest in this game

  // The renderer that carries the body paint, found under MeshParent if not set.
  engine::MeshRenderer* BodyRenderer();

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Remembers the body paint in force as the one to return to.
  void RememberBaseBodyMaterial();

  engine::RoutineHandle _angryRoutine;
  engine::MaterialPtr _baseBodyMaterial;
  const void* _visual = nullptr;  // the visual template it wears last swapped in

 private:
  engine::Routine FlashLights();
};

}  // namespace vantaro
