/*
 * Checks the arithmetic behind the leaderboard popup's rows: which ranks the rivals start with,
 * where the player's row sits, and how a row's label changes each time it wraps. The cases are
 * pure calls with no popup or runtime behind them.
 */
#include "src/leaderboard/leaderboard_popup_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantaro {
namespace {

namespace Rows = LeaderboardPopupRows;

TEST(LeaderboardPopupRows, RivalsAreRankedConsecutivelyAroundThePlayerAndNeverAboveTheTop) {
  // The first rival rank is the old rank less the player's index: 120 - 4 = 116, and 9 - 1 = 8.
  // The index follows the new rank near the top (rank 3 gives 2) and is 4 in the far larger cases.
  const struct {
    int oldRank, newRank, playerIndex;
    std::vector<int> ranks;
  } cases[] = {
      {120,
       100,
       4,
       {116, 117, 118, 119, 120, 121, 122, 123, 124}},  // middle: the hidden row holds 120
      {35316, 30000, 4, {35312, 35313, 35314, 35315, 35316, 35317, 35318, 35319, 35320}},
      {9, 2, 1, {8, 9, 10, 11, 12, 13, 14, 15, 16}},  // new rank 2: the second row
      {1, 1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},         // the top: no #0
      {2, 2, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {3, 1, 0, {3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {4, 3, 2, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const auto& c : cases) {
    const Rows::Layout layout = Rows::StartingLayout(c.oldRank, c.newRank);
    EXPECT_EQ(layout.playerIndex, c.playerIndex) << c.oldRank << " -> " << c.newRank;
    EXPECT_EQ(layout.rivalRanks, c.ranks) << c.oldRank << " -> " << c.newRank;
    for (int rank : layout.rivalRanks) EXPECT_GE(rank, 1);
    // A wrapped row reads nine better a lap, so every lap's labels stay one run without repeats.
    for (int lap = 0; lap < 3; ++lap) {
      for (int i = 1; i < Rows::kRivalRowCount; ++i) {
        EXPECT_EQ(Rows::RankAfterLaps(layout.rivalRanks[i], lap),
                  Rows::RankAfterLaps(layout.rivalRanks[i - 1], lap) + 1);
      }
    }
  }
}

TEST(LeaderboardPopupRows, AWrappedRowDropsNineALapAndHidesBelowTheTop) {
  // Two laps of nine rows take off 18: 35312 - 18 = 35294. One lap takes 5 to -4, which is hidden,
  // but 10 to 1, which is still shown.
  EXPECT_EQ(Rows::RankAfterLaps(35312, 2), 35294);
  EXPECT_FALSE(Rows::IsShownRank(Rows::RankAfterLaps(5, 1)));
  EXPECT_TRUE(Rows::IsShownRank(Rows::RankAfterLaps(10, 1)));
  // An empty name falls back to the second argument; a given name comes back unchanged, markup
  // included.
  EXPECT_EQ(Rows::PlayerRowName("", "user1234567"), "user1234567");
  EXPECT_EQ(Rows::PlayerRowName("<b>me</b>", "user1234567"), "<b>me</b>");
}

}  // namespace
}  // namespace vantaro
