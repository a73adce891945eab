/*
 * The caught state lives in the animator's bool parameter, which RaiseHand sets and IsCaught reads
 * back, so there is no second copy here to keep in step.
 */
#include "src/game/actors/thief_behaviour.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<ThiefBehaviour> kThiefBehaviourComponent{"ThiefBehaviour"};

void ThiefBehaviour::Describe(engine::FieldList<ThiefBehaviour>& fields) {
  fields.Add("selfAnimator", &ThiefBehaviour::selfAnimator);
}

void ThiefBehaviour::RaiseHand() {
  engine::Animator* animator = selfAnimator.Get();
  if (!animator) {
    ComponentExtensions::KelLog(*this, "caught, but has no animator to show it",
                                KelLogger::LogType::Warning);
    return;
  }
  animator->SetBool(Caught, true);
}

// False while there is no animator, even after RaiseHand, which then only logs a warning.
bool ThiefBehaviour::IsCaught() const {
  const engine::Animator* animator = selfAnimator.Get();
  return animator && animator->GetBool(Caught);
}

}  // namespace vantaro
