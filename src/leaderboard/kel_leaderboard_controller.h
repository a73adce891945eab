#pragma once
// The player's climb past generated rivals after each won level. The rank rule comes from the
// remote "leaderboard_type"; the score and rank live in the progress record ("LeaderboardScore",
// "LeaderboardRank"), so a rebuilt rule goes on from where the player stood.
#include <functional>
#include <memory>
#include <string_view>

#include "src/leaderboard/leaderboard_data_provider.h"
#include "src/leaderboard/leaderboard_type.h"

namespace vantaro {

class KelLeaderboardController {
 public:
  static constexpr std::string_view _leaderboardPointsFilePath = "LeaderboardPoints";

  // None keeps the rule in force; an unknown value logs an error naming "leaderboardType" and
  // keeps it too. A rule is rebuilt from GameConfig's expected ranks or the points asset.
  static void Initialize(LeaderboardType leaderboardType);
  // Once per won level, with the level's total merge score. Nothing happens while the remote
  // rule is None; a rule not built yet is built from the remote type first.
  static void OnLevelFinished(int earnedLeaderboardScore);
  // Whether a won level offers the popup: the remote rule is not None.
  static bool IsActive();
  // Opens the popup; `doAfterLeaderboardPopupClosed` runs when it closes, or at once when there
  // is nothing to show (no rule, no UI), so the caller never waits.
  static void OpenLeaderboardPopup(std::function<void()> doAfterLeaderboardPopupClosed);

  // The rule in force (null before the first initialisation with a real type).
  static const LeaderboardDataProvider* Provider();
  // Drops the rule (tests, a new game run).
  static void Reset();

 private:
  static LeaderboardType RemoteType();
};

}  // namespace vantaro
