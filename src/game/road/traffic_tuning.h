#pragma once
// What a traffic road reads from the rest of the game when it starts: the player's level
// number and the remote tuning of gaps and combo items. The game reads them afresh for every
// level; tests write their own.
#include <array>
#include <cstdint>
#include <vector>

namespace vantaro {

class RemoteDataAccessController;

struct TrafficTuning {
  int levelNumber = 1;
  std::uint8_t emptySpaceDistributionType = 0;  // an EmptySpaceDistributionType by number
  std::uint8_t comboType = 0;                   // a ComboType by number
  // Percentages for gaps of 1, 2 and 3 slots.
  std::array<std::vector<float>, 3> comboItemSpawnChances;
  int comboItemSpawnChanceChangeInterval = 0;

  static TrafficTuning FromRemote(const RemoteDataAccessController& remote, int levelNumber);
  // The level cycle's level number and the scene's remote values (their built-in defaults when
  // no RemoteDataAccessController is loaded).
  static TrafficTuning FromGame();
};

}  // namespace vantaro
