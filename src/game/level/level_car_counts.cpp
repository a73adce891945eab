/*
 * Measures lots and compares a level's car counts with them, stopping at the first mismatch.
 */
#include "src/game/level/level_car_counts.h"

#include <fmt/format.h>

#include "src/game/level/level_parts.h"

namespace vantaro {

std::vector<LotCapacity> LotCapacities(const std::vector<std::shared_ptr<LevelLot>>& lots,
                                       bool reverse) {
  std::vector<LotCapacity> capacities;
  for (const auto& lot : lots)
    capacities.push_back({lot->CarCountOfLot(), lot->CarPathCount(reverse)});
  return capacities;
}

std::optional<std::string> FindCarCountProblem(const std::vector<int>& carCounts,
                                               const std::vector<LotCapacity>& lots) {
  // Checked first because the loop below indexes both vectors with the same lot number.
  if (carCounts.size() != lots.size()) {
    return fmt::format("{} car counts for {} lots", carCounts.size(), lots.size());
  }
  for (size_t lot = 0; lot < lots.size(); ++lot) {
    // With 8 slots and 6 paths this is 6, so a count of 7 is refused, as is 0.
    const int most = lots[lot].MaxCars();
    if (carCounts[lot] < 1 || carCounts[lot] > most) {
      return fmt::format("lot {} asks for {} cars but holds 1 to {}", lot, carCounts[lot], most);
    }
  }
  return std::nullopt;
}

}  // namespace vantaro
