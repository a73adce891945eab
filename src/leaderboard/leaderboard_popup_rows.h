#pragma once
// Where the leaderboard popup's rows start: the player's row in one of the rival rows' places
// and the rivals ranked consecutively around the player's old rank, never above rank 1; and
// what a rival row reads after it has wrapped round the list while scrolling.
#include <string>
#include <vector>

namespace vantaro::LeaderboardPopupRows {

inline constexpr int kRivalRowCount = 9;

struct Layout {
  int playerIndex = 0;  // the rival row whose place the player's row takes
  std::vector<int>
      rivalRanks;  // one per rival row, top to bottom; the hidden row holds the old rank
};

// The player sits in row new rank - 1 for the top three, else in the fifth row, and never lower
// than the old rank allows (so no row above reads #0).
Layout StartingLayout(int oldRank, int newRank);
// A row's rank after `lap` wraps of the list: nine fewer a lap. Below 1 the row is not shown.
int RankAfterLaps(int startingRank, int lap);
bool IsShownRank(int rank);
// The name the player's row shows: the stored one, else the fresh "user" name given.
std::string PlayerRowName(const std::string& storedName, const std::string& fallbackName);

}  // namespace vantaro::LeaderboardPopupRows
