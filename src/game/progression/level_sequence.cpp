/*
 * Turns a level number into a list index by arithmetic alone, keeping no state between calls.
 */
#include "src/game/progression/level_sequence.h"

#include <algorithm>

namespace vantaro::LevelSequence {

std::optional<int> EntryIndexAt(int playerLevel, int listLength, int startLevelRepeatWith) {
  if (listLength <= 0) return std::nullopt;
  const int level = std::max(playerLevel, 1);
  const int repeatFrom = std::clamp(startLevelRepeatWith, 1, listLength);
  if (level <= repeatFrom) return (level - 1) % listLength;
  const int cycleLength = listLength - repeatFrom + 1;
  // With L = 10 and R = 5, level 17 gives 4 + 12 % 6 = 4.
  return (repeatFrom - 1) + (level - repeatFrom) % cycleLength;
}

}  // namespace vantaro::LevelSequence
