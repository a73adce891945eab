/*
 * Turns pointer events into a pressed look and a click event. A press stores the current scale and
 * shrinks the transform, and Release puts that scale back on pointer up, on disabling or when
 * interaction is switched off. Colour goes through ApplyTint, which pushes the tint for the
 * current state to the target graphic.
 */
#include "engine/ui/button.h"

#include "engine/assets/component_registry.h"
#include "engine/core/entity.h"
#include "engine/core/transform.h"

namespace engine {

void Button::ReplaceListeners(Event<>::Handler handler) {
  onClick.Clear();
  onClick.Subscribe(std::move(handler));
}

void Button::Awake() { ApplyTint(); }

void Button::SetTargetGraphic(Graphic* graphic) {
  if (Graphic* old = _targetGraphic.Get()) old->SetTint(Color::White());
  _targetGraphic = graphic;
  // Set even for a null graphic, so ApplyTint stops looking for one on the entity.
  _targetChosen = true;
  ApplyTint();
}

void Button::SetInteractable(bool on) {
  // The base state changes first because CurrentTint reads it.
  Selectable::SetInteractable(on);
  if (!on) Release();
  ApplyTint();
}

Color Button::CurrentTint() const {
  if (!IsInteractable()) return _disabledColor;
  return _pressed ? _pressedColor : _normalColor;
}

void Button::ApplyTint() {
  // The entity's graphic may be added after the button: look until one is there.
  if (!_targetChosen && !_targetGraphic) _targetGraphic = entity().GetComponent<Graphic>();
  if (Graphic* target = _targetGraphic.Get()) target->SetTint(CurrentTint());
}

void Button::OnPointerDown(const PointerEvent&) {
  // A second press must not get through: it would store the shrunk scale as the rest scale, and
  // Release would leave the button small.
  if (!IsInteractable() || _pressed) return;
  _pressed = true;
  _restScale = transform().LocalScale();
  transform().SetLocalScale(_restScale * kPressedScale);
  ApplyTint();
}

void Button::OnPointerUp(const PointerEvent&) {
  Release();
  ApplyTint();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Raise();
}

void Button::OnDisable() { Release(); }

void Button::Release() {
  // Without a press `_restScale` is stale, so writing it would undo scale changes made elsewhere.
  if (!_pressed) return;
  _pressed = false;
  transform().SetLocalScale(_restScale);
}

static const RegisterComponent<Button> kButtonComponent{"Button"};

void Button::Describe(FieldList<Button>& fields) {
  fields.Property("interactable", &Button::SetInteractable)
      .Property("normalColor", &Button::SetNormalColor)
      .Property("pressedColor", &Button::SetPressedColor)
      .Property("disabledColor", &Button::SetDisabledColor);
}

}  // namespace engine
