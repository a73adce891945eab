/*
 * Scores a won level under a rank rule and gathers what the popup shows. LevelFinished keeps the
 * old rank and score in the provider, writes the new ones to the player and leaves the choice of
 * rank to the subclass's NewRank. GetLeaderboardData later pairs those old values with the
 * player's current ones, so LevelFinished must run first for the popup to show a climb.
 * FillLeaderboardEntries mixes two name lists, made-up names and flags into the rivals.
 */
#include "src/leaderboard/leaderboard_data_provider.h"

#include <fmt/format.h>

#include <climits>

#include "engine/core/random.h"
#include "src/game/player/vantaro_player_data.h"
#include "src/identity/kel_identity_provider.h"
#include "src/leaderboard/leaderboard_rank_rules.h"

namespace vantaro {

LeaderboardDataProvider::LeaderboardDataProvider(const VantaroPlayerData* player) {
  if (!player) return;
  _oldRank = player->GetLeaderboardRank();
  _oldScore = player->GetLeaderboardScore();
}

void LeaderboardDataProvider::LevelFinished(VantaroPlayerData& player, int earnedScore,
                                            int levelNumber, engine::Random& random) {
  // Taken before anything is written to the player, whose record holds the new values afterwards.
  _oldRank = player.GetLeaderboardRank();
  _oldScore = player.GetLeaderboardScore();
  // A negative score is no merge; the stored sum saturates at the int range.
  const long long sum = static_cast<long long>(_oldScore) + (earnedScore > 0 ? earnedScore : 0);
  const int score = sum > INT_MAX ? INT_MAX : (sum < 0 ? 0 : static_cast<int>(sum));
  // The clamped total is turned back into an increment: at 2147483600 with 100 earned, 47 is
  // added.
  player.AddLeaderboardScore(score - _oldScore);
  player.SetLeaderboardRank(
      LeaderboardRankRules::ClampRank(NewRank(levelNumber, _oldRank, score, random)));
}

std::shared_ptr<KelLeaderboardPopupParameters> LeaderboardDataProvider::GetLeaderboardData(
    const VantaroPlayerData* player, engine::Random& random) const {
  auto parameters = std::make_shared<KelLeaderboardPopupParameters>();
  std::vector<CountryFlag> flags;
  for (const CountryData& country : KelIdentityProvider::GetAllCountries())
    flags.push_back(country.flag);
  // The names are drawn from the global random source; the one passed in decides the mix, the
  // made-up numbers and the flags.
  FillLeaderboardEntries(parameters->LeaderboardEntries,
                         player ? player->GetPlayerName() : std::string(),
                         KelIdentityProvider::GetRandomRealisticNameSurname(32),
                         KelIdentityProvider::GetRandomNickname(32), flags, random);
  parameters->OldScore = _oldScore;
  parameters->OldRank = _oldRank;
  // Without a player the new values repeat the old, so the popup shows no change.
  parameters->NewScore = player ? player->GetLeaderboardScore() : _oldScore;
  parameters->NewRank = player ? player->GetLeaderboardRank() : _oldRank;
  return parameters;
}

int RandomByLevelTargetsProvider::NewRank(int levelNumber, int rank, int,
                                          engine::Random& random) const {
  return LeaderboardRankRules::NewRankByLevelTargets(_expectedRanks, levelNumber, rank, random);
}

int RealisticWithPointsProvider::NewRank(int, int rank, int score, engine::Random&) const {
  return LeaderboardRankRules::NewRankByPoints(_leaderboardPointsOrderedByDescendingOrder, score,
                                               rank);
}

void FillLeaderboardEntries(std::array<LeaderboardEntry, kLeaderboardEntryCount>& entries,
                            std::string playerName, const std::vector<std::string>& realisticNames,
                            const std::vector<std::string>& nicknames,
                            const std::vector<CountryFlag>& flags, engine::Random& random) {
  entries[0] = LeaderboardEntry(std::move(playerName), CountryFlag{});
  std::size_t nextRealistic = 0;
  std::size_t nextNickname = 0;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const float r = random.Value();
    std::string name;
    // A draw of 0.2 takes a realistic name; once those run out it falls to the nicknames, then to
    // a made-up user name.
    if (r <= 0.3f && nextRealistic < realisticNames.size()) {
      name = realisticNames[nextRealistic++];
    } else if (r <= 0.6f && nextNickname < nicknames.size()) {
      name = nicknames[nextNickname++];
    } else {
      name = fmt::format("user{}", random.Range(1000000, 9999999));
    }
    CountryFlag flag;
    // With no flags there is no valid index to draw, so the rival keeps the default flag.
    if (!flags.empty())
      flag = flags[static_cast<std::size_t>(random.Range(0, static_cast<int>(flags.size())))];
    entries[i] = LeaderboardEntry(std::move(name), std::move(flag));
  }
}

}  // namespace vantaro
