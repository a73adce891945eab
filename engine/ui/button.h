#pragma once
// A button: raises onClick when clicked while interactable. While pressed it shrinks to 95%
// of its scale and tints its target graphic; when not interactable it shows the disabled tint
// and ignores the pointer (it still stops the pointer from reaching what lies beneath).
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selectable.h"

namespace engine {

template <class T>
class FieldList;  // engine/assets/field_list.h

class Button final : public Selectable,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
 public:
  static constexpr float kPressedScale = 0.95f;

  Event<> onClick;
  SubscriptionId AddListener(Event<>::Handler handler) {
    return onClick.Subscribe(std::move(handler));
  }
  void RemoveAllListeners() { onClick.Clear(); }
  // Drops every listener and keeps only this one.
  void ReplaceListeners(Event<>::Handler handler);

  void SetInteractable(bool on) override;
  bool IsPressed() const { return _pressed; }

  // The graphic tinted by the button's state; the entity's own graphic unless set.
  Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
  // Null: the button tints nothing.
  void SetTargetGraphic(Graphic* graphic);
  const Color& NormalColor() const { return _normalColor; }
  void SetNormalColor(const Color& c) {
    _normalColor = c;
    ApplyTint();
  }
  const Color& PressedColor() const { return _pressedColor; }
  void SetPressedColor(const Color& c) {
    _pressedColor = c;
    ApplyTint();
  }
  const Color& DisabledColor() const { return _disabledColor; }
  void SetDisabledColor(const Color& c) {
    _disabledColor = c;
    ApplyTint();
  }
  // The tint the state calls for now.
  Color CurrentTint() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  // Designer fields, for templates.
  static void Describe(FieldList<Button>& fields);

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override { ApplyTint(); }

 private:
  void Release();
  void ApplyTint();

  Ref<Graphic> _targetGraphic;
  bool _targetChosen = false;
  Color _normalColor = Color::White();
  Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  bool _pressed = false;
  Vec3 _restScale{1, 1, 1};
};

}  // namespace engine
