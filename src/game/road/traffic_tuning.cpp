#include "src/game/road/traffic_tuning.h"

#include "src/gamecycle/kel_game_controller.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"

namespace vantaro {

TrafficTuning TrafficTuning::FromRemote(const RemoteDataAccessController& remote, int levelNumber) {
  TrafficTuning tuning;
  tuning.levelNumber = levelNumber;
  tuning.emptySpaceDistributionType = remote.GetEmptySpaceDistributionType();
  tuning.comboType = remote.GetComboType();
  tuning.comboItemSpawnChances = {remote.GetComboItemSpawnChancesInSingleSpace(),
                                  remote.GetComboItemSpawnChancesInDoubleSpace(),
                                  remote.GetComboItemSpawnChancesInTripleSpace()};
  tuning.comboItemSpawnChanceChangeInterval = remote.GetComboItemSpawnChanceChangeInterval();
  return tuning;
}

TrafficTuning TrafficTuning::FromGame() {
  const int level = KelGameController::CurrentLevelValue();
  if (const RemoteDataAccessController* remote = RemoteDataAccessController::Instance()) {
    return FromRemote(*remote, level);
  }
  // Before remote values are in force every getter reads its key's built-in default, and a
  // controller that is in no scene reads nothing else.
  const RemoteDataAccessController builtIn;
  return FromRemote(builtIn, level);
}

}  // namespace vantaro
