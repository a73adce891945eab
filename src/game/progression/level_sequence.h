#pragma once
// Which entry of the level list a level number plays. The list plays once from its first entry;
// after its last one, play goes on from entry R (the list's "start level repeat with") and
// cycles through entries R..L for ever. With L = 10 and R = 5: levels 1..10 give entries
// 1..10, level 11 entry 5, level 16 entry 10, level 17 entry 5 again.
#include <optional>

namespace vantaro::LevelSequence {

// The 0-based entry index for a 1-based level number, or none for an empty list. R outside
// [1, L] is taken as the nearest end (a remote list may be shorter than the designer's R), and
// a level number below 1 as 1 (the store can be edited by hand).
std::optional<int> EntryIndexAt(int playerLevel, int listLength, int startLevelRepeatWith);

}  // namespace vantaro::LevelSequence
