#pragma once
// The heaviest shipped level (two lots of 8 and 7 cars) as the benchmarks that play one find it.

// Its number in the default level order.
inline constexpr int kHeaviestLevelNumber = 106;
