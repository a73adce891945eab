#pragma once
// The fixed traffic pattern of a level: slots separated by '-', "1" a car and anything else an
// empty slot. "1-0-0-1-1-0" is car, gap, gap, car, car, gap, repeating.
#include <string>
#include <string_view>
#include <vector>

namespace vantaro {

// The tokens of a pattern text, empty ones kept: "" gives one empty slot.
std::vector<std::string> ConstructSpawnPattern(std::string_view spawnSequenceText);

inline bool IsCarSlot(std::string_view token) { return token == "1"; }

}  // namespace vantaro
