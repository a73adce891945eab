#pragma once
// The designer's climb: at a level number the player should stand at about a rank. The list is
// written in ascending level order; the leaderboard reads it between and at those levels.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/assets/field_list.h"

namespace vantaro {

struct LeaderboardRankSpecification {
  int LevelNumber = 0;
  int ExpectedRankAtLevelNumber = 0;

  friend bool operator==(const LeaderboardRankSpecification&,
                         const LeaderboardRankSpecification&) = default;

  static void Describe(engine::FieldList<LeaderboardRankSpecification>& fields) {
    fields.Add("LevelNumber", &LeaderboardRankSpecification::LevelNumber)
        .Add("ExpectedRankAtLevelNumber", &LeaderboardRankSpecification::ExpectedRankAtLevelNumber);
  }
};

struct LeaderboardData {
  std::vector<LeaderboardRankSpecification> _expectedRanks;

  const std::vector<LeaderboardRankSpecification>& ExpectedRanks() const { return _expectedRanks; }

  static void Describe(engine::FieldList<LeaderboardData>& fields) {
    fields.Add("_expectedRanks", &LeaderboardData::_expectedRanks);
  }
};

}  // namespace vantaro

template <>
struct std::hash<vantaro::LeaderboardRankSpecification> {
  std::size_t operator()(const vantaro::LeaderboardRankSpecification& s) const noexcept {
    const std::size_t level = std::hash<int>{}(s.LevelNumber);
    return level ^ (std::hash<int>{}(s.ExpectedRankAtLevelNumber) + 0x9e3779b9 + (level << 6) +
                    (level >> 2));
  }
};
