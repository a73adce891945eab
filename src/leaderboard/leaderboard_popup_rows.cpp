#include "src/leaderboard/leaderboard_popup_rows.h"

#include <algorithm>

namespace vantaro::LeaderboardPopupRows {

Layout StartingLayout(int oldRank, int newRank) {
  oldRank = std::max(oldRank, 1);
  const int wanted = newRank >= 1 && newRank <= 3 ? newRank - 1 : 4;
  Layout layout;
  layout.playerIndex = std::clamp(std::min(wanted, oldRank - 1), 0, kRivalRowCount - 1);
  layout.rivalRanks.resize(kRivalRowCount);
  // Rows above the player lead up to the old rank; rows below follow it.
  for (int i = 0; i < kRivalRowCount; ++i) layout.rivalRanks[i] = oldRank + i - layout.playerIndex;
  // The hidden row is the player's place: it holds the old rank, so when it comes round again
  // (nine ranks better a lap) it fits between its neighbours instead of repeating one.
  return layout;
}

int RankAfterLaps(int startingRank, int lap) { return startingRank - kRivalRowCount * lap; }

bool IsShownRank(int rank) { return rank >= 1; }

std::string PlayerRowName(const std::string& storedName, const std::string& fallbackName) {
  return storedName.empty() ? fallbackName : storedName;
}

}  // namespace vantaro::LeaderboardPopupRows
