/*
 * Tests a level record against its defaults; one tested field that differs makes it count as
 * filled in.
 */
#include "src/game/data/level_data.h"

namespace vantaro {

bool LevelData::IsUnInitialized() const {
  // A new tuning field needs its own test in this chain.
  return SpeedChangeMode == LevelSpeedMode::Default && LevelName.empty() && CarCount.empty() &&
         MinSpeed == 0 && MinSpeedDuration == 0 && MaxSpeed == 0 && MaxSpeedDuration == 0 &&
         ComboFillAmountPerCarJoin == 0 && !_isLooped && SpawnSequenceText.empty() &&
         TrafficFlowSpeed == 0 && AccelerationAmount == 0 && MaxMovementSpeed == 0 &&
         MaxMoveBackSpeed == 0 && CoinSpawnProbability == 0 && EmptySpaceDistribution.empty() &&
         CarDistribution.empty();
}

}  // namespace vantaro
