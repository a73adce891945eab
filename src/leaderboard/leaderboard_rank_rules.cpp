/*
 * Works out ranks, where a smaller number is better, and reads the points table from text. One
 * rule steers towards ranks expected at given levels; the other finds the score's place in a
 * descending points list. Both return through ClampRank and keep the old rank when the table has
 * no answer.
 */
#include "src/leaderboard/leaderboard_rank_rules.h"

#include <charconv>
#include <climits>

#include "engine/core/random.h"

namespace vantaro::LeaderboardRankRules {

int ClampRank(long long rank) {
  if (rank < 1) return 1;
  if (rank > INT_MAX) return INT_MAX;
  return static_cast<int>(rank);
}

int NewRankByLevelTargets(const std::vector<LeaderboardRankSpecification>& expectedRanks,
                          int levelNumber, int rank, engine::Random& random) {
  const LeaderboardRankSpecification* exact = nullptr;
  for (const LeaderboardRankSpecification& entry : expectedRanks) {
    // There is no break, so the last of duplicate entries wins.
    if (entry.LevelNumber == levelNumber) exact = &entry;
  }
  if (exact) {
    const int expected = exact->ExpectedRankAtLevelNumber;
    if (rank <= expected) return ClampRank(rank);
    // The draw near the target never puts the player behind where they stood.
    const long long drawn = static_cast<long long>(expected) - 50 + random.Range(0, 100);
    // For a target of 1000 the draw runs from 950 to 1049: rank 5000 takes it, while rank 1010
    // beats a draw of 1030 and stays.
    return ClampRank(drawn < rank ? drawn : rank);
  }
  for (std::size_t i = 0; i + 1 < expectedRanks.size(); ++i) {
    const LeaderboardRankSpecification& from = expectedRanks[i];
    const LeaderboardRankSpecification& to = expectedRanks[i + 1];
    if (from.LevelNumber < levelNumber && levelNumber < to.LevelNumber) {
      // Strict bounds keep the divisor at 2 or more. From rank 1000 at level 10 to 500 at level 20
      // the step is 50, so rank 800 becomes 750.
      const long long step =
          (static_cast<long long>(from.ExpectedRankAtLevelNumber) - to.ExpectedRankAtLevelNumber) /
          (static_cast<long long>(to.LevelNumber) - from.LevelNumber);
      return ClampRank(static_cast<long long>(rank) - step);
    }
  }
  return ClampRank(rank);
}

int NewRankByPoints(const std::vector<int>& pointsDescending, int score, int rank) {
  for (std::size_t i = 0; i < pointsDescending.size(); ++i) {
    // With 900, 500, 100 a score of 600 gives rank 2, and 500 gives 3, as a tie does not pass. The
    // list must already be descending; ParsePoints keeps the text's order.
    if (pointsDescending[i] < score) return ClampRank(static_cast<long long>(i) + 1);
  }
  return ClampRank(rank);
}

std::vector<int> ParsePoints(std::string_view text, std::vector<std::string_view>* badFields) {
  std::vector<int> points;
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view field = text.substr(start, end - start);
    while (!field.empty() && isBlank(field.front())) field.remove_prefix(1);
    while (!field.empty() && isBlank(field.back())) field.remove_suffix(1);
    if (!field.empty()) {
      int value = 0;
      const auto [rest, error] = std::from_chars(field.data(), field.data() + field.size(), value);
      // The whole field must fit an int: 12a and an overflowing number both count as bad.
      if (error == std::errc() && rest == field.data() + field.size()) {
        points.push_back(value);
      } else if (badFields) {
        badFields->push_back(field);
      }
    }
    start = end + 1;
  }
  return points;
}

}  // namespace vantaro::LeaderboardRankRules
