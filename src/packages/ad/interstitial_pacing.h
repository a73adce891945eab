#pragma once
// The rule that paces interstitials at the end of a level. An interstitial is shown when the
// level just played is past "first_interstitial_level" and more seconds than the listed gap
// have passed since the last one closed; the n-th gap of a run is entry n of the list (the win
// list after a won level, the lose list after a lost one), its last entry repeating.
#include <optional>
#include <vector>

namespace vantaro::InterstitialPacing {

// Entry min(shownCount, length − 1); none for an empty list.
std::optional<int> IntervalAt(const std::vector<int>& intervals, int shownCount);

// Strictly past the first level and strictly more seconds than the gap.
bool IsDue(int playedLevelNumber, int firstInterstitialLevel, int requiredGapSeconds,
           double secondsSinceLastInterstitial);

// The seconds since a stored time, read against the time now. A time that is absent, or
// lies further in the future than any gap could explain (a clock set back, another device's
// store), counts as never: the time since is very large.
double SecondsSince(std::optional<double> storedUnixSeconds, double nowUnixSeconds,
                    int longestGapSeconds);

}  // namespace vantaro::InterstitialPacing
