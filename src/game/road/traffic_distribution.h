#pragma once
// Run lengths drawn from a distribution vector: (count, lower cumulative bound) pairs, bounds
// ascending. A draw r picks the last entry whose bound lies below r, else the first entry:
// (1, 0), (2, 0.5), (4, 0.8) gives 1 for r in [0, 0.5], 2 for (0.5, 0.8], 4 above.
#include <optional>
#include <string>
#include <string_view>

#include "src/game/data/level_data.h"

namespace vantaro {

// The count for a given draw r in [0, 1], truncated to whole slots (negatives count as 0). An
// empty distribution has nothing to give: throws std::invalid_argument.
int CountForDraw(const DistributionVector& distribution, float r);

// The same with r drawn uniformly in [0, 1] from the engine's generator.
int GetRandomNumberByDistribution(const DistributionVector& distribution);

// Why designer data cannot fill a road with slots, or nothing when it can. `filled` gives the
// run lengths of cars (or cyclists), `empty` those of the gaps: both must hold entries with
// finite, non-negative counts, and between them some entry must yield at least one slot. The
// names say in the message which data is meant ("CarDistribution").
std::optional<std::string> FindUnusableDistributions(const DistributionVector& filled,
                                                     std::string_view filledName,
                                                     const DistributionVector& empty,
                                                     std::string_view emptyName);

}  // namespace vantaro
