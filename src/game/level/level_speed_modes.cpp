/*
 * Drives a speed setter by time or by cars leaving, depending on the level's mode. Apply sets up
 * the mode for one lot, OnLotCarLeft advances the per-car mode and Stop ends what runs. The timed
 * modes live on the owner component as a routine or a looping tween, while the per-car mode is
 * plain counting between calls.
 */
#include "src/game/level/level_speed_modes.h"

#include "engine/tween/ease.h"

namespace vantaro {

void LevelSpeedModes::Apply(const LevelData& levelData, int carsInLot, engine::Component& owner,
                            SpeedSetter setSpeed) {
  // Must come before the new values are stored: Stop needs the old _owner to stop its routine, and
  // it resets _mode to Default.
  Stop();
  _mode = levelData.SpeedChangeMode;
  _setSpeed = std::move(setSpeed);
  _owner = &owner;
  _minSpeed = levelData.MinSpeed;
  _leftCarsOfLot = 0;
  switch (_mode) {
    case LevelSpeedMode::InstantSpeedChange:
      // The routine picks its first speed by this flag, and the previous lot may have left it
      // false.
      _isAtMinSpeed = true;
      _speedChangeRoutine =
          owner.StartCoroutine(InstantSpeedChange(levelData.MinSpeed, levelData.MinSpeedDuration,
                                                  levelData.MaxSpeed, levelData.MaxSpeedDuration));
      break;
    case LevelSpeedMode::SpeedChangeWithAcceleration: {
      _setSpeed(levelData.MinSpeed);
      const SpeedSetter set = _setSpeed;
      auto up = engine::Tween::Value(levelData.MinSpeed, levelData.MaxSpeed,
                                     levelData.MinSpeedDuration, [set](float v) { set(v); });
      auto down = engine::Tween::Value(levelData.MaxSpeed, levelData.MinSpeed,
                                       levelData.MaxSpeedDuration, [set](float v) { set(v); });
      _accelerationTween = engine::Sequence::Create()
                               .Append(up.SetEase(engine::Ease::Linear))
                               .Append(down.SetEase(engine::Ease::Linear))
                               .SetLoops(-1)
                               .SetTarget(&owner);
      break;
    }
    // With Min 4, Max 10 and 3 cars the step is 2, so the cars leaving give 6, 8 and 10.
    case LevelSpeedMode::SpeedChangeAtEachLotCarLeave:
      // A lot without cars never raises a car leaving; no step is needed then.
      _speedUpValueAtEveryLotCarLeave =
          carsInLot > 0 ? (levelData.MaxSpeed - levelData.MinSpeed) / static_cast<float>(carsInLot)
                        : 0;
      _setSpeed(levelData.MinSpeed);
      break;
    case LevelSpeedMode::Default:
      break;
  }
}

void LevelSpeedModes::OnLotCarLeft() {
  // After Stop the mode is Default, so a late car changes nothing.
  if (_mode != LevelSpeedMode::SpeedChangeAtEachLotCarLeave || !_setSpeed) return;
  ++_leftCarsOfLot;
  _setSpeed(_minSpeed + _speedUpValueAtEveryLotCarLeave * static_cast<float>(_leftCarsOfLot));
}

void LevelSpeedModes::Stop() {
  if (engine::Component* owner = _owner.Get(); owner && _speedChangeRoutine) {
    owner->StopCoroutine(_speedChangeRoutine);
  }
  _speedChangeRoutine.Reset();
  _accelerationTween.Kill();
  _accelerationTween.Reset();
  _mode = LevelSpeedMode::Default;
}

// The numbers are copied into the routine, but _isAtMinSpeed and _setSpeed are read from this
// object on each turn, so the object must outlive the routine.
engine::Routine LevelSpeedModes::InstantSpeedChange(float minSpeed, float minSeconds,
                                                    float maxSpeed, float maxSeconds) {
  while (true) {
    if (_isAtMinSpeed) {
      _setSpeed(minSpeed);
      co_await engine::WaitForSeconds{minSeconds};
    } else {
      _setSpeed(maxSpeed);
      co_await engine::WaitForSeconds{maxSeconds};
    }
    _isAtMinSpeed = !_isAtMinSpeed;
  }
}

}  // namespace vantaro
