#pragma once
// How far the player's rank moves after a won level, by either of the remote rules. Pure, so
// the rules can be read and tested apart from the stored record. Rank 1 is the top.
#include <string_view>
#include <vector>

#include "src/game/data/leaderboard_data.h"

namespace engine {
class Random;
}

namespace vantaro::LeaderboardRankRules {

// By the designer's targets: at a listed level (every entry counts, the last one too) a rank
// behind the target jumps to a draw within 50 of it, never worse than before; between two
// listed levels the rank moves by their step per level; past the last listed level it stays.
int NewRankByLevelTargets(const std::vector<LeaderboardRankSpecification>& expectedRanks,
                          int levelNumber, int rank, engine::Random& random);

// By the rivals' points (highest first; index i is rank i + 1): just behind every rival with at
// least as many points; the rank stays while no rival has fewer.
int NewRankByPoints(const std::vector<int>& pointsDescending, int score, int rank);

// Ranks are never better than 1.
int ClampRank(long long rank);

// The points asset: integers between commas, spaces allowed. Empty fields (a trailing comma, a
// blank line) are skipped; a field that is not a number is skipped and named in `badFields`.
std::vector<int> ParsePoints(std::string_view text,
                             std::vector<std::string_view>* badFields = nullptr);

}  // namespace vantaro::LeaderboardRankRules
