#pragma once
// Interstitials: counts the ones shown in this run and keeps the two stored times that pace
// them, the time the last one closed ("kelAdInterstitialWatchTimeKey", what the pacing rule
// reads) and the earliest time the next one is allowed ("kelAdNextInterstitialTimeKey").
// Times are stored in UTC (ad_stored_time.h) and compared as durations.
//
// The gaps come from the remote lists "interstitial_intervals_in_seconds" (after a won level)
// and "interstitial_intervals_after_lose_in_seconds"; an empty list falls back to the key's
// built-in list, with a warning. A stored time that does not read, or lies further ahead than
// the longest gap, counts as absent (an interstitial is due), with a warning.
#include <functional>
#include <string_view>
#include <vector>

#include "src/packages/ad/kel_ad_type_controller_base.h"

namespace vantaro {

class KelAdInterstitialController final : public KelAdTypeControllerBase {
 public:
  static constexpr std::string_view NextInterstitialPrefKey = "kelAdNextInterstitialTimeKey";
  static constexpr std::string_view InterstitialWatchTimePrefKey = "kelAdInterstitialWatchTimeKey";

  // What the pacing reads from the rest of the game: whether the player won the level just
  // played (the progress record's flag), and the remote values.
  struct PacingValues {
    std::vector<int> winIntervals;   // "interstitial_intervals_in_seconds"
    std::vector<int> loseIntervals;  // "interstitial_intervals_after_lose_in_seconds"
    int firstInterstitialLevel = 0;  // "first_interstitial_level"
  };
  struct PacingSource {
    std::function<bool()> latestLevelWon;
    std::function<PacingValues()> values;
  };
  // The game's: the progress record, and the remote values (their built-in defaults without a
  // remote component).
  static PacingSource GamePacingSource();

  void LoadAd() override;
  void StartAd() override;
  void DisposeController() override;

  // Resets the cooldown: the pacing rule counts its gap from now, and the next allowed time
  // is now plus the next gap.
  void SetInterstitialCooldown();
  // The gap the next interstitial needs, in seconds.
  int GetNextInterstitialWaitTime() const;
  int NumberOfInterstitialAdsShown() const { return _numberOfInterstitialAdsShown; }
  double SecondsPassedUntilLatestInterstitialWatch() const;
  // The pacing rule at the end of the level with this number (the one just played).
  bool IsInterstitialDueAfterLevel(int playedLevelNumber) const;

 protected:
  void Initialize() override;
  void SubscribeToAdapter() override;
  void OnAdStarted() override;
  void OnAdFinished() override;

 private:
  friend class KelAdTypeControllerBase;
  KelAdInterstitialController(KelAdAdapterBase& adapter, PacingSource source)
      : KelAdTypeControllerBase(adapter), _source(std::move(source)) {}

  // The remote values with every list filled: an empty one is replaced by its built-in list.
  PacingValues Values() const;
  bool LatestLevelWon() const;
  int GetNextInterstitialWaitTime(const PacingValues& values) const;
  double SecondsPassedUntilLatestInterstitialWatch(const PacingValues& values) const;

  PacingSource _source;
  int _numberOfInterstitialAdsShown = 0;
};

}  // namespace vantaro
