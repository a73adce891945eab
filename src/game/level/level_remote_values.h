#pragma once
// The remote tuning a level reads: through RemoteDataAccessController when the game has one,
// else the built-in defaults (a level played outside the game: tools, tests).
#include <string>
#include <vector>

namespace vantaro {

struct LevelRemoteValues {
  static std::string InputType();
  static std::vector<float> UniqueLevelSpeeds();
  static int MissionSystemType();
  // The remote lot car counts of a level, one per lot.
  static bool TryGetCarCountOfLevel(const std::string& levelName, std::vector<int>& carCounts);
};

}  // namespace vantaro
