/*
 * Keeps a level's state flags and sets each one before raising its event, so a handler that asks
 * the level already sees the new state.
 */
#include "src/gamecycle/kel_level_behaviour_base.h"

#include "src/gamecycle/sky_material.h"
#include "src/logger/kel_logger.h"

namespace vantaro {

void KelLevelBehaviourBase::SetIsInitialized(bool value) {
  _isInitialized = value;
  if (value) Initialized.Raise();
}

void KelLevelBehaviourBase::Initialize() {
  ApplySkyMaterial(_skybox);
  SetIsInitialized(true);
}

void KelLevelBehaviourBase::FailInitialization(std::string problem) {
  KelLogger::Log(problem, KelLogger::LogType::Error);
  _initializationProblem = std::move(problem);
}

void KelLevelBehaviourBase::StartLevel() {
  _hasStarted = true;
  Started.Raise();
}

void KelLevelBehaviourBase::Complete(bool isSuccess) {
  if (_isCompleted) return;
  // Set before the event, so a handler that calls Complete() again stops at the check above.
  _isCompleted = true;
  Completed.Raise(isSuccess);
}

}  // namespace vantaro
