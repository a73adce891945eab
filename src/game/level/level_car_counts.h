#pragma once
// Whether a level's car counts fit its lots: one count per lot, each from 1 to what the lot
// can hold (its car slots and its exit paths of the kind the level drives, whichever is
// fewer). A count the lot cannot hold would leave cars without a path or a level that can
// never be cleared.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantaro {

struct LotCapacity {
  int slots = 0;
  int paths = 0;
  int MaxCars() const { return slots < paths ? slots : paths; }
};

class LevelLot;

// What each lot can hold in a level driven one way or the other.
std::vector<LotCapacity> LotCapacities(const std::vector<std::shared_ptr<LevelLot>>& lots,
                                       bool reverse);

// None when they fit; otherwise what is wrong, naming the lot ("lot 1 asks for 9 cars but
// holds 1 to 6").
std::optional<std::string> FindCarCountProblem(const std::vector<int>& carCounts,
                                               const std::vector<LotCapacity>& lots);

}  // namespace vantaro
