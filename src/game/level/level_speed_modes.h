#pragma once
// What the road speed does while one lot is played, by the level's speed mode:
//   InstantSpeedChange           MinSpeed for MinSpeedDuration s, then MaxSpeed for
//                                MaxSpeedDuration s, for ever, starting at the minimum
//   SpeedChangeWithAcceleration  Min -> Max over MinSpeedDuration s and back over
//                                MaxSpeedDuration s, linear, for ever
//   SpeedChangeAtEachLotCarLeave MinSpeed, then one step of (Max - Min) / cars of the lot
//                                for every car that leaves it, so the last car reaches Max
//   Default                      nothing
// Applying the mode for the next lot first stops what ran for the previous one, so two lots'
// sequences never fight over the speed and the per-car steps never pass MaxSpeed.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "src/game/data/level_data.h"

namespace vantaro {

class LevelSpeedModes {
 public:
  using SpeedSetter = std::function<void(float)>;

  // Starts the level's mode for a lot of `carsInLot` cars. The sequence and the tween run on
  // `owner` and end with it.
  void Apply(const LevelData& levelData, int carsInLot, engine::Component& owner,
             SpeedSetter setSpeed);
  // A car left the current lot.
  void OnLotCarLeft();
  void Stop();

  bool IsAtMinSpeed() const { return _isAtMinSpeed; }
  float SpeedUpValueAtEveryLotCarLeave() const { return _speedUpValueAtEveryLotCarLeave; }

 private:
  engine::Routine InstantSpeedChange(float minSpeed, float minSeconds, float maxSpeed,
                                     float maxSeconds);

  LevelSpeedMode _mode = LevelSpeedMode::Default;
  SpeedSetter _setSpeed;
  float _minSpeed = 0;
  bool _isAtMinSpeed = true;
  float _speedUpValueAtEveryLotCarLeave = 0;
  int _leftCarsOfLot = 0;
  engine::Ref<engine::Component> _owner;
  engine::RoutineHandle _speedChangeRoutine;
  engine::Sequence _accelerationTween;
};

}  // namespace vantaro
