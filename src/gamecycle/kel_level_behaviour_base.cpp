/*
 * Raises the level's events and guards completion with a flag that nothing here resets.
 */
#include "src/gamecycle/kel_level_behaviour_base.h"

namespace vantaro {

void KelLevelBehaviourBase::SetIsInitialized(bool value) {
  _isInitialized = value;
  if (value) Initialized.Raise();
}

void KelLevelBehaviourBase::Initialize() { SetIsInitialized(true); }

void KelLevelBehaviourBase::StartLevel() { Started.Raise(); }

void KelLevelBehaviourBase::Complete(bool isSuccess) {
  if (_isCompleted) return;
  // Set before the event, so a handler that calls Complete again returns at once.
  _isCompleted = true;
  Completed.Raise(isSuccess);
}

}  // namespace vantaro
