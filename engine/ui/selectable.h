#pragma once
// Base of the widgets the player operates (buttons, input fields): an interactable flag that
// the canvas groups above can override.
#include "engine/core/component.h"

namespace engine {

class Selectable : public Component {
 public:
  bool Interactable() const { return _interactable; }
  virtual void SetInteractable(bool on) { _interactable = on; }
  // Its own flag, active and enabled, and every canvas group above interactable.
  bool IsInteractable() const;

 private:
  bool _interactable = true;
};

}  // namespace engine
