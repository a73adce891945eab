/*
 * Checks how a finished level changes the player's leaderboard rank and score, and how the list of
 * entries is filled. The rule functions are tested first on plain numbers, then the two providers
 * that apply them to player data held in a scratch preference store. Random sources have fixed
 * seeds, and results that depend on a draw are checked as ranges.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/leaderboard/leaderboard_data_provider.h"
#include "src/leaderboard/leaderboard_rank_rules.h"
#include "tests/src/gamecycle/gamecycle_test_support.h"
#include "tests/src/packages/log_capture.h"

namespace vantaro {
namespace {

namespace Rules = LeaderboardRankRules;

// Pairs of level and rank, in rising level order with falling ranks.
const std::vector<LeaderboardRankSpecification> kTargets = {{1, 30000}, {11, 20000}, {21, 5000}};

// Where lowest equals highest the rule must give one exact rank; elsewhere the draw may land
// anywhere between them.
struct TargetCase {
  int level;
  int rank;
  int lowest;  // the new rank lies in [lowest, highest]
  int highest;
};

TEST(LeaderboardRankByTargets, MovesByTheStepBetweenTargetsAndJumpsNearATargetNeverBackwards) {
  // Between targets the step is the rank gap over the level gap: (30000 - 20000) / 10 = 1000, so
  // 35316 becomes 34316. At a target the draw spans 100 ranks around it, 19950 to 20049 for 20000.
  // In the last case 1000 - 1500 would be negative, so the rank is held at 1.
  const TargetCase cases[] = {
      {5, 35316, 34316, 34316},   // between 1 and 11: 1000 a level
      {15, 24000, 22500, 22500},  // between 11 and 21: 1500 a level
      {11, 24000, 19950, 20049},  // at a target, behind it
      {11, 20010, 19950, 20010},  // just behind a target: the draw never sets it back
      {11, 19000, 19000, 19000},  // ahead of the target
      {21, 9000, 4950, 5049},     // the last target counts too
      {30, 9000, 9000, 9000},     // past the last target
      {0, 9000, 9000, 9000},      // before the first
      {15, 1000, 1, 1},           // never better than 1
  };
  engine::Random random(7);
  for (const TargetCase& c : cases) {
    // One draw could land in range by luck, so each case is repeated.
    for (int draw = 0; draw < 50; ++draw) {
      const int rank = Rules::NewRankByLevelTargets(kTargets, c.level, c.rank, random);
      EXPECT_GE(rank, c.lowest) << "level " << c.level << " rank " << c.rank;
      EXPECT_LE(rank, c.highest) << "level " << c.level << " rank " << c.rank;
    }
  }
  // The spread around a target of 40 could reach below 1, so this rank needs the lower bound too.
  EXPECT_EQ(Rules::NewRankByLevelTargets({{1, 40}}, 1, 60, random) >= 1, true)
      << "a target near the top";
  EXPECT_EQ(Rules::NewRankByLevelTargets({}, 5, 300, random), 300);
}

TEST(LeaderboardRankByPoints, StandsJustBehindEveryRivalWithAtLeastAsManyPoints) {
  // Three rivals have at least 500, so that score stands fourth; 501 trails only the 900 and
  // stands second. With 100 the player is behind the whole list, which says nothing about the
  // places after it, so the old rank 35316 stays.
  const std::vector<int> points = {900, 500, 500, 100};
  const struct {
    int score, rank, expected;
  } cases[] = {
      {500, 35316, 4}, {501, 35316, 2}, {901, 35316, 1}, {100, 35316, 35316}, {INT_MAX, 7, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(Rules::NewRankByPoints(points, c.score, c.rank), c.expected) << c.score;
}

TEST(LeaderboardPoints, ParseSkipsEmptyFieldsAndNamesWhatIsNotANumber) {
  std::vector<std::string_view> bad;
  EXPECT_EQ(Rules::ParsePoints(" 900, 500 ,500,\n100,\n\n,", &bad),
            (std::vector<int>{900, 500, 500, 100}));
  EXPECT_TRUE(bad.empty());
  // 99999999999 does not fit an int and is reported like "x3", while the valid numbers on either
  // side are kept.
  EXPECT_EQ(Rules::ParsePoints("12, x3, 99999999999, 4", &bad), (std::vector<int>{12, 4}));
  EXPECT_EQ(bad, (std::vector<std::string_view>{"x3", "99999999999"}));
  EXPECT_TRUE(Rules::ParsePoints("").empty());
}

class LeaderboardProviderTest : public ::testing::Test {
 protected:
  // Each call builds player data afresh over the same scratch store, so a second call shows what a
  // restarted game would read.
  std::unique_ptr<VantaroPlayerData> NewRun() {
    return std::make_unique<VantaroPlayerData>(std::vector<std::string>{"missouri_theme"},
                                               [] { return std::vector<std::string>{}; });
  }
  testing::ScratchPreferences prefs;
  testing::LogCapture log;
  engine::Random random{3};
};

TEST_F(LeaderboardProviderTest, EachWonLevelAddsItsScoreAndMovesTheStoredRankOnce) {
  auto player = NewRun();
  RandomByLevelTargetsProvider provider(player.get(), kTargets);
  EXPECT_EQ(provider.OldRank(), 35316) << "a fresh player";
  EXPECT_EQ(provider.OldScore(), 0);

  // Ranks carry over from row to row: two steps of 1000, then one of 1500 (33316 to 31816).
  // Negative earnings leave the score at 200, and past the last target the rank rests while the
  // score still grows.
  const struct {
    int level, earned, rank, score;
  } levels[] = {
      {2, 120, 34316, 120}, {3, 80, 33316, 200}, {12, -5, 31816, 200}, {40, 10, 31816, 210}};
  for (const auto& l : levels) {
    const int before = player->GetLeaderboardRank();
    provider.LevelFinished(*player, l.earned, l.level, random);
    // After the update the provider still reports the rank from before the level, so old and new
    // can be shown side by side.
    EXPECT_EQ(provider.OldRank(), before);
    EXPECT_EQ(player->GetLeaderboardRank(), l.rank) << "level " << l.level;
    EXPECT_EQ(player->GetLeaderboardScore(), l.score) << "level " << l.level;
  }
  EXPECT_EQ(NewRun()->GetLeaderboardRank(), 31816) << "stored at once";
}

TEST_F(LeaderboardProviderTest, ScoreSaturatesAndRankStaysAtLeastOne) {
  auto player = NewRun();
  RealisticWithPointsProvider provider(player.get(), {900, 500});
  provider.LevelFinished(*player, INT_MAX, 1, random);
  // A plain int sum would overflow here; the score has to stop at INT_MAX.
  provider.LevelFinished(*player, INT_MAX, 2, random);
  EXPECT_EQ(player->GetLeaderboardScore(), INT_MAX);
  EXPECT_EQ(player->GetLeaderboardRank(), 1);
}

TEST_F(LeaderboardProviderTest, ARebuiltRuleStartsFromTheStoredRankAndScore) {
  auto player = NewRun();
  {
    RealisticWithPointsProvider points(player.get(), {900, 500, 100});
    points.LevelFinished(*player, 600, 1, random);
  }
  // A different rule takes over the same player. Its starting rank is 2 because, of 900, 500 and
  // 100, only 900 is at least 600.
  RandomByLevelTargetsProvider rebuilt(player.get(), kTargets);
  EXPECT_EQ(rebuilt.OldRank(), 2);
  EXPECT_EQ(rebuilt.OldScore(), 600);
  // No level has finished under this provider, so the old and new ranks are equal.
  const auto shown = rebuilt.GetLeaderboardData(player.get(), random);
  EXPECT_EQ(shown->OldRank, 2);
  EXPECT_EQ(shown->NewRank, 2);
  EXPECT_EQ(shown->NewScore, 600);
}

TEST(LeaderboardEntries, ThePlayerFirstThenRivalsFromEachListAtMostAsOftenAsItLasts) {
  std::array<LeaderboardEntry, kLeaderboardEntryCount> entries;
  const std::vector<std::string> realistic(32, "Ada Lind");
  const std::vector<std::string> nicknames(32, "Swift Otter");
  engine::Random random(11);
  // Each list holds 32 names for 63 rivals, so the lists may be used up and the rest get generated
  // names.
  FillLeaderboardEntries(entries, "me", realistic, nicknames, {CountryFlag{false, {0xFF0000}}},
                         random);
  EXPECT_EQ(entries[0].PlayerName, "me");
  EXPECT_TRUE(entries[0].PlayerFlag.Empty());
  int realisticCount = 0, nicknameCount = 0, userCount = 0;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const std::string& name = entries[i].PlayerName;
    realisticCount += name == "Ada Lind";
    nicknameCount += name == "Swift Otter";
    // A generated name is "user" plus seven characters, 11 in all.
    userCount += name.rfind("user", 0) == 0 && name.size() == 11;
    EXPECT_FALSE(entries[i].PlayerFlag.Empty());
  }
  EXPECT_LE(realisticCount, 32);
  EXPECT_LE(nicknameCount, 32);
  EXPECT_EQ(realisticCount + nicknameCount + userCount, 63);

  // Empty lists must not be drawn from: every rival falls back to a generated name.
  FillLeaderboardEntries(entries, "", {}, {}, {}, random);  // every list empty
  for (std::size_t i = 1; i < entries.size(); ++i)
    EXPECT_EQ(entries[i].PlayerName.rfind("user", 0), 0u);
}

}  // namespace
}  // namespace vantaro
