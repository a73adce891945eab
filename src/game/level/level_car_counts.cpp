#include "src/game/level/level_car_counts.h"

#include <fmt/format.h>

namespace vantaro {

std::optional<std::string> FindCarCountProblem(const std::vector<int>& carCounts,
                                               const std::vector<LotCapacity>& lots) {
  if (carCounts.size() != lots.size()) {
    return fmt::format("{} car counts for {} lots", carCounts.size(), lots.size());
  }
  for (size_t lot = 0; lot < lots.size(); ++lot) {
    const int most = lots[lot].MaxCars();
    if (carCounts[lot] < 1 || carCounts[lot] > most) {
      return fmt::format("lot {} asks for {} cars but holds 1 to {}", lot, carCounts[lot], most);
    }
  }
  return std::nullopt;
}

}  // namespace vantaro
