/*
 * Shows a permission card with two buttons and reports the player's choice once. Show attaches the
 * component to the card's root entity, and both buttons lead to Answer, which removes that entity
 * and passes the choice to the stored function.
 */
#include "src/packages/notification/sdk/permission_popup.h"

#include "engine/core/entity.h"
#include "engine/core/runtime.h"
#include "src/packages/sdk/service_card.h"

namespace vantaro {

PermissionPopup* PermissionPopup::Show(engine::Runtime& runtime,
                                       std::function<void(bool granted)> answered) {
  const ServiceCard::Parts parts =
      ServiceCard::Build(runtime, kEntityName, "\"Vantaro\" Would Like to Send You Notifications",
                         "Alerts, sounds and badges, now and then.");
  auto* popup = parts.root->AddComponent<PermissionPopup>();
  popup->_answered = std::move(answered);
  // A button press may come after the popup is destroyed, so the handlers hold a Ref and check it.
  engine::Ref<PermissionPopup> self(popup);
  ServiceCard::AddTextButton(runtime, *parts.card, "DontAllow", {-210, -110}, {380, 100},
                             "Don't Allow", [self] {
                               if (self.Alive()) self->Answer(false);
                             });
  ServiceCard::AddTextButton(runtime, *parts.card, "Allow", {210, -110}, {380, 100}, "Allow",
                             [self] {
                               if (self.Alive()) self->Answer(true);
                             });
  return popup;
}

void PermissionPopup::Answer(bool granted) {
  // A second answer is ignored, so the callback cannot run twice.
  if (_done) return;
  _done = true;
  runtime().Destroy(&entity());
  if (_answered) _answered(granted);
}

}  // namespace vantaro
