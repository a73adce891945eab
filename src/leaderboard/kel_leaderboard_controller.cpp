/*
 * Keeps one rank rule for the whole process and applies it after won levels. Initialize builds the
 * rule from the player's record and either the points asset or the configured ranks.
 * OnLevelFinished builds it when missing and lets it update the player, and OpenLeaderboardPopup
 * shows the change it recorded. The remote type is read anew each time to decide whether a won
 * level counts at all. Finishing the level must come before opening the popup, or the popup shows
 * the earlier state.
 */
#include "src/leaderboard/kel_leaderboard_controller.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "src/game/catalogs/game_config.h"
#include "src/game/player/player_record.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/gamecycle/kel_game_controller.h"
#include "src/identity/identity_assets.h"
#include "src/leaderboard/leaderboard_rank_rules.h"
#include "src/logger/kel_logger.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/remote_keys.h"
#include "src/packages/remoteconfig/remote_value_text.h"
#include "src/ui_frames/kel_ui_controller.h"

namespace vantaro {

namespace {

// Held in a function-local static and returned by reference, so callers can replace or clear the
// owned rule in place.
std::unique_ptr<LeaderboardDataProvider>& ActiveLeaderboardProvider() {
  static std::unique_ptr<LeaderboardDataProvider> provider;
  return provider;
}

std::vector<int> LoadLeaderboardPoints() {
  const auto text = IdentityAssets::ReadText(
      fmt::format("{}.txt", KelLeaderboardController::_leaderboardPointsFilePath));
  if (!text) return {};
  std::vector<std::string_view> badFields;
  std::vector<int> points = LeaderboardRankRules::ParsePoints(*text, &badFields);
  // The bad fields are views into the text, so they must be used before it goes out of scope.
  if (!badFields.empty()) {
    LogWarning(
        fmt::format("LeaderboardPoints: {} fields are not numbers and are skipped (first '{}')",
                    badFields.size(), badFields.front()));
  }
  return points;
}

}  // namespace

void KelLeaderboardController::Initialize(LeaderboardType leaderboardType) {
  const VantaroPlayerData* player = PlayerRecord::Current();
  switch (leaderboardType) {
    case LeaderboardType::None:
      return;
    case LeaderboardType::RealisticWithPoints:
      ActiveLeaderboardProvider() =
          std::make_unique<RealisticWithPointsProvider>(player, LoadLeaderboardPoints());
      return;
    case LeaderboardType::RandomByLevelTargets: {
      const GameConfig* config = GameConfig::Instance();
      // Without a GameConfig the rule gets an empty list, and a rank of 1 or more then stays as it
      // is.
      ActiveLeaderboardProvider() = std::make_unique<RandomByLevelTargetsProvider>(
          player, config ? config->LeaderboardData().ExpectedRanks()
                         : std::vector<LeaderboardRankSpecification>{});
      return;
    }
  }
  // Reached only by a value matching no case, since the cases all return.
  LogError(fmt::format("leaderboardType out of range: {}; the leaderboard rule stays",
                       static_cast<int>(leaderboardType)));
}

void KelLeaderboardController::OnLevelFinished(int earnedLeaderboardScore) {
  const LeaderboardType type = RemoteType();
  if (type == LeaderboardType::None) return;
  // Only a missing rule is built; one in force stays even if the remote type has changed since.
  if (!ActiveLeaderboardProvider()) Initialize(type);
  VantaroPlayerData* player = PlayerRecord::Current();
  if (!ActiveLeaderboardProvider() || !player) return;
  ActiveLeaderboardProvider()->LevelFinished(*player, earnedLeaderboardScore,
                                             KelGameController::CurrentLevelValue(),
                                             engine::GlobalRandom());
  LogDebug(fmt::format("Leaderboard: merge score {} gives rank {} (was {}), score {}",
                       earnedLeaderboardScore, player->GetLeaderboardRank(),
                       ActiveLeaderboardProvider()->OldRank(), player->GetLeaderboardScore()));
}

bool KelLeaderboardController::IsActive() { return RemoteType() != LeaderboardType::None; }

void KelLeaderboardController::OpenLeaderboardPopup(
    std::function<void()> doAfterLeaderboardPopupClosed) {
  KelUIController* ui = KelUIController::Instance();
  // Nothing is built here: without an earlier Initialize or OnLevelFinished the callback runs at
  // once.
  if (!ActiveLeaderboardProvider() || !ui) {
    if (doAfterLeaderboardPopupClosed) doAfterLeaderboardPopupClosed();
    return;
  }
  auto parameters = ActiveLeaderboardProvider()->GetLeaderboardData(PlayerRecord::Current(),
                                                                    engine::GlobalRandom());
  parameters->DoAfterLeaderboardPopupClosed = std::move(doAfterLeaderboardPopupClosed);
  ui->OpenPopupWithParameters(std::move(parameters));
}

const LeaderboardDataProvider* KelLeaderboardController::Provider() {
  return ActiveLeaderboardProvider().get();
}

void KelLeaderboardController::Reset() { ActiveLeaderboardProvider().reset(); }

LeaderboardType KelLeaderboardController::RemoteType() {
  int value = 0;
  if (const RemoteDataAccessController* remote = RemoteDataAccessController::Instance()) {
    value = remote->GetLeaderboardType();
  } else {
    const RemoteConfigDefaults& defaults =
        RemoteDataAccessController::DefaultRemoteValuesDictionary();
    const auto it = defaults.find(RemoteKeys::kLeaderboardType);
    // A default that is no number counts as 0, and just the low byte is kept: 257 becomes 1.
    if (it != defaults.end()) value = RemoteValueText::ParseInt(it->second).value_or(0) & 0xFF;
  }
  // Numbers above RealisticWithPoints count as None, which turns the leaderboard off.
  return value <= static_cast<int>(LeaderboardType::RealisticWithPoints)
             ? static_cast<LeaderboardType>(value)
             : LeaderboardType::None;
}

}  // namespace vantaro
