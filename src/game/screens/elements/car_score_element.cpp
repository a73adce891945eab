/*
 * Drives world labels: Play sets a message, moves the label and destroys its entity when the tween
 * completes, while two small components work from the main camera. One turns its transform in
 * every LateUpdate, the other hands the camera to the canvas once in Start.
 */
#include "src/game/screens/elements/car_score_element.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/game/screens/elements/widget_tweens.h"

namespace vantaro {

static const engine::RegisterComponent<CarScoreElement> kCarScoreElementComponent{
    "CarScoreElement"};
static const engine::RegisterComponent<LookTowardsCamera> kLookRegistration{"LookTowardsCamera"};
static const engine::RegisterComponent<WorldCanvasCameraSetter> kCanvasRegistration{
    "WorldCanvasCameraSetter"};

void CarScoreElement::Describe(engine::FieldList<CarScoreElement>& fields) {
  fields.Add("selfRectTransform", &CarScoreElement::selfRectTransform)
      .Add("messageField", &CarScoreElement::messageField);
}

void CarScoreElement::Play(const std::string& message) {
  if (engine::Text* text = messageField.Get()) text->SetText(message);
  engine::Entity* self = &entity();
  engine::RectTransform* rect = selfRectTransform.Get();
  // Without a rect there is no tween whose end could destroy the entity, so it goes at once.
  if (!rect) {
    runtime().Destroy(self);
    return;
  }
  // The jump is immediate and the relative tween adds the same distance: from y 20 to 120 at once,
  // then to 220 over RiseSeconds.
  rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vec2{0, JumpDistance});
  WidgetTweens::AnchoredMoveY(*rect, JumpDistance, RiseSeconds).SetRelative().OnComplete([self] {
    self->runtime().Destroy(self);
  });
}

void LookTowardsCamera::LateUpdate() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const engine::Vec3 away = transform().Position() - camera->transform().Position();
  // A label at the camera's own position has no direction to face, so it keeps its rotation.
  if (glm::length(away) < 1e-6f) return;
  transform().SetForward(camera->IsMirrored() ? -away : away);
}

void WorldCanvasCameraSetter::Start() {
  if (engine::Canvas* canvas = GetComponent<engine::Canvas>()) {
    canvas->SetWorldCamera(engine::Camera::Main());
  }
}

}  // namespace vantaro
