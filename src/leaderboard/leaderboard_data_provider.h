#pragma once
// A rank rule over the player's stored score and rank. It keeps the rank and score from before
// the latest won level for the popup; a provider made anew starts them from the stored values,
// so switching rules never shows a player at rank 0.
#include <memory>
#include <vector>

#include "src/game/data/leaderboard_data.h"
#include "src/leaderboard/kel_leaderboard_popup_parameters.h"

namespace engine {
class Random;
}

namespace vantaro {

class VantaroPlayerData;

class LeaderboardDataProvider {
 public:
  explicit LeaderboardDataProvider(const VantaroPlayerData* player);
  virtual ~LeaderboardDataProvider() = default;

  // Adds the level's merge score (saturating, never below 0) and stores the new rank (never
  // better than 1).
  void LevelFinished(VantaroPlayerData& player, int earnedScore, int levelNumber,
                     engine::Random& random);
  // The 64 entries (the player first, rivals drawn from the identity lists) and both scores
  // and ranks.
  std::shared_ptr<KelLeaderboardPopupParameters> GetLeaderboardData(const VantaroPlayerData* player,
                                                                    engine::Random& random) const;

  int OldRank() const { return _oldRank; }
  int OldScore() const { return _oldScore; }

 protected:
  virtual int NewRank(int levelNumber, int rank, int score, engine::Random& random) const = 0;

 private:
  int _oldRank = 0;
  int _oldScore = 0;
};

class RandomByLevelTargetsProvider : public LeaderboardDataProvider {
 public:
  RandomByLevelTargetsProvider(const VantaroPlayerData* player,
                               std::vector<LeaderboardRankSpecification> expectedRanks)
      : LeaderboardDataProvider(player), _expectedRanks(std::move(expectedRanks)) {}

 protected:
  int NewRank(int levelNumber, int rank, int score, engine::Random& random) const override;

 private:
  std::vector<LeaderboardRankSpecification> _expectedRanks;
};

class RealisticWithPointsProvider : public LeaderboardDataProvider {
 public:
  RealisticWithPointsProvider(const VantaroPlayerData* player, std::vector<int> pointsDescending)
      : LeaderboardDataProvider(player),
        _leaderboardPointsOrderedByDescendingOrder(std::move(pointsDescending)) {}

 protected:
  int NewRank(int levelNumber, int rank, int score, engine::Random& random) const override;

 private:
  std::vector<int> _leaderboardPointsOrderedByDescendingOrder;
};

// The rivals' entries: entry 0 the player (no flag), then 63 rivals: realistic names with
// chance 0.3 and nicknames up to 0.6 while each list lasts, else "user" and seven digits; each
// with a random country's flag.
void FillLeaderboardEntries(std::array<LeaderboardEntry, kLeaderboardEntryCount>& entries,
                            std::string playerName, const std::vector<std::string>& realisticNames,
                            const std::vector<std::string>& nicknames,
                            const std::vector<CountryFlag>& flags, engine::Random& random);

}  // namespace vantaro
