#include "src/game/level/flip_camera.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"

namespace vantaro {

static const engine::RegisterComponent<FlipCamera> kFlipCameraComponent{"FlipCamera"};

void FlipCamera::Describe(engine::FieldList<FlipCamera>& fields) {
  fields.Add("_flip", &FlipCamera::_flip);
}

engine::Camera* FlipCamera::Camera() const {
  if (engine::Camera* own = _cam.Get()) return own;
  return engine::Camera::Main();
}

void FlipCamera::Awake() { Follow(GetComponent<engine::Camera>()); }

void FlipCamera::OnDestroy() {
  // The camera may outlive this component (it sits on another entity after ToggleFlip).
  if (engine::Camera* camera = _cam.Get()) {
    camera->PreCull.UnSubscribe(_preCull);
    camera->SetMirrored(false);
  }
}

void FlipCamera::ToggleFlip(bool shouldFlip) {
  _flip = shouldFlip;
  Follow(engine::Camera::Main());
}

void FlipCamera::Follow(engine::Camera* camera) {
  engine::Camera* previous = _cam.Get();
  if (previous != camera) {
    if (previous) {
      previous->PreCull.UnSubscribe(_preCull);
      previous->SetMirrored(false);
    }
    _cam = camera;
    if (camera) _preCull = camera->PreCull.Subscribe(this, &FlipCamera::OnPreCull);
  }
  // Mirrored at once, not only from the next render, so projections made before it (a tap in
  // the same frame) already see what the player will see.
  if (camera) OnPreCull(*camera);
}

void FlipCamera::OnPreCull(engine::Camera& camera) {
  camera.ResetProjectionMatrix();
  camera.SetMirrored(_flip);
}

}  // namespace vantaro
