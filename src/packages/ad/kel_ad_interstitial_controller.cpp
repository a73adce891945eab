/*
 * Runs the interstitial format through the adapter and decides whether one is due after a level.
 * Closing an ad stores the time in the player prefs, and IsInterstitialDueAfterLevel later
 * compares the time passed with the current gap. The gap comes from the win or lose list, at the
 * position given by the number of ads shown. The lists are read from the pacing source at each
 * decision, with built-in values standing in for empty ones. StartAd does not check the pacing, so
 * callers ask first.
 */
#include "src/packages/ad/kel_ad_interstitial_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "src/game/progression/vantaro_game_manager.h"
#include "src/logger/kel_logger.h"
#include "src/packages/ad/ad_stored_time.h"
#include "src/packages/ad/interstitial_pacing.h"
#include "src/packages/remoteconfig/remote_data_access_controller.h"
#include "src/packages/remoteconfig/remote_keys.h"
#include "src/packages/remoteconfig/remote_value_text.h"
#include "src/playerdata/kel_player_data_manager.h"

namespace vantaro {
namespace {

std::string_view IntervalKey(bool afterWin) {
  return afterWin ? RemoteKeys::kInterstitialIntervals
                  : RemoteKeys::kInterstitialIntervalsAfterLose;
}

std::vector<int> BuiltInList(std::string_view key) {
  const RemoteConfigDefaults& defaults =
      RemoteDataAccessController::DefaultRemoteValuesDictionary();
  const auto found = defaults.find(key);
  // A missing key and a text that does not parse both give an empty list, which
  // GetNextInterstitialWaitTime turns into a gap of 0 seconds.
  if (found == defaults.end()) return {};
  return RemoteValueText::ParseList<int>(found->second, &RemoteValueText::ParseInt)
      .value_or(std::vector<int>{});
}

int BuiltInInt(std::string_view key) {
  const RemoteConfigDefaults& defaults =
      RemoteDataAccessController::DefaultRemoteValuesDictionary();
  const auto found = defaults.find(key);
  return found == defaults.end() ? 0 : RemoteValueText::ParseInt(found->second).value_or(0);
}

// The stored time under a key; none when absent, or (with a warning) when it does not read.
std::optional<double> StoredTime(std::string_view key) {
  const std::string text = KelPlayerDataManager::GetStringPlayerPref(key);
  // An empty text is the ordinary case of no ad watched yet, so it gets no warning; only text that
  // fails to decode does.
  if (text.empty()) return std::nullopt;
  std::optional<double> time = AdStoredTime::Decode(text);
  if (!time) {
    KelLogger::Log(fmt::format("The stored time under {0} ('{1}') is not a time; it counts as "
                               "absent, so an interstitial is due",
                               key, text),
                   KelLogger::LogType::Warning);
  }
  return time;
}

}  // namespace

void KelAdInterstitialController::Initialize() {
  LogDebug("[ADTEST: ADINTERSTITIALCONTROLLER] Initialize Interstitial");
  KelAdTypeControllerBase::Initialize();
}

void KelAdInterstitialController::SubscribeToAdapter() {
  ListenToFormat(AdAdapter.InterstitialLoaded, AdAdapter.InterstitialStarted,
                 AdAdapter.InterstitialFinished, AdAdapter.InterstitialStatusChanged);
}

void KelAdInterstitialController::LoadAd() {
  LogDebug("[ADTEST: ADINTERSTITIALCONTROLLER] Load Interstitial");
  AdAdapter.LoadInterstitial();
}

void KelAdInterstitialController::StartAd() {
  LogDebug("[ADTEST: ADINTERSTITIALCONTROLLER] Try Start Interstitial");
  LogDebug("[ADTEST: ADINTERSTITIALCONTROLLER] Start Interstitial");
  AdAdapter.StartInterstitial();
}

void KelAdInterstitialController::DisposeController() {
  LogDebug("[ADTEST: ADINTERSTITIALCONTROLLER] Disposing");
  AdAdapter.DisposeInterstitials();
}

void KelAdInterstitialController::OnAdStarted() {
  // Counted at the start, so the cooldown set when this ad closes already uses the next entry:
  // after the first ad of a run the count is 1, which picks the second gap.
  ++_numberOfInterstitialAdsShown;
  KelAdTypeControllerBase::OnAdStarted();
}

void KelAdInterstitialController::OnAdFinished() {
  KelAdTypeControllerBase::OnAdFinished();
  // The gap is measured from the close of the ad, so the time spent watching it does not count
  // towards the next one.
  SetInterstitialCooldown();
}

// Pacing.

KelAdInterstitialController::PacingSource KelAdInterstitialController::GamePacingSource() {
  PacingSource source;
  source.latestLevelWon = [] {
    const VantaroGameManager* manager = VantaroGameManager::Instance();
    // Without a manager or player data the level counts as won, so the win list applies.
    return !manager || !manager->vantaroPlayerData ||
           manager->vantaroPlayerData->PlayerHasWonLatestLevel;
  };
  source.values = [] {
    PacingValues values;
    // Looked up on each call, so the built-in values are used only while no remote controller
    // exists, and later remote changes take effect at the next decision.
    if (const RemoteDataAccessController* remote = RemoteDataAccessController::Instance()) {
      values.winIntervals = remote->GetInterstitialSequence();
      values.loseIntervals = remote->GetInterstitialLoseSequence();
      values.firstInterstitialLevel = remote->GetFirstInterstitialLevel();
    } else {
      values.winIntervals = BuiltInList(IntervalKey(true));
      values.loseIntervals = BuiltInList(IntervalKey(false));
      values.firstInterstitialLevel = BuiltInInt(RemoteKeys::kFirstInterstitialLevel);
    }
    return values;
  };
  return source;
}

KelAdInterstitialController::PacingValues KelAdInterstitialController::Values() const {
  // A source without a values function gives empty lists, which the loop below fills from the
  // built-in ones.
  PacingValues values = _source.values ? _source.values() : PacingValues{};
  for (bool afterWin : {true, false}) {
    // A reference, so the replacement below changes `values` itself.
    std::vector<int>& list = afterWin ? values.winIntervals : values.loseIntervals;
    if (!list.empty()) continue;
    KelLogger::Log(fmt::format("The interstitial interval list {0} is empty; its built-in "
                               "intervals are used",
                               IntervalKey(afterWin)),
                   KelLogger::LogType::Warning);
    // If the built-in list is empty too, the list stays empty and the gap becomes 0.
    list = BuiltInList(IntervalKey(afterWin));
  }
  return values;
}

bool KelAdInterstitialController::LatestLevelWon() const {
  return !_source.latestLevelWon || _source.latestLevelWon();
}

int KelAdInterstitialController::GetNextInterstitialWaitTime(const PacingValues& values) const {
  const std::vector<int>& intervals = LatestLevelWon() ? values.winIntervals : values.loseIntervals;
  // With win gaps {60, 90} and three ads shown, a won level waits 90 seconds. The caller passes
  // the values in, so one decision works from a single reading of the source.
  return InterstitialPacing::IntervalAt(intervals, _numberOfInterstitialAdsShown).value_or(0);
}

int KelAdInterstitialController::GetNextInterstitialWaitTime() const {
  return GetNextInterstitialWaitTime(Values());
}

void KelAdInterstitialController::SetInterstitialCooldown() {
  const int wait = GetNextInterstitialWaitTime();
  LogDebug(fmt::format("Setting interstitial cooldown for {0} seconds later.", wait));
  // One clock reading serves both stored times: at 1000 with a wait of 90, they are 1090 and 1000.
  // The due check reads only the watch time and picks its gap afresh, so a loss after this ad can
  // change the wait.
  const double now = engine::Time::WallNow();
  KelPlayerDataManager::SetStringPlayerPref(NextInterstitialPrefKey,
                                            AdStoredTime::Encode(now + wait));
  KelPlayerDataManager::SetStringPlayerPref(InterstitialWatchTimePrefKey,
                                            AdStoredTime::Encode(now));
}

double KelAdInterstitialController::SecondsPassedUntilLatestInterstitialWatch(
    const PacingValues& values) const {
  // The longest gap of both lists is the limit, because the list in use may have changed since the
  // time was stored. Starting at 0 keeps negative entries from lowering it.
  int longest = 0;
  for (const std::vector<int>* list : {&values.winIntervals, &values.loseIntervals}) {
    for (int gap : *list) longest = std::max(longest, gap);
  }
  const double now = engine::Time::WallNow();
  const std::optional<double> watched = StoredTime(InterstitialWatchTimePrefKey);
  // Only the warning is decided here; SecondsSince applies the same limit to the result. With a
  // longest gap of 90, a time 100 s ahead is reported and counts as never, while one 90 s ahead
  // gives -90.
  if (watched && *watched - now > longest) {
    KelLogger::Log(fmt::format("The stored time under {0} is {1:.0f} s ahead of the clock; it "
                               "counts as absent, so an interstitial is due",
                               InterstitialWatchTimePrefKey, *watched - now),
                   KelLogger::LogType::Warning);
  }
  return InterstitialPacing::SecondsSince(watched, now, longest);
}

double KelAdInterstitialController::SecondsPassedUntilLatestInterstitialWatch() const {
  return SecondsPassedUntilLatestInterstitialWatch(Values());
}

bool KelAdInterstitialController::IsInterstitialDueAfterLevel(int playedLevelNumber) const {
  // Read once and passed to both helpers, so the gap and the longest gap come from the same lists.
  const PacingValues values = Values();
  // IsDue repeats this test; returning early spares the stored time's lookup and its warnings on
  // levels that cannot show an ad. With a first level of 3, level 3 stops here and level 4 goes
  // on.
  if (playedLevelNumber <= values.firstInterstitialLevel) return false;
  return InterstitialPacing::IsDue(playedLevelNumber, values.firstInterstitialLevel,
                                   GetNextInterstitialWaitTime(values),
                                   SecondsPassedUntilLatestInterstitialWatch(values));
}

}  // namespace vantaro
