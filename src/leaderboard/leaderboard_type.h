#pragma once
#include <cstdint>

namespace vantaro {

// The remote rule that moves the player's rank after a won level.
enum class LeaderboardType : std::uint8_t {
  None = 0,
  RandomByLevelTargets = 1,
  RealisticWithPoints = 2
};

}  // namespace vantaro
