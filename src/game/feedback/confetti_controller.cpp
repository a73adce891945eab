/*
 * Runs the confetti as a coroutine: switch everything on, wait for the right-hand effect, switch
 * everything off. The stored handle lets a new start cancel the sequence before it, so two never
 * compete over the same objects.
 */
#include "src/game/feedback/confetti_controller.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/field_list.h"
#include "engine/core/entity.h"
#include "src/utils/component_extensions.h"

namespace vantaro {

static const engine::RegisterComponent<ConfettiController> kConfettiControllerRegistration{
    "ConfettiController"};

void ConfettiController::Describe(engine::FieldList<ConfettiController>& fields) {
  fields.Add("_confettiCamera", &ConfettiController::_confettiCamera)
      .Add("_leftConfetti", &ConfettiController::_leftConfetti)
      .Add("_rightConfetti", &ConfettiController::_rightConfetti);
}

// The old sequence is stopped before the activity check, so a call on an inactive controller still
// cancels it and returns an empty handle.
engine::RoutineHandle ConfettiController::StartConfettiAndDisableOnFinish() {
  StopCoroutine(_sequence);
  if (!entity().ActiveInHierarchy()) {
    ComponentExtensions::KelLog(*this, "inactive: no confetti", KelLogger::LogType::Error);
    return {};
  }
  _sequence = StartCoroutine(ShowConfettiUntilFinished());
  return _sequence;
}

engine::Routine ConfettiController::ShowConfettiUntilFinished() {
  // Checked before anything is shown, as without this effect nothing would mark the end.
  if (!_rightConfetti) {
    ComponentExtensions::KelLog(*this, "no right-hand confetti to wait for",
                                KelLogger::LogType::Error);
    co_return;
  }
  SetConfettiActive(true);
  // The reference is read afresh at every check, so the wait also ends if the effect is destroyed.
  // The left-hand effect is not waited for and goes off with the right.
  co_await engine::WaitUntil{[this] {
    engine::ParticleEffect* right = _rightConfetti.Get();
    return !right || !right->IsPlaying();
  }};
  SetConfettiActive(false);
}

// Missing references are skipped, so a scene without the camera or the left effect still runs the
// sequence.
void ConfettiController::SetConfettiActive(bool active) {
  if (engine::Camera* camera = _confettiCamera.Get()) camera->entity().SetActive(active);
  for (engine::ParticleEffect* effect : {_leftConfetti.Get(), _rightConfetti.Get()}) {
    if (!effect) continue;
    effect->entity().SetActive(active);
    // Played here as well: an effect that does not play on activation would end the wait at
    // once, and a win during the last confetti must throw it again.
    if (active) effect->Play();
  }
}

}  // namespace vantaro
